/*
 * Checks the rules of an inventory item: its level and parts counters, the tables that depend on
 * its tier, its chance of being found, its texts and its purchase refusals. Level and parts live
 * in named stat counters, so a test can write them directly, as a save would. Such values must be
 * stored before Initialise, or be followed by OnPostLoad, for the item to bring them into range.
 * Parts are a running total that upgrades do not reduce, and the parts towards the next level are
 * worked out from that total and the level.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/save/RemoteSettingsHelper.h"
#include "core/save/SaveStatsManager.h"
#include "core/save/StatCounter.h"
#include "engine/scene/GameObject.h"
#include "items/InventoryItem.h"
#include "items/RewardCaseManager.h"
#include "support/EngineTest.h"

using zorvik::InventoryItem;
using zorvik::ItemRarity;
using zorvik::StatCounter;

namespace {

class InventoryItemTest : public testing_support::EngineTest {
protected:
    // An item not yet initialised, so a test can seed its counters as a save would.
    InventoryItem& MakeItem(const std::string& id, ItemRarity tier, bool unlockedByDefault = false) {
        auto* item = engine::GameObject::Create(id)->AddComponent<InventoryItem>();
        item->ItemId = id;
        item->tier = tier;
        item->unlockedByDefault = unlockedByDefault;
        return *item;
    }
    // The id is given in upper case, because an item called "seeker" uses counters named
    // SEEKER_LEVEL and SEEKER_PARTS. With any other spelling the item would not see the values.
    static void Stored(const std::string& id, int level, float parts) {
        StatCounter::GetStatCounter(id + "_LEVEL")->SetIntValue(level);
        StatCounter::GetStatCounter(id + "_PARTS")->SetFloatValue(parts);
    }
};

TEST_F(InventoryItemTest, ANewStandardItemIsAssembledFromOnePartAndThenNeedsTwo) {
    auto& item = MakeItem("pistol", ItemRarity::Standard);
    item.Initialise();
    EXPECT_EQ(item.ItemLevel(), 0);
    // 121 is what a standard item takes from nothing to its maximum, including the one part that
    // assembles it.
    EXPECT_EQ(item.GetUpgradePartsAvailable(), 121);
    EXPECT_FALSE(item.CanUpgrade());
    EXPECT_FLOAT_EQ(item.GetFindChance(), 1.0f * 0.333f);
    // Initialise registers both counters for merging saves: parts add up their changes, while the
    // level takes the larger value.
    EXPECT_EQ(zorvik::SaveStatsManager::GetMergeMethod("PISTOL_PARTS"), zorvik::MergeMethod::AddChange);
    EXPECT_EQ(zorvik::SaveStatsManager::GetMergeMethod("PISTOL_LEVEL"), zorvik::MergeMethod::Max);

    int changes = 0;
    item.onChanged.Add(nullptr, [&] { ++changes; });
    item.AddParts(1);
    EXPECT_TRUE(item.IsBlueprint());
    EXPECT_EQ(item.GetUpgradeCost(), 500);
    item.Upgrade();
    EXPECT_EQ(item.ItemLevel(), 1);
    // The assembling part is used up: the total is still 1, but level 1 starts at 0 of the 2 parts
    // it needs.
    EXPECT_EQ(item.ItemPartsForCurrentLevel(), 0);
    EXPECT_EQ(item.GetUpgradePartsRequired(), 2);
    EXPECT_EQ(item.GetUpgradeCost(), 1000);
    EXPECT_EQ(changes, 2);
}

TEST_F(InventoryItemTest, TierTablesGiveMaximumsWeightsTotalsAndPrices) {
    struct Case {
        ItemRarity tier;
        int maxLevel;
        float weight;
        int total;
        std::vector<int> costs;
    };
    // The costs are the prices of successive upgrades starting at level 0. The four for the elite
    // tier lead right up to its maximum of 4. The last row is a tier outside the tables: it gets
    // the standard maximum, weight and total, but a cost of 0.
    const std::vector<Case> cases{
        {ItemRarity::Standard, 10, 1.0f, 121, {500, 1000, 2000}},
        {ItemRarity::Heroic, 8, 0.1f, 66, {1000, 2000, 4000}},
        {ItemRarity::Epic, 6, 0.01f, 31, {2000, 4000, 8000}},
        {ItemRarity::Elite, 4, 0.001f, 13, {5000, 10000, 20000, 30000}},
        {static_cast<ItemRarity>(7), 10, 1.0f, 121, {0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.tier));
        auto& item = MakeItem("item" + std::to_string(static_cast<int>(c.tier)), c.tier);
        item.Initialise();
        EXPECT_EQ(item.MaxLevel(), c.maxLevel);
        EXPECT_FLOAT_EQ(item.RarityWeight(), c.weight);
        EXPECT_EQ(item.GetTotalUpgradePartsRequired(), c.total);
        for (int cost : c.costs) {
            // The price is read before the upgrade, since it belongs to the current level. Adding
            // exactly the required parts then makes the step to the next price possible.
            EXPECT_EQ(item.GetUpgradeCost(), cost);
            item.AddParts(item.GetUpgradePartsRequired());
            item.Upgrade();
        }
    }
    // The sum covers the four real tiers: 1 + 0.1 + 0.01 + 0.001.
    EXPECT_FLOAT_EQ(InventoryItem::GetSumRarityWeight(), 1.111f);
}

TEST_F(InventoryItemTest, AnEliteItemAtItsMaximumCannotUpgradeOrBeFound) {
    auto& item = MakeItem("seeker", ItemRarity::Elite);
    // 13 is the whole elite total, so level and parts are both full and 13 - 13 leaves nothing
    // available.
    Stored("SEEKER", 4, 13);
    item.Initialise();
    EXPECT_TRUE(item.IsMaxLevel());
    EXPECT_FALSE(item.CanUpgrade());
    EXPECT_FALSE(item.CanBeFound());
    EXPECT_EQ(item.GetUpgradePartsAvailable(), 0);
}

TEST_F(InventoryItemTest, AnItemUnlockedByDefaultStartsOwnedAndStillCountsTheAssemblingPart) {
    auto& item = MakeItem("rifle", ItemRarity::Standard, true);
    item.Initialise();
    EXPECT_EQ(item.ItemLevel(), 1);
    // No part was spent on level 1, so nothing counts as consumed, unlike an assembled item, which
    // has used one.
    EXPECT_EQ(item.GetUpgradePartsConsumed(), 0);
    EXPECT_EQ(item.GetUpgradePartsRequired(), 2);
    EXPECT_EQ(item.GetUpgradePartsAvailable(), 121);
}

// Saved counters outside their ranges, also from a cloud copy, are corrected on load.
TEST_F(InventoryItemTest, LoadedCountersAreBoundedToTheLevelAndTheTier) {
    struct Case {
        const char* id;
        ItemRarity tier;
        bool unlockedByDefault;
        int storedLevel;
        float storedParts;
        int level;
        int parts;
    };
    // A has fewer parts than its level needs and is raised to 1 + 2 + 4 = 7. B is cut to the epic
    // total of 31, and D to the standard 121. C was given its first level, so level 10 needs only
    // 121 - 1 = 120. E has its negative level lifted to 0 and keeps its 3 parts.
    const std::vector<Case> cases{
        {"A", ItemRarity::Standard, false, 3, 0, 3, 7},
        {"B", ItemRarity::Epic, false, 1, 500, 1, 31},
        {"C", ItemRarity::Standard, true, 10, 0, 10, 120},
        {"D", ItemRarity::Standard, false, 10, 1e9f, 10, 121},
        {"E", ItemRarity::Heroic, false, -4, 3, 0, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        auto& item = MakeItem(c.id, c.tier, c.unlockedByDefault);
        // The item starts on empty counters and the bad values arrive afterwards, as when a load
        // replaces them under a live item. OnPostLoad then corrects level and parts with one
        // notification, not one for each.
        item.Initialise();
        int changes = 0;
        item.onChanged.Add(nullptr, [&] { ++changes; });
        Stored(c.id, c.storedLevel, c.storedParts);
        item.OnPostLoad();
        EXPECT_EQ(item.ItemLevel(), c.level);
        EXPECT_EQ(item.TotalItemParts(), c.parts);
        EXPECT_LE(item.ItemLevel(), item.MaxLevel());
        EXPECT_EQ(changes, 1);
    }
}

// A grant onto a counter near the int limit stops there; the most parts an item takes is the
// table's whole sum.
TEST_F(InventoryItemTest, AddedPartsStopAtTheIntRange) {
    auto& item = MakeItem("F", ItemRarity::Standard);
    item.Initialise();
    EXPECT_EQ(InventoryItem::MostParts(), 121);
    StatCounter::GetStatCounter("F_PARTS")->SetIntValue(2147483000);
    // 2147483000 + 1210 would pass the int limit by 563. The total has to stay at the limit
    // instead of wrapping to a negative number.
    item.AddParts(InventoryItem::MostParts() * 10);
    EXPECT_EQ(item.TotalItemParts(), 2147483647);
    item.AddParts(-5);
    // The bound is loose on purpose of the check: it holds whether a negative amount is ignored or
    // subtracted, and fails if the total wraps or collapses.
    EXPECT_GT(item.TotalItemParts(), 2147483000);
}

TEST_F(InventoryItemTest, FindChanceOfAnOwnedItemFollowsItsCollectedParts) {
    auto& item = MakeItem("smg", ItemRarity::Heroic);
    Stored("SMG", 1, 33);
    item.Initialise();
    // 33 of 66 heroic parts is a progress of 0.5, which moves the factor halfway from 1 to 0.333,
    // to 0.6665. Times the weight of 0.1 the chance is 0.06665, so it falls as parts are
    // collected.
    EXPECT_FLOAT_EQ(item.GetFindChance(), 0.1f * (1.0f + (0.333f - 1.0f) * 0.5f));
}

TEST_F(InventoryItemTest, RemoteSettingsRetuneTheFindFactorsAndMissingKeysKeepThem) {
    // The manager must exist before the event is raised, as it holds the factors under test. No
    // settings are supplied, so both factors have to keep their values.
    auto* manager = engine::GameObject::Create("RewardCaseManager")->AddComponent<zorvik::RewardCaseManager>();
    ASSERT_NE(manager, nullptr);
    auto& item = MakeItem("shotgun", ItemRarity::Epic);
    item.Initialise();
    zorvik::RemoteSettingsHelper::Updated.Raise();
    EXPECT_FLOAT_EQ(zorvik::RewardCaseManager::blueprintNewChance, 0.333f);
    EXPECT_FLOAT_EQ(zorvik::RewardCaseManager::blueprintRepeatMaxChance, 1.0f);
    EXPECT_FLOAT_EQ(item.GetFindChance(), 0.01f * 0.333f);
}

TEST_F(InventoryItemTest, TextsAndMenuOrder) {
    auto& item = MakeItem("Magnum", ItemRarity::Heroic);
    // The item was not initialised, so these ids depend on ItemId alone, put into upper case.
    EXPECT_EQ(item.NameId(), "ID_ITEM_NAME_MAGNUM");
    EXPECT_EQ(item.DescriptionId(), "ID_ITEM_DESCRIPTION_MAGNUM");
    EXPECT_EQ(item.ItemPartsId(), "MAGNUM_PARTS");
    item.nameId = "ID_CUSTOM";
    EXPECT_EQ(item.NameId(), "ID_CUSTOM");
    item.getLocalisedItemDescription = [] { return std::string("custom"); };
    EXPECT_EQ(item.GetLocalisedItemDescription(), "custom");

    auto& other = MakeItem("Other", ItemRarity::Standard);
    other.uiPriority = 9;
    // The tier is compared first, so the heroic item comes after the standard one in spite of the
    // other's priority of 9. Once the tiers are equal, that priority places the other item later.
    EXPECT_GT(item.MenuOrderCompareTo(other), 0);
    other.tier = ItemRarity::Heroic;
    EXPECT_LT(item.MenuOrderCompareTo(other), 0);
}

TEST_F(InventoryItemTest, BuyingAnOwnedItemIsRefusedAndAnswered) {
    auto& item = MakeItem("knife", ItemRarity::Standard, true);
    item.Initialise();
    std::vector<std::string> answers;
    item.TryPurcahseItem([&](bool success, const std::string& error) { answers.push_back((success ? "+" : "-") + error); });
    // The callback is answered exactly once, and before the call returns. A caller waiting for a
    // reply therefore gets one on refusal too.
    EXPECT_EQ(answers, std::vector<std::string>{"-Trying to own an owned item!"});
    EXPECT_TRUE(Logged("Trying to own an owned item!", engine::LogLevel::Error));
    EXPECT_EQ(item.ItemLevel(), 1);
}

TEST_F(InventoryItemTest, UpgradeFillsInThePartsOfAWholeItemGrant) {
    auto& item = MakeItem("bow", ItemRarity::Standard);
    item.Initialise();
    item.Own();
    EXPECT_EQ(item.ItemLevel(), 1);
    // Owning an item outright also credits the one part that level 1 stands for, so the total does
    // not lag behind the level. Repeating it on an owned item does not add a level.
    EXPECT_EQ(item.TotalItemParts(), 1);
    item.Own();
    EXPECT_EQ(item.ItemLevel(), 1);
}

}  // namespace
