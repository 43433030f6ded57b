#pragma once

#include "combat/TargetStrike.h"

namespace zorvik {

// A pass of fire over the touched point, centred straight above it.
class NapalmStrike : public TargetStrike {
public:
    // The pass velocity, world units per second.
    engine::Vector3 strikeDirection{20.0f, 0.0f, 0.0f};

protected:
    engine::Task Activate() override;
};

}  // namespace zorvik
