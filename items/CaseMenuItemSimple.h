#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "items/RewardCase.h"

namespace zorvik {

class WeaponUIMount;

// A reward-case picture used as a prize preview: in colour or grey, with an optional flashing open
// caption. For now it keeps the shown case and its look; no case hides it.
class CaseMenuItemSimple : public engine::Behaviour {
public:
    void SetCase(RewardCase* rewardCase, bool greyScale);
    // 0 full colour, 1 grey.
    void SetGreyScalar(float value) { greyScalar = value; }
    void FlashOpenText(bool flash) { flashOpen = flash; }

    // Scene data: shows a copy of the case's model.
    engine::Ref<WeaponUIMount> uiMount;

    engine::Ref<RewardCase> caseSet;
    float greyScalar = 0.0f;
    bool flashOpen = false;
};

}  // namespace zorvik
