#pragma once

#include "combat/TargetStrike.h"

namespace zorvik {

// Every shot of its weapon from one point high straight above the touched point.
class ThorsHammer : public TargetStrike {
public:
    ThorsHammer() { strikeHeight = 50.0f; }

protected:
    engine::Task Activate() override;
};

}  // namespace zorvik
