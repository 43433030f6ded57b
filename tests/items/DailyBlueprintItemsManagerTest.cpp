#include "items/DailyBlueprintItemsManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/save/GlobalDataManager.h"
#include "core/save/StatCounter.h"
#include "core/startup/DebugTarloZorvik.h"
#include "engine/core/Statics.h"
#include "engine/input/InputInjector.h"
#include "engine/io/Application.h"
#include "engine/scene/GameObject.h"
#include "engine/time/DateTime.h"
#include "engine/time/DeviceClock.h"
#include "items/LoadoutManager.h"
#include "items/WeaponItem.h"
#include "missions/Objective.h"
#include "support/EngineTest.h"

namespace {

using engine::DateTime;
using engine::DayOfWeek;
using zorvik::GlobalDataManager;
using zorvik::ItemRarity;
using zorvik::LoadoutManager;
using zorvik::WeaponItem;
using Store = zorvik::DailyBlueprintItemsManager;

// 2026-07-19 is day 200 of its year, a Sunday.
constexpr int kYear = 2026;

class DailyBlueprintItemsManagerTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        SetClock(7, 19);
        zorvik::Objective::onObjectEvent.Add(nullptr, [this](const std::string& id, float value) {
            if (id == "NewDay") newDays.push_back(value);
        });
    }

    // The corrected clock reads the device clock from the next frame.
    static void SetClock(int month, int day, int hour = 12, int minute = 0, int second = 0) {
        engine::DeviceClock::SetUtcNowTicks(DateTime(kYear, month, day, hour, minute, second).Ticks());
        RunFrame();
    }

    // A weapon of the registry that has found no parts yet.
    static WeaponItem* Weapon(const std::string& id, ItemRarity tier) {
        auto* item = engine::GameObject::Create(id)->AddComponent<WeaponItem>();
        item->ItemId = id;
        item->tier = tier;
        item->Initialise();
        LoadoutManager::weaponItems.push_back(item);
        return item;
    }
    // The six armoury weapons' tiers, in registry order.
    static void SixWeapons() {
        Weapon("pistol", ItemRarity::Standard);
        Weapon("shotgun", ItemRarity::Standard);
        Weapon("smg", ItemRarity::Standard);
        Weapon("sniper", ItemRarity::Heroic);
        Weapon("railgun", ItemRarity::Epic);
        Weapon("seeker", ItemRarity::Elite);
    }

    static Store* MakeStore() { return engine::GameObject::Create("DailyBlueprintItemsManager")->AddComponent<Store>(); }

    static std::vector<std::string> Offered() {
        std::vector<std::string> ids;
        for (const auto& weapon : Store::blueprintItems) ids.push_back(weapon ? weapon->ItemId : "none");
        return ids;
    }
    static std::vector<std::string> Ids(const std::vector<WeaponItem*>& list) {
        std::vector<std::string> ids;
        for (const WeaponItem* weapon : list) ids.push_back(weapon->ItemId);
        return ids;
    }

    std::vector<float> newDays;
};

// The three slot rules and the fill, on candidate orders as the shuffle could leave them.
TEST_F(DailyBlueprintItemsManagerTest, TheSlotRulesFollowTheTierTheDayAndTheWeekday) {
    WeaponItem* a = Weapon("A", ItemRarity::Elite);
    WeaponItem* b = Weapon("B", ItemRarity::Standard);
    WeaponItem* c = Weapon("C", ItemRarity::Heroic);
    WeaponItem* d = Weapon("D", ItemRarity::Epic);
    WeaponItem* e = Weapon("E", ItemRarity::Standard);
    struct Case {
        const char* name;
        std::vector<WeaponItem*> candidates;
        int day;
        DayOfWeek weekday;
        std::vector<std::string> picked;
    };
    const Case cases[] = {
        {"even Sunday: Standard, Heroic, Elite", {a, b, c, d}, 200, DayOfWeek::Sunday, {"B", "C", "A"}},
        {"odd weekday: no second Standard, so one tier above the first", {a, b, c, d}, 201, DayOfWeek::Monday, {"B", "C", "A"}},
        {"even weekday: one tier above the Heroic", {c, b, d}, 202, DayOfWeek::Monday, {"B", "C", "D"}},
        {"Sunday without an Elite: the fill takes the next", {b, c, e, d}, 200, DayOfWeek::Sunday, {"B", "E", "C"}},
        {"the same on a weekday", {b, c, e, d}, 202, DayOfWeek::Monday, {"B", "C", "D"}},
        {"no Standard: a Heroic on an even day still", {c, d, a}, 202, DayOfWeek::Monday, {"C", "D", "A"}},
        {"two candidates leave the list short", {d, b}, 202, DayOfWeek::Monday, {"B", "D"}},
        {"none", {}, 200, DayOfWeek::Sunday, {}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        EXPECT_EQ(Ids(Store::PickDailyBlueprints(test.candidates, test.day, test.weekday)), test.picked);
    }
}

// The pick depends on nothing but the day, the reset count and the registry: a new run on the same
// day picks the same list, and so does any machine, the shuffle's generator being fixed.
TEST_F(DailyBlueprintItemsManagerTest, TheSameDayAndResetCountPickTheSameList) {
    SixWeapons();
    MakeStore();
    const std::vector<std::string> first = Offered();
    EXPECT_EQ(first, (std::vector<std::string>{"shotgun", "sniper", "seeker"}));

    engine::Statics::ResetAll();
    SetClock(7, 19, 23, 59);
    SixWeapons();
    MakeStore();
    EXPECT_EQ(Offered(), first);

    Store::resetCount = 1;
    Store::RefreshDailyStore();
    EXPECT_EQ(Offered(), (std::vector<std::string>{"pistol", "sniper", "seeker"}));
}

// Opening the store twice on a day keeps the list and the purchases; after UTC midnight the day
// change is announced, the purchases start again and a new list is picked.
TEST_F(DailyBlueprintItemsManagerTest, ANewUtcDayAnnouncesItselfAndPicksANewList) {
    SixWeapons();
    MakeStore();
    int changes = 0;
    Store::onItemsChanged.Add(nullptr, [&changes] { ++changes; });
    const std::vector<std::string> sunday = Offered();
    for (int i = 0; i < 5; ++i) Store::Purchase(0);
    Store::StoreView();

    EXPECT_FALSE(Store::UpdateDailyStore());
    SetClock(7, 19, 23, 59, 30);
    EXPECT_FALSE(Store::UpdateDailyStore());
    EXPECT_EQ(Offered(), sunday);
    EXPECT_EQ(Store::blueprintPurchases[0], 5);
    EXPECT_TRUE(Store::HasViewed());
    EXPECT_NEAR(Store::TimeLeft().TotalSeconds(), 30.0, 0.05) << "the frame just run moved the clock on";
    EXPECT_TRUE(newDays.empty());
    EXPECT_EQ(changes, 0);

    SetClock(7, 20, 0, 0, 1);
    EXPECT_TRUE(Store::UpdateDailyStore());
    EXPECT_EQ(newDays, std::vector<float>{1.0f});
    EXPECT_EQ(Store::lastDay, 201);
    EXPECT_EQ(Store::blueprintPurchases, (std::vector<int>{0, 0, 0}));
    EXPECT_FALSE(Store::HasViewed());
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(Offered().size(), 3u);
    EXPECT_EQ(Offered()[0], "pistol") << "an odd Monday: two Standards";
    EXPECT_EQ(Offered()[1], "smg");
}

// A Heroic weapon that lacks 12 parts: 12 on sale today; after 5 bought and granted it lacks 7,
// and all 7 cost 7,000 coins. A slot bought past its stock (a tampered save) hands back nothing.
TEST_F(DailyBlueprintItemsManagerTest, StockAndPricesFollowTheTierAndTheMissingParts) {
    WeaponItem* sniper = Weapon("sniper", ItemRarity::Heroic);
    WeaponItem* pistol = Weapon("pistol", ItemRarity::Standard);
    WeaponItem* seeker = Weapon("seeker", ItemRarity::Elite);
    sniper->AddParts(sniper->GetUpgradePartsAvailable() - 12);
    MakeStore();
    ASSERT_EQ(Offered(), (std::vector<std::string>{"pistol", "sniper", "seeker"}));
    ASSERT_GT(pistol->GetUpgradePartsAvailable(), 50);
    ASSERT_GT(seeker->GetUpgradePartsAvailable(), 3);

    struct Expected {
        int stock;
        int price;
    };
    const Expected slots[] = {{50, 500}, {12, 1000}, {3, 5000}};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(Store::GetDailyBlueprintsLeft(i), slots[i].stock);
        EXPECT_EQ(Store::GetDailyBlueprintItemPrice(i), slots[i].price);
    }
    EXPECT_EQ(Store::GetBaseBlueprintItemCost(ItemRarity::Epic), 2000);
    EXPECT_EQ(Store::GetBaseDailyWeaponItemPrice(ItemRarity::Epic), 250);

    for (int i = 0; i < 5; ++i) {
        Store::Purchase(1);
        sniper->AddParts(1);
    }
    EXPECT_EQ(Store::GetDailyBlueprintsItemBlueprintsRemaining(1), 7);
    EXPECT_EQ(Store::GetDailyBlueprintItemTotalPrice(1), 7000);
    EXPECT_EQ(Store::PurchaseAll(1), 7);
    EXPECT_EQ(Store::blueprintPurchases[1], 12);
    EXPECT_EQ(Store::GetPurcahsableItemCount(), 3) << "the badge counts the day's stock before purchases";
    sniper->AddParts(7);
    EXPECT_EQ(Store::GetDailyBlueprintsItemBlueprintsRemaining(1), 0);
    EXPECT_EQ(Store::GetPurcahsableItemCount(), 2);

    Store::blueprintPurchases[2] = 10;
    EXPECT_EQ(Store::GetDailyBlueprintsItemBlueprintsRemaining(2), -7);
    EXPECT_EQ(Store::PurchaseAll(2), 0);
    EXPECT_EQ(Store::blueprintPurchases[2], 10);

    // Slots past the list answer none and nothing.
    EXPECT_EQ(Store::GetDailyBlueprintItem(3), nullptr);
    EXPECT_EQ(Store::GetDailyBlueprintsLeft(3), 0);
    EXPECT_EQ(Store::GetDailyBlueprintItemPrice(-1), 0);
    Store::Purchase(5);
    EXPECT_EQ(Store::blueprintPurchases.size(), 3u);
}

TEST_F(DailyBlueprintItemsManagerTest, FewerThanThreeCandidatesLeaveTheListShort) {
    Weapon("railgun", ItemRarity::Epic);
    Weapon("pistol", ItemRarity::Standard);
    MakeStore();
    EXPECT_EQ(Offered(), (std::vector<std::string>{"pistol", "railgun"}));
    EXPECT_EQ(Store::GetDailyBlueprintItem(2), nullptr);
    EXPECT_TRUE(Store::HasDailyBluePrints());
    EXPECT_TRUE(Store::IsDailyBlueprint(LoadoutManager::weaponItems[0]));
    EXPECT_FALSE(Store::IsDailyBlueprint(nullptr));
    Store::PurchaseAll(0);
    Store::PurchaseAll(1);
    EXPECT_FALSE(Store::HasDailyBluePrints());
    EXPECT_EQ(Store::GetPurcahsableItemCount(), 2);
}

// The five keys in the store's encodings; a load brings the day's state back and leaves the day
// check to the next opening.
TEST_F(DailyBlueprintItemsManagerTest, TheDaysStateIsSavedAndLoaded) {
    SixWeapons();
    Store* store = MakeStore();
    Store::Purchase(1);
    Store::Purchase(1);
    Store::StoreView();
    Store::resetCount = 2;
    Store::OnSave();
    EXPECT_EQ(GlobalDataManager::GetString(Store::DAILY_ITEM_VIEWED), R"({"content":true})");
    EXPECT_EQ(GlobalDataManager::GetString(Store::DAILY_ITEM_RESET), R"({"content":2})");
    EXPECT_EQ(GlobalDataManager::GetString(Store::DAILY_ITEM_DAY), R"({"content":200})");
    EXPECT_EQ(GlobalDataManager::GetString(Store::DAILY_BLUEPRINTS_PURCHASED), R"({"list":[0,2,0]})");
    EXPECT_EQ(GlobalDataManager::GetString(Store::DAILY_BLUEPRINTS), R"({"list":["shotgun","sniper","seeker"]})");

    Store::blueprintItems.clear();
    Store::blueprintPurchases = {0, 0, 0};
    Store::userViewedStore = false;
    Store::resetCount = 0;
    Store::lastDay = 1;
    store->OnLoad();
    EXPECT_EQ(Offered(), (std::vector<std::string>{"shotgun", "sniper", "seeker"}));
    EXPECT_EQ(Store::blueprintPurchases, (std::vector<int>{0, 2, 0}));
    EXPECT_TRUE(Store::HasViewed());
    EXPECT_EQ(Store::resetCount, 2);
    EXPECT_EQ(Store::lastDay, 200);
    EXPECT_TRUE(newDays.empty());
}

// An offered weapon that reached its last level through another source sends the next load into
// a whole new pick; one that merely lacks fewer parts than its stock sells only those.
TEST_F(DailyBlueprintItemsManagerTest, AnOfferedWeaponThatCanNoLongerBeOfferedRebuildsTheList) {
    SixWeapons();
    Store* store = MakeStore();
    WeaponItem* sniper = Store::GetDailyBlueprintItem(1);
    ASSERT_EQ(sniper->ItemId, "sniper");
    sniper->AddParts(sniper->GetUpgradePartsAvailable() - 4);
    EXPECT_EQ(Store::GetDailyBlueprintsLeft(1), 4);
    Store::Purchase(0);
    Store::OnSave();

    sniper->ItemLevelCounter().SetIntValue(sniper->MaxLevel());
    ASSERT_TRUE(sniper->IsMaxLevel());
    store->OnLoad();
    EXPECT_FALSE(Store::IsDailyBlueprint(sniper));
    EXPECT_EQ(Offered().size(), 3u);
    EXPECT_EQ(Store::blueprintPurchases, (std::vector<int>{0, 0, 0}));
}

// Every bad saved value is logged and read as its default; nothing already saved is lost.
TEST_F(DailyBlueprintItemsManagerTest, BadSavedValuesAreLoggedAndReadAsTheirDefaults) {
    SixWeapons();
    Store* store = MakeStore();
    GlobalDataManager::SetString(Store::DAILY_BLUEPRINTS, R"({"list":["gone","railgun"]})");
    GlobalDataManager::SetString(Store::DAILY_BLUEPRINTS_PURCHASED, R"({"list":[-4]})");
    GlobalDataManager::SetString(Store::DAILY_ITEM_DAY, R"({"content":400})");
    GlobalDataManager::SetString(Store::DAILY_ITEM_VIEWED, R"({"content":1})");
    Store::userViewedStore = true;
    store->OnLoad();
    EXPECT_TRUE(Logged("\"gone\" is not in the armoury", engine::LogLevel::Warning));
    EXPECT_TRUE(Logged("below 0", engine::LogLevel::Warning));
    EXPECT_TRUE(Logged("saved day 400", engine::LogLevel::Warning));
    EXPECT_TRUE(Logged("unreadable value for key DAILY_ITEM_VIEWED", engine::LogLevel::Warning));
    EXPECT_FALSE(Store::HasViewed());
    ASSERT_EQ(Offered().size(), 3u) << "the saved weapon kept, the list filled up";
    EXPECT_TRUE(Store::IsDailyBlueprint(LoadoutManager::weaponItems[4])) << "railgun";
    EXPECT_EQ(Store::blueprintPurchases, (std::vector<int>{0, 0, 0}));
    EXPECT_EQ(GlobalDataManager::GetString(Store::DAILY_ITEM_VIEWED), R"({"content":1})") << "kept until the next save";

    EXPECT_TRUE(Store::UpdateDailyStore()) << "day 400 is no day of this year: a change";
    EXPECT_EQ(newDays.size(), 1u);

    // A list that does not read as a list of ids leaves the day's pick as it stands.
    const std::vector<std::string> picked = Offered();
    GlobalDataManager::SetString(Store::DAILY_BLUEPRINTS, R"({"list":[1,2]})");
    store->OnLoad();
    EXPECT_EQ(Offered(), picked);
}

// The development key starts a new pick with the next reset count, in development builds only.
TEST_F(DailyBlueprintItemsManagerTest, TheDevelopmentKeyPicksAgainInDevelopmentBuilds) {
    SixWeapons();
    MakeStore();
    engine::Application::SetDevelopmentBuild(false);
    engine::InputInjector::TapKey(engine::KeyCode::S);
    RunFrames(2);
    EXPECT_EQ(Store::resetCount, 0);
    engine::Application::SetDevelopmentBuild(true);
    engine::InputInjector::TapKey(engine::KeyCode::S);
    RunFrames(2);
    EXPECT_EQ(Store::resetCount, 1);
    EXPECT_EQ(Offered(), (std::vector<std::string>{"pistol", "sniper", "seeker"}));
}

}  // namespace
