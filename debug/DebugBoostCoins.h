#pragma once

#include "engine/scene/Behaviour.h"

namespace zorvik {

// Debug panel buttons that grant currency. Gone outside debug builds.
class DebugBoostCoins : public engine::Behaviour {
public:
    void Awake() override;

    void BoostCoins();
    void BoostRevives();
    void BoostEagles();
};

}  // namespace zorvik
