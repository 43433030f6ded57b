#pragma once

#include <vector>

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "items/RewardItem.h"

namespace zorvik {

class InventoryItem;
class RewardContainer;

// Opens a reward container. For now without a screen: it rolls the contents, grants them at once
// and saves.
class CrateRewardPopup : public engine::Behaviour {
public:
    // One item drawn by find chance; none for an empty list.
    static InventoryItem* GetRandomItem(const std::vector<InventoryItem*>& list);
    // Rolls the container's contents; grants nothing.
    static RewardsCrateRewards Roll(const RewardContainer& container, bool* hasCurrencyRewards = nullptr);
    // Rolls and grants the contents, raises the opening's objective events and saves. There is no
    // popup to give back yet: none.
    static CrateRewardPopup* Show(engine::GameObject* container, RewardContainer* rewards);
};

}  // namespace zorvik
