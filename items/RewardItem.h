#pragma once

#include <vector>

namespace zorvik {

class InventoryItem;

// A number of blueprint parts of one item.
struct RewardItem {
    RewardItem(InventoryItem* rewardItem, int rewardCount) : count(rewardCount), item(rewardItem) {}
    int count = 0;
    InventoryItem* item = nullptr;
};

// What one opening of a container grants, blueprint rewards in the order they are revealed.
struct RewardsCrateRewards {
    int coins = 0;
    int gems = 0;
    std::vector<RewardItem> rewardItems;
};

}  // namespace zorvik
