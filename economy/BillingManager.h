#pragma once

#include "engine/scene/Behaviour.h"

namespace zorvik {

// The product registry. For now its creation only: it makes coins, energy and gems known to the
// save, in that order.
class BillingManager : public engine::Behaviour {
public:
    static BillingManager* GetInstance();

    void Awake() override;

    static void Reset();
};

}  // namespace zorvik
