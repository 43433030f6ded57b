#pragma once

#include <vector>

#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "items/RewardContainer.h"
#include "items/RewardItem.h"

namespace zorvik {

class InventoryItem;

// Opens a reward container. For now it rolls the contents, grants them at once and saves, then comes
// up (when the popup layer has it) holding the container it was given.
class CrateRewardPopup : public engine::Behaviour {
public:
    // One item drawn by find chance; none for an empty list.
    static InventoryItem* GetRandomItem(const std::vector<InventoryItem*>& list);
    // Rolls the container's contents; grants nothing.
    static RewardsCrateRewards Roll(const RewardContainer& container, bool* hasCurrencyRewards = nullptr);
    // Rolls and grants the contents, raises the opening's objective events and saves; the popup
    // shown, none when the popup layer has no "CrateRewardPopup".
    static CrateRewardPopup* Show(engine::GameObject* caseObject, RewardContainer* rewards);

    bool Dismissed() const { return dismissed; }

    engine::Ref<engine::GameObject> crateObject;
    engine::Ref<RewardContainer> rewardContainer;

private:
    bool dismissed = false;
};

}  // namespace zorvik
