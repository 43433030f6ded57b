#pragma once

#include "engine/scene/Behaviour.h"

namespace zorvik {

// Shows the abort button only where a level may be aborted: a tutorial once it is complete, every
// other level always.
class AbortMissionButton : public engine::Behaviour {
public:
    void Awake() override;
    void OnDestroy() override;
    void ApplyRule();
};

}  // namespace zorvik
