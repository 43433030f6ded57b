#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "items/RewardContainer.h"

namespace zorvik {

// The case-opening popup. For now it only comes up with the case and the contents it was given.
class CrateRewardPopup : public engine::Behaviour {
public:
    // None, with a warning, when there is no popup layer or no "CrateRewardPopup" template.
    static CrateRewardPopup* Show(engine::GameObject* caseObject, RewardContainer* rewards);

    bool Dismissed() const { return dismissed; }

    engine::Ref<engine::GameObject> crateObject;
    engine::Ref<RewardContainer> rewardContainer;

private:
    bool dismissed = false;
};

}  // namespace zorvik
