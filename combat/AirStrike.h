#pragma once

#include "combat/TargetStrike.h"

namespace zorvik {

// Drops its weapon's payload along a pass high above the touched point, the pass moved back by the
// fall time so that the drops land around the target.
class AirStrike : public TargetStrike {
public:
    // The pass velocity, world units per second.
    engine::Vector3 strikeDirection{20.0f, 0.0f, 0.0f};

protected:
    engine::Task Activate() override;
};

}  // namespace zorvik
