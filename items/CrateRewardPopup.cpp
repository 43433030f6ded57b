#include "items/CrateRewardPopup.h"

#include <algorithm>
#include <array>

#include "core/save/LoadSaveManager.h"
#include "core/util/ListExtensions.h"
#include "economy/VirtualCurrencyManager.h"
#include "engine/io/Log.h"
#include "engine/math/Random.h"
#include "engine/reflect/Registration.h"
#include "items/InventoryItem.h"
#include "items/LoadoutManager.h"
#include "items/RewardContainer.h"
#include "missions/Objective.h"

namespace zorvik {

namespace {
const engine::ClassRegistration<CrateRewardPopup> registration{"CrateRewardPopup"};

constexpr int kTiers = 4;

int Tier(const InventoryItem& item) { return static_cast<int>(item.tier); }

// The tier of a container's guarantee; anything but the four tiers guarantees nothing.
int Guaranteed(ItemRarity rarity) {
    const int value = static_cast<int>(rarity);
    return value > 0 && value < kTiers ? value : 0;
}

void Remove(std::vector<InventoryItem*>& list, const InventoryItem* item) {
    const auto at = std::find(list.begin(), list.end(), item);
    if (at != list.end()) list.erase(at);
}
}  // namespace

InventoryItem* CrateRewardPopup::GetRandomItem(const std::vector<InventoryItem*>& list) {
    if (list.empty()) {
        engine::Log::Error("List empty!");
        return nullptr;
    }
    float total = 0.0f;
    for (const InventoryItem* item : list) total += item->GetFindChance();
    const float target = total * engine::Random::Value();
    float running = 0.0f;
    for (InventoryItem* item : list) {
        running += item->GetFindChance();
        if (running >= target) return item;
    }
    return list.front();
}

RewardsCrateRewards CrateRewardPopup::Roll(const RewardContainer& container, bool* hasCurrencyRewards) {
    // Currency.
    MinMaxValue coinRange = container.coins;
    MinMaxValue gemRange = container.eagles;
    const int coinRewardValue = coinRange.RandomRangeInt();
    const int gemRewardValue = gemRange.RandomRangeInt();
    if (hasCurrencyRewards) *hasCurrencyRewards = coinRewardValue > 0 || gemRewardValue > 0;

    // Candidates: the container's own items while any still lacks parts, else everything findable.
    std::vector<InventoryItem*> avaliable;
    for (const auto& specific : container.specificItems)
        if (specific && specific->GetUpgradePartsAvailable() >= 1) avaliable.push_back(specific.Get());
    if (avaliable.empty()) {
        for (InventoryItem* item : LoadoutManager::items)
            if (item && item->CanBeFound()) avaliable.push_back(item);
    }

    // Parts per tier: the guarantee first, then one weighted draw per part.
    std::array<int, kTiers> count{};
    const float rarityWeightTotal = InventoryItem::GetSumRarityWeight();
    int startCount = 0;
    if (const int guaranteed = Guaranteed(container.atLeastOneOfTeir); guaranteed != 0) {
        startCount = 1;
        count[static_cast<size_t>(guaranteed)] += 1;
    }
    for (int k = startCount; k < container.numRewardItems; ++k) {
        const float r = engine::Random::Value() * rarityWeightTotal;
        float running = 0.0f;
        int chosen = kTiers - 1;
        for (int t = 0; t < kTiers; ++t) {
            running += InventoryItem::GetRarityWeight(static_cast<ItemRarity>(t));
            if (running >= r) {
                chosen = t;
                break;
            }
        }
        count[static_cast<size_t>(chosen)] += 1;
    }

    RewardsCrateRewards result;
    result.coins = coinRewardValue;
    result.gems = gemRewardValue;

    ListExtensions::Shuffle(avaliable);
    std::array<int, kTiers> left{};
    std::array<std::vector<InventoryItem*>, kTiers> lists;
    for (InventoryItem* item : avaliable) {
        const int t = Tier(*item);
        if (t < 0 || t >= kTiers) continue;
        left[static_cast<size_t>(t)] += item->GetUpgradePartsAvailable();
        lists[static_cast<size_t>(t)].push_back(item);
    }

    // More parts than a tier's items lack move up a tier.
    for (size_t t = 0; t + 1 < kTiers; ++t) {
        if (count[t] > left[t]) {
            count[t + 1] += count[t] - left[t];
            count[t] = left[t];
        }
    }

    // Elite down to Heroic; what a tier cannot place falls to the one below.
    for (size_t t = kTiers - 1; t >= 1; --t) {
        while (count[t] > 0) {
            if (left[t] == 0 || lists[t].empty()) {
                count[t - 1] += count[t];
                count[t] = 0;
                break;
            }
            InventoryItem* item = GetRandomItem(lists[t]);
            Remove(lists[t], item);
            const int n = std::min(item->GetUpgradePartsAvailable(), count[t]);
            result.rewardItems.emplace_back(item, n);
            left[t] -= n;
            count[t] -= n;
        }
    }

    // Standard: split at random while different items are still wanted, then each takes all it can.
    const int uniqueRewards = static_cast<int>(result.rewardItems.size());
    int maxStandardUniqueRewards = std::max(1, container.maxUniqueItems - uniqueRewards);
    int remainder = 0;
    while (count[0] > 0) {
        if (left[0] == 0 || lists[0].empty()) {
            remainder = count[0];
            count[0] = 0;
            break;
        }
        InventoryItem* item = GetRandomItem(lists[0]);
        Remove(lists[0], item);
        int n = std::min(item->GetUpgradePartsAvailable(), count[0]);
        if (maxStandardUniqueRewards >= 2) n = engine::Random::Range(1, n + 1);
        result.rewardItems.emplace_back(item, n);
        left[0] -= n;
        count[0] -= n;
        maxStandardUniqueRewards -= 1;
    }

    // Parts no Standard item took go to earlier rewards, up to what each item lacks.
    for (auto it = result.rewardItems.rbegin(); it != result.rewardItems.rend() && remainder > 0; ++it) {
        const int add = std::min(remainder, it->item->GetUpgradePartsAvailable() - it->count);
        if (add > 0) {
            it->count += add;
            remainder -= add;
        }
    }
    return result;
}

CrateRewardPopup* CrateRewardPopup::Show(engine::GameObject* /*container*/, RewardContainer* rewards) {
    if (!rewards) {
        engine::Log::Error("CrateRewardPopup.Show without a container");
        return nullptr;
    }
    const RewardsCrateRewards result = Roll(*rewards);
    for (const RewardItem& reward : result.rewardItems) reward.item->AddParts(reward.count);
    using Source = VirtualCurrencyManager::VirutalCurrencySourceType;
    if (result.coins > 0) VirtualCurrencyManager::SourceCurrency(StatID::CurrencyCoins, result.coins, Source::Reward);
    if (result.gems > 0) VirtualCurrencyManager::SourceCurrency(StatID::CurrencyGems, result.gems, Source::Reward);
    Objective::TriggerObjectiveEvent("OpenRewardCase", 1.0f);
    Objective::TriggerObjectiveEvent("OpenRewardCase" + ItemRarityName(rewards->atLeastOneOfTeir), 1.0f);
    LoadSaveManager::Save();
    return nullptr;
}

}  // namespace zorvik
