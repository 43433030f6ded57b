#pragma once

#include <vector>

#include "core/util/MinMaxValue.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "items/ItemRarity.h"

namespace zorvik {

class InventoryItem;

// What opening a case or a prize grants: coin and gem ranges, blueprint parts, how many different
// items they may go to, a guaranteed tier and, optionally, the only items the parts may go to.
class RewardContainer : public engine::Behaviour {
public:
    MinMaxValue coins;
    MinMaxValue eagles;
    int maxUniqueItems = 0;
    int numRewardItems = 0;
    ItemRarity atLeastOneOfTeir = ItemRarity::Standard;
    std::vector<engine::Ref<InventoryItem>> specificItems;
};

}  // namespace zorvik
