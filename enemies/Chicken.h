#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace zorvik {

class Health;

// A chicken: an enemy whose dead body leaves the drawn layers until its health is reset.
class Chicken : public engine::Behaviour {
public:
    void OnDeath();
    void OnReset();

    void Awake() override;
    void OnDestroy() override;

    // Scene data.
    engine::Ref<zorvik::Health> health;

    // Runtime.
    int defaultLayer = 0;
};

}  // namespace zorvik
