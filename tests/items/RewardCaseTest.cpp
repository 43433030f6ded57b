/*
 * Checks reward cases from a single timer up to the opening popup, against a device clock that the
 * tests set by hand. RewardCaseTest can build a manager with five case kinds: CaseEarned puts a
 * copy of the next kind in the cycle into a slot, TryStartUnlocking stamps it, and Open empties
 * the slot and grants what was rolled. The derived fixtures add cloud saves to merge, a popup
 * layer for reminders, and containers for the roll. Slots, cycle index and pending purchase are
 * reached through static members, so a test makes its manager before it calls the manager's static
 * functions.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/prompts/UIPushNotificationsToggle.h"
#include "core/save/GlobalDataManager.h"
#include "core/save/GlobalDataManagerSaveData.h"
#include "core/save/LoadSaveManager.h"
#include "core/save/PrivateSaveData.h"
#include "core/save/StatCounter.h"
#include "core/time/UnbiasedTime.h"
#include "economy/InAppPurchase.h"
#include "economy/VirtualCurrencyManager.h"
#include "engine/io/Log.h"
#include "engine/io/Preferences.h"
#include "engine/math/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Templates.h"
#include "engine/scene/Transform.h"
#include "engine/services/NotificationService.h"
#include "engine/services/Services.h"
#include "engine/time/DateTime.h"
#include "engine/time/DeviceClock.h"
#include "items/CrateRewardPopup.h"
#include "items/InventoryItem.h"
#include "items/LoadoutManager.h"
#include "items/RewardCase.h"
#include "items/RewardCasePurchase.h"
#include "items/RewardCaseManager.h"
#include "items/RewardContainer.h"
#include "missions/Objective.h"
#include "support/EngineTest.h"
#include "tests/core/save/FakeRemoteSettings.h"
#include "tests/economy/EconomyScene.h"
#include "ui/UiScene.h"
#include "ui/localisation/LocalisationManager.h"
#include "ui/menus/UIPopupMananger.h"

namespace {

using engine::DateTime;
using engine::TimeSpan;
using zorvik::CaseRarity;
using zorvik::GlobalDataManager;
using zorvik::InventoryItem;
using zorvik::ItemRarity;
using zorvik::RewardCase;
using zorvik::RewardCaseState;
using zorvik::RewardContainer;
using zorvik::StatID;
using zorvik::VirtualCurrencyManager;
using Manager = zorvik::RewardCaseManager;

// One row of case data for MakeKind. minCoins is the lower end of the coin range and the upper end
// is 100 more, so the elite row's 1000 gives 1000 to 1100 coins.
struct Kind {
    const char* id;
    ItemRarity guaranteed;
    int parts;
    float minCoins;
};

class RewardCaseTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The fake settings are in place before the currency managers are made and before SetClock
        // runs its frame. A test therefore starts at 10:00, and the times worked out below count
        // from there.
        engine::Services::SetRemoteSettings(std::make_shared<testing_support::FakeRemoteSettings>());
        economy_scene::MakeCurrencyManagers();
        SetClock(10, 0);
    }

    // The clock at hh:mm on the test's day; the corrected clock reads it from the next frame.
    void SetClock(int hour, int minute, int second = 0) {
        engine::DeviceClock::SetUtcNowTicks(DateTime(2026, 3, 1, hour, minute, second).Ticks());
        RunFrame();
    }
    // Uses the same date as SetClock, so a stamp made with At(9, 0) lies an hour before the
    // fixture's starting time.
    static DateTime At(int hour, int minute, int second = 0) { return DateTime(2026, 3, 1, hour, minute, second); }

    // Builds a case and its contents on one child object of the parent, which is switched off.
    // Under a manager it is a pattern for the copies in the slots; the timer tests use the case
    // directly, without a manager. The parent holds it through the transform hierarchy, so nothing
    // here frees it.
    static RewardCase* MakeKind(engine::GameObject& parent, const Kind& kind) {
        engine::GameObject* go = engine::GameObject::Create(kind.id);
        go->GetTransform()->SetParent(parent.GetTransform(), false);
        go->SetActive(false);
        auto* rewards = go->AddComponent<RewardContainer>();
        rewards->atLeastOneOfTeir = kind.guaranteed;
        rewards->numRewardItems = kind.parts;
        rewards->coins.SetMinMax(kind.minCoins, kind.minCoins + 100.0f);
        auto* made = go->AddComponent<RewardCase>();
        made->caseId = kind.id;
        made->rewards = rewards;
        return made;
    }

    // A manager with five kinds: training and common share a rank; heroic, epic and elite rise.
    Manager* MakeManager(std::vector<CaseRarity> training, std::vector<CaseRarity> cycle) {
        // The object stays inactive until the five kinds and both cycles are assigned, so the
        // manager does not become active with half of its data. The kinds are children of the
        // manager, which matters where a test counts children.
        engine::GameObject* go = engine::GameObject::Create("RewardCaseManager");
        go->SetActive(false);
        auto* manager = go->AddComponent<Manager>();
        manager->trainingCase = MakeKind(*go, {"CASE_TRAINING", ItemRarity::Standard, 2, 100.0f});
        manager->commonCase = MakeKind(*go, {"CASE_COMMON", ItemRarity::Standard, 2, 100.0f});
        manager->heroicCase = MakeKind(*go, {"CASE_HEROIC", ItemRarity::Heroic, 5, 300.0f});
        manager->epicCase = MakeKind(*go, {"CASE_EPIC", ItemRarity::Epic, 8, 600.0f});
        manager->eliteCase = MakeKind(*go, {"CASE_ELITE", ItemRarity::Elite, 10, 1000.0f});
        manager->trainingCycle = std::move(training);
        manager->caseCycle = std::move(cycle);
        go->SetActive(true);
        return manager;
    }
    // Two training entries followed by a cycle of three. With n cases earned so far, n = 0 and 1
    // give Training and Common, n = 2 gives cycle[2], Epic, and n = 3 gives cycle[0], Common. The
    // slot tests rely on that order.
    Manager* MakeDefaultManager() {
        return MakeManager({CaseRarity::Training, CaseRarity::Common},
                           {CaseRarity::Common, CaseRarity::Heroic, CaseRarity::Epic});
    }

    static std::vector<std::string> SlotIds() {
        std::vector<std::string> ids;
        // One entry per slot, with "-" for an empty one, so a comparison checks the position of a
        // case as well as its presence.
        for (int slot = 0; slot < Manager::MAX_CASE_SLOTS; ++slot) {
            const RewardCase* held = Manager::GetCaseBySlot(slot);
            ids.push_back(held ? held->caseId : "-");
        }
        return ids;
    }

    // Id and tier are set before Initialise, and parts are added after it. The tier decides how
    // many parts an item can take: an Elite item is full at 13 and a Standard one at 121, so 11
    // held parts leave an Elite item lacking 2. The helper does not put the item into
    // LoadoutManager::items; a test that wants it there does so itself.
    static InventoryItem* MakeItem(const std::string& id, ItemRarity tier, int partsHeld = 0) {
        auto* item = engine::GameObject::Create(id)->AddComponent<InventoryItem>();
        item->ItemId = id;
        item->tier = tier;
        item->Initialise();
        item->AddParts(partsHeld);
        return item;
    }
};

// --- One case's timer and price ---

TEST_F(RewardCaseTest, TheTimerRunsFasterWithEachStampAndStopsAtZero) {
    engine::GameObject* go = engine::GameObject::Create("Holder");
    RewardCase* held = MakeKind(*go, {"CASE_COMMON", ItemRarity::Standard, 2, 100.0f});
    EXPECT_EQ(held->State(), RewardCaseState::Locked);
    EXPECT_EQ(held->GetTimeLeft().TotalMinutes(), 120.0);
    EXPECT_EQ(held->GetRealtimeLeft().TotalMinutes(), 120.0);
    EXPECT_EQ(held->GetUnlockNowPrice(), 12);

    held->StartUnlocking();
    SetClock(10, 30);
    // A second call while the timer runs adds another stamp, and the speed follows the number of
    // stamps. From 10:00 to 10:30 the timer loses 30 minutes at speed 1, from 10:30 to 10:40 it
    // loses 20 at speed 2, so 120 - 50 leaves 70 minutes, which pass in 35 real ones.
    held->StartUnlocking();
    SetClock(10, 40);
    EXPECT_EQ(held->State(), RewardCaseState::Unlocking);
    EXPECT_EQ(held->TimerSpeed(), 2);
    EXPECT_NEAR(held->GetTimeLeft().TotalMinutes(), 70.0, 0.01);
    EXPECT_NEAR(held->GetRealtimeLeft().TotalMinutes(), 35.0, 0.01);
    EXPECT_EQ(held->GetUnlockNowPrice(), 7);
    EXPECT_TRUE(held->GetTimeLeftIsReasonable());

    // 35 real minutes after 10:40 is 11:15, and one second more puts the timer past its end. The
    // time left is held at zero instead of turning negative.
    SetClock(11, 15, 1);
    EXPECT_EQ(held->State(), RewardCaseState::Unlocked);
    EXPECT_EQ(held->GetTimeLeft().Ticks(), 0);
    EXPECT_EQ(held->GetRealtimeLeft().Ticks(), 0);
    EXPECT_EQ(held->GetUnlockNowPrice(), 0);

    // Exactly zero counts as unlocked.
    held->timeStamps = {zorvik::UnbiasedTime::UtcNow()};
    // A timer of no length with a stamp from the current moment leaves neither a positive nor a
    // negative rest, a boundary that the check at 11:15:01 steps over.
    held->timerMinutes = 0;
    EXPECT_EQ(held->TimeLeft().Ticks(), 0);
    EXPECT_EQ(held->State(), RewardCaseState::Unlocked);
}

// One gem for each started ten minutes. 119 minutes 30 seconds make 11.95 and cost 12, the same as
// the full 120, while half a second still costs 1. Zero and negative times cost nothing, so an
// expired timer does not yield a negative price.
TEST_F(RewardCaseTest, TheOpenNowPriceRoundsUpInSinglePrecision) {
    const struct {
        TimeSpan left;
        int price;
    } cases[] = {{TimeSpan::FromMinutes(120), 12}, {TimeSpan::FromSeconds(119 * 60 + 30), 12},
                 {TimeSpan::FromSeconds(1), 1},    {TimeSpan::FromSeconds(0.5), 1},
                 {TimeSpan(), 0},                  {TimeSpan::FromMinutes(-5), 0}};
    for (const auto& c : cases) EXPECT_EQ(RewardCase::GetTimerSpeedUpCost(c.left), c.price) << c.left.TotalSeconds();
}

// The clock goes from 10:00 back to 9:50 between two stamps. Storing 9:50 would put the second
// stamp before the first and give a stretch of minus 10 minutes. Repeating the last stamp keeps
// the list in order, still adds an entry, and logs the step as an error.
TEST_F(RewardCaseTest, AClockBehindTheLastStampReusesIt) {
    engine::GameObject* go = engine::GameObject::Create("Holder");
    RewardCase* held = MakeKind(*go, {"CASE_COMMON", ItemRarity::Standard, 2, 100.0f});
    held->StartUnlocking();
    const DateTime first = held->timeStamps.back();
    SetClock(9, 50);
    held->StartUnlocking();
    ASSERT_EQ(held->timeStamps.size(), 2u);
    EXPECT_EQ(held->timeStamps[1], first);
    EXPECT_TRUE(Logged("Time travel!", engine::LogLevel::Error));
}

// The price asked at the start is paid; what the timer took off meanwhile comes back.
TEST_F(RewardCaseTest, OpeningNowPaysTheAskedPriceAndRebatesTheDifference) {
    // The recorder listens before any gems move, so it also hears the 20 granted here; that is why
    // it is cleared before events are compared.
    economy_scene::CurrencyEvents events;
    events.Listen();
    VirtualCurrencyManager::SourceCurrency(StatID::CurrencyGems, 20, economy_scene::Source::Debug);
    const int gems = VirtualCurrencyManager::GetTotal(StatID::CurrencyGems);
    engine::GameObject* go = engine::GameObject::Create("Holder");
    RewardCase* held = MakeKind(*go, {"CASE_COMMON", ItemRarity::Standard, 2, 100.0f});
    held->StartUnlocking();
    SetClock(10, 50);  // 70 minutes left: 7 gems
    std::vector<bool> answers;
    // The answer arrives within the call, before the balance is read. Paying does not stop the
    // timer, which is why the price can still be 6 at 11:00.
    held->TryPurchaseUnlock([&](bool ok, const std::string&) { answers.push_back(ok); });
    EXPECT_EQ(answers, std::vector<bool>{true});
    EXPECT_EQ(VirtualCurrencyManager::GetTotal(StatID::CurrencyGems), gems - 7);

    // Asked at 7, answered when the price has fallen to 6.
    RewardCase::costAtPurchaseStart = 7;
    // Price and callback of a pending purchase are static, one pair for all cases. Setting them by
    // hand recreates the state between asking and answering, so the clock can move in between. The
    // answer resets both, and the next purchase does not start from an old price.
    RewardCase::purchaseCallback = [&](bool ok, const std::string&) { answers.push_back(ok); };
    SetClock(11, 0);
    ASSERT_EQ(held->GetUnlockNowPrice(), 6);
    events.Clear();
    held->PurchaseCallback(true, "");
    // At 11:00 an hour is left, worth 6 gems, so 7 - 6 = 1 gem comes back.
    EXPECT_EQ(events.sources, (std::vector<economy_scene::SourceEvent>{
                                  {StatID::CurrencyGems, 1, economy_scene::Source::TimerRebate}}));
    EXPECT_EQ(RewardCase::costAtPurchaseStart, 0);
    EXPECT_FALSE(RewardCase::purchaseCallback);

    // Too few gems: the caller hears the failure and nothing is taken or given.
    VirtualCurrencyManager::SinkCurrency(StatID::CurrencyGems, VirtualCurrencyManager::GetTotal(StatID::CurrencyGems),
                                         "setup");
    events.Clear();
    held->TryPurchaseUnlock([&](bool ok, const std::string&) { answers.push_back(ok); });
    EXPECT_EQ(answers.back(), false);
    EXPECT_TRUE(events.sources.empty());

    // An unlocked case is free and needs no purchase.
    SetClock(12, 0);
    // 120 minutes after the stamp at 10:00 nothing is left, so the answer is yes even with an
    // empty balance. The recorder was last cleared before the failed attempt, so the empty sink
    // list covers both calls.
    held->TryPurchaseUnlock([&](bool ok, const std::string&) { answers.push_back(ok); });
    EXPECT_EQ(answers.back(), true);
    EXPECT_TRUE(events.sinks.empty());
}

// A product carrying a case is described by the case's name, joined to the other contributors.
TEST_F(RewardCaseTest, ACasePurchaseNamesItsCaseInTheProduct) {
    // The names compared below come from the English texts, so the language is set before any of
    // them is looked up.
    zorvik::LocalisationManager::ChangeLanguage("Languages/en");
    engine::GameObject* holder = engine::GameObject::Create("Holder");
    RewardCase* kind = MakeKind(*holder, {"CASE_HEROIC", ItemRarity::Heroic, 5, 300.0f});
    engine::GameObject* go = engine::GameObject::Create("case.heroic");
    go->SetActive(false);
    auto* product = go->AddComponent<zorvik::InAppPurchase>();
    product->id = "case.heroic";
    auto* purchase = go->AddComponent<zorvik::RewardCasePurchase>();
    purchase->rewardCase = kind;
    purchase->calloutText = "ID_YES";
    // Product and purchase sit on one object, which is switched on after their fields are filled.
    // The purchase finds the product there and contributes the case's name to its description.
    go->SetActive(true);
    EXPECT_EQ(purchase->GetInAppPurchase(), product);
    EXPECT_EQ(product->GetDescription(), kind->GetLocalisedName());
    EXPECT_NE(product->GetDescription().find("Heroic"), std::string::npos) << product->GetDescription();
    EXPECT_TRUE(purchase->HasCalloutText());
    EXPECT_EQ(purchase->GetLocalisedCalloutText(), "Yes");
    engine::Object::Destroy(purchase);
    // Destroying takes effect with the frame, so the description is read after one has run.
    RunFrame();
    EXPECT_EQ(product->GetDescription(), "") << "a destroyed contributor leaves the description";
}

// --- Slots and cycle ---

TEST_F(RewardCaseTest, CasesComeFromTheTrainingCycleThenTheRepeatingCycleByOverallCount) {
    MakeDefaultManager();
    std::vector<std::string> earned;
    for (int i = 0; i < 7; ++i) {
        // Popping moves the counter but fills no slot, which lets seven draws succeed with three
        // slots.
        earned.push_back(Manager::PopCaseFromCycle()->caseId);
    }
    // Training 2, then cycle[n mod 3] from n = 2: Epic, Common, Heroic, Epic, Common.
    EXPECT_EQ(earned, (std::vector<std::string>{"CASE_TRAINING", "CASE_COMMON", "CASE_EPIC", "CASE_COMMON",
                                                "CASE_HEROIC", "CASE_EPIC", "CASE_COMMON"}));
}

TEST_F(RewardCaseTest, EarnedCasesFillTheLowestEmptySlotAndFullSlotsEarnNothing) {
    MakeDefaultManager();
    for (int i = 0; i < 3; ++i) ASSERT_NE(Manager::CaseEarned(), nullptr);
    EXPECT_EQ(SlotIds(), (std::vector<std::string>{"CASE_TRAINING", "CASE_COMMON", "CASE_EPIC"}));
    EXPECT_FALSE(Manager::GetCaseBySlot(0)->GetGameObject()->ActiveSelf());
    EXPECT_EQ(Manager::GetCaseBySlot(0)->GetTransform()->GetParent(), Manager::instance->GetTransform());

    const int cycle = Manager::caseCycleIndex->IntValue();
    // The refusal leaves the cycle where it was. The index stays at 3, so the next case earned
    // after a slot is freed is cycle[3 mod 3], Common. Had the refused call counted, it would be
    // Heroic and the player would have lost a case.
    EXPECT_EQ(Manager::CaseEarned(), nullptr);
    EXPECT_TRUE(Logged("No case slots free!", engine::LogLevel::Error));
    EXPECT_EQ(Manager::caseCycleIndex->IntValue(), cycle);

    Manager::Open(0, nullptr);
    EXPECT_TRUE(Logged("Reward case CASE_TRAINING opened", engine::LogLevel::Info));
    RunFrame();
    EXPECT_EQ(Manager::GetCaseBySlot(0), nullptr);
    ASSERT_NE(Manager::CaseEarned(), nullptr);
    EXPECT_EQ(SlotIds()[0], "CASE_COMMON");
}

TEST_F(RewardCaseTest, SlotsAreSavedAndRestored) {
    MakeDefaultManager();
    Manager::CaseEarned();
    Manager::CaseEarned();
    ASSERT_TRUE(Manager::TryStartUnlocking(1));
    EXPECT_FALSE(Manager::TryStartUnlocking(2)) << "an empty slot";
    // Saving writes three keys for a slot: kind, opening flag and stamp list. An empty slot is
    // written too, as EMPTY, FALSE and an empty list, so values of a case that used to be there do
    // not come back on loading.
    Manager::OnSave();
    EXPECT_EQ(GlobalDataManager::GetString("CASE_ID_SLOT_1"), "CASE_COMMON");
    EXPECT_EQ(GlobalDataManager::GetString("CASE_OPENING_SLOT_1"), "TRUE");
    EXPECT_EQ(GlobalDataManager::GetDateTimeList("CASE_TIME_SLOT_1").size(), 1u);
    EXPECT_EQ(GlobalDataManager::GetString("CASE_ID_SLOT_2"), "EMPTY");
    EXPECT_EQ(GlobalDataManager::GetString("CASE_OPENING_SLOT_2"), "FALSE");
    EXPECT_TRUE(GlobalDataManager::ContainsKey("CASE_TIME_SLOT_2"));
    EXPECT_TRUE(GlobalDataManager::GetDateTimeList("CASE_TIME_SLOT_2").empty());

    // Loading replaces the held cases with new copies built from the saved values. The frame after
    // it lets the destroyed copies leave the hierarchy; the manager then has its five kinds and
    // two held cases, 7 children.
    Manager::instance->OnPostLoad();
    RunFrame();
    EXPECT_EQ(SlotIds(), (std::vector<std::string>{"CASE_TRAINING", "CASE_COMMON", "-"}));
    EXPECT_EQ(Manager::GetCaseBySlot(1)->State(), RewardCaseState::Unlocking);
    EXPECT_EQ(Manager::GetCaseBySlot(0)->State(), RewardCaseState::Locked);
    EXPECT_EQ(Manager::instance->GetTransform()->GetChildCount(), 5 + 2) << "the old copies are gone";
}

TEST_F(RewardCaseTest, BadSavedSlotsLeaveThoseSlotsEmptyAndTheOthersIntact) {
    MakeDefaultManager();
    // Each slot gets a different defect: an unknown id, a stamp list that cannot be parsed, and an
    // id without flag or stamps. The unknown id leaves its slot empty, while the other two keep
    // their case with whatever could be read.
    GlobalDataManager::SetString("CASE_ID_SLOT_0", "CASE_NO_SUCH_KIND");
    GlobalDataManager::SetString("CASE_ID_SLOT_1", "CASE_EPIC");
    GlobalDataManager::SetString("CASE_OPENING_SLOT_1", "TRUE");
    GlobalDataManager::SetString("CASE_TIME_SLOT_1", "not a date list");
    GlobalDataManager::SetString("CASE_ID_SLOT_2", "CASE_HEROIC");
    Manager::instance->OnPostLoad();
    EXPECT_EQ(SlotIds(), (std::vector<std::string>{"-", "CASE_EPIC", "CASE_HEROIC"}));
    EXPECT_TRUE(Manager::GetCaseBySlot(1)->timeStamps.empty());
    EXPECT_FALSE(Manager::GetCaseBySlot(2)->unlockTimerStarted) << "a missing flag reads as not started";

    // A negative index counts as the start of the cycle: -4 gives the first training case, and the
    // stored index goes on to 1 rather than to -3.
    Manager::caseCycleIndex->SetIntValue(-4);
    EXPECT_EQ(Manager::PopCaseFromCycle()->caseId, "CASE_TRAINING");
    EXPECT_EQ(Manager::caseCycleIndex->IntValue(), 1);
}

TEST_F(RewardCaseTest, AnEmptyCycleEarnsNothingAfterTraining) {
    // With one training entry, the second case would be cycle[1 mod 0], a remainder that does not
    // exist. The call logs an error and returns null instead, and slot 1 stays empty.
    MakeManager({CaseRarity::Training}, {});
    EXPECT_EQ(Manager::CaseEarned()->caseId, "CASE_TRAINING");
    EXPECT_EQ(Manager::CaseEarned(), nullptr);
    EXPECT_TRUE(Logged("case cycle is empty", engine::LogLevel::Error));
    EXPECT_EQ(SlotIds(), (std::vector<std::string>{"CASE_TRAINING", "-", "-"}));
}

// --- Cloud merge ---

class RewardCaseMergeTest : public RewardCaseTest {
protected:
    // Fills a slot with the keys that OnSave writes, the flag following from the stamp count. The
    // stamps all have the same time, so the length of their text depends on their number alone,
    // and equal counts give equal texts.
    static void Put(zorvik::GlobalDataManagerSaveData& data, int slot, const std::string& id, int stamps) {
        data.SetValueForKey("CASE_ID_SLOT_" + std::to_string(slot), id);
        data.SetValueForKey("CASE_OPENING_SLOT_" + std::to_string(slot), stamps > 0 ? "TRUE" : "FALSE");
        std::vector<DateTime> dates(static_cast<size_t>(stamps), At(9, 0));
        data.SetValueForKey("CASE_TIME_SLOT_" + std::to_string(slot), GlobalDataManager::JsonList(GlobalDataManager::ConvertToJsonDateTimeList(dates)));
    }
    static std::string Id(const zorvik::GlobalDataManagerSaveData& data, int slot) {
        return data.GetValueForKey("CASE_ID_SLOT_" + std::to_string(slot));
    }
};

TEST_F(RewardCaseMergeTest, EachSlotKeepsTheBetterCase) {
    MakeDefaultManager();
    zorvik::PrivateSaveData cloud;
    zorvik::PrivateSaveData local;
    Put(cloud.globalData, 0, "CASE_EPIC", 0);  // Epic beats Heroic
    Put(local.globalData, 0, "CASE_HEROIC", 1);
    Put(cloud.globalData, 1, "CASE_COMMON", 1);  // a slot emptied locally gets the cloud case back
    Put(local.globalData, 1, "EMPTY", 0);
    Put(cloud.globalData, 2, "CASE_COMMON", 1);  // equal rank: the longer stamp text stays
    Put(local.globalData, 2, "CASE_TRAINING", 2);
    // The merge writes its result into the second argument, the local data. Rank is compared
    // first: Epic wins although the Heroic timer has already started. Slot 2 holds two kinds of
    // the same rank, so two local stamps outweigh the cloud's one.
    zorvik::LoadSaveManager::onCustomMerge.Raise(cloud, local);
    EXPECT_EQ(Id(local.globalData, 0), "CASE_EPIC");
    // The flag travels with the winning id. The local one was TRUE; kept beside the cloud's Epic,
    // it would claim a timer that has no stamps.
    EXPECT_EQ(local.globalData.GetValueForKey("CASE_OPENING_SLOT_0"), "FALSE");
    EXPECT_EQ(Id(local.globalData, 1), "CASE_COMMON");
    EXPECT_EQ(Id(local.globalData, 2), "CASE_TRAINING");

    // Equal texts: the cloud's case stays. A local id unchanged since the last cloud copy is not
    // among the changes: the slot is left alone.
    zorvik::PrivateSaveData cloud2;
    zorvik::PrivateSaveData local2;
    Put(cloud2.globalData, 0, "CASE_COMMON", 1);
    Put(local2.globalData, 0, "CASE_TRAINING", 1);
    Put(cloud2.globalData, 1, "CASE_ELITE", 1);
    // This slot has local stamps but no local id. The cloud's Elite has nothing to be compared
    // with, so the slot is not merged and keeps its own list.
    local2.globalData.SetValueForKey("CASE_TIME_SLOT_1", "[]");
    zorvik::LoadSaveManager::onCustomMerge.Raise(cloud2, local2);
    EXPECT_EQ(Id(local2.globalData, 0), "CASE_COMMON");
    EXPECT_EQ(local2.globalData.GetValueForKey("CASE_TIME_SLOT_1"), "[]");
}

// --- Reminders ---

class RewardCaseReminderTest : public RewardCaseTest {
protected:
    void SetUp() override {
        RewardCaseTest::SetUp();
        zorvik::LocalisationManager::ChangeLanguage("Languages/en");
        ui_scene::MakeFrameServices();
        // Popups need the layer and menu managers, so these are in the scene, with a frame to
        // start, before the case manager is made. The first case is earned at the end, so slot 0
        // is filled when a test begins.
        engine::Instantiate(engine::Templates::Get("LayerManager"));
        engine::Instantiate(engine::Templates::Get("UIManagers"));
        RunFrame();
        MakeDefaultManager();
        Manager::CaseEarned()->timerSeconds = 0;
    }
    // Sets both parts of the timer, so the whole wait is the given number of seconds whatever the
    // kind's minutes were. The tests call it before TryStartUnlocking, where the choice between
    // asking, scheduling and doing nothing is made.
    static void Left(int slot, int seconds) {
        RewardCase* held = Manager::GetCaseBySlot(slot);
        held->timerMinutes = 0;
        held->timerSeconds = seconds;
    }
    static std::vector<engine::LocalNotification> Scheduled() { return engine::Services::Notifications().Scheduled(); }
    static int Popups() {
        int live = 0;
        // Entries whose popup is gone count as zero, so the result is the number of live popups
        // rather than the depth of the stack.
        for (const auto& popup : zorvik::UIPopupMananger::GetInstance()->MenuStack()) live += popup ? 1 : 0;
        return live;
    }
};

TEST_F(RewardCaseReminderTest, ALongTimerAsksOnceForRemindersWhileTheyAreOff) {
    Left(0, 90);
    ASSERT_TRUE(Manager::TryStartUnlocking(0));
    RunFrames(5);
    EXPECT_EQ(Popups(), 1);
    EXPECT_TRUE(Manager::PushHasBeenOffered());
    EXPECT_TRUE(Scheduled().empty());

    Manager::CaseEarned();
    // 600 seconds is longer than the first wait, so the length cannot be what prevents a second
    // question; the remembered offer does.
    Left(1, 600);
    Manager::TryStartUnlocking(1);
    RunFrames(5);
    EXPECT_EQ(Popups(), 1) << "asked once only";
}

TEST_F(RewardCaseReminderTest, WithRemindersOnTheCaseIsRemindedWhenReadyAndOpeningRemindsIn47Hours) {
    zorvik::UIPushNotificationsToggle::SetPushActivatedInApp(true);
    Left(0, 90);
    const int64_t now = engine::DeviceClock::UtcNowTicks();
    Manager::TryStartUnlocking(0);
    std::vector<engine::LocalNotification> scheduled = Scheduled();
    ASSERT_EQ(scheduled.size(), 1u);
    EXPECT_NEAR(static_cast<double>(scheduled[0].fireTimeUtcTicks - now) / engine::DeviceClock::TicksPerSecond, 90.0, 1.0);
    EXPECT_EQ(Popups(), 0);

    // Opening replaces the reminder for the finished timer with one 47 hours ahead, 169200
    // seconds. The list still has a single entry, which shows that the first one was withdrawn.
    Manager::Open(0, nullptr);
    scheduled = Scheduled();
    ASSERT_EQ(scheduled.size(), 1u);
    EXPECT_NEAR(static_cast<double>(scheduled[0].fireTimeUtcTicks - now) / engine::DeviceClock::TicksPerSecond,
                47.0 * 3600.0, 2.0);
    // A text id left untranslated would show up as "ID_" in the body.
    EXPECT_EQ(scheduled[0].body.find("ID_"), std::string::npos) << scheduled[0].body;
}

TEST_F(RewardCaseReminderTest, AShortTimerAsksNothing) {
    // Just under a minute, against the 90 seconds that do ask. The offer is not marked as made, so
    // it is not used up by a short wait.
    Left(0, 59);
    Manager::TryStartUnlocking(0);
    RunFrames(5);
    EXPECT_EQ(Popups(), 0);
    EXPECT_FALSE(Manager::PushHasBeenOffered());
}

// --- The opening roll ---

class CaseRollTest : public RewardCaseTest {
protected:
    // Makes a new container on each call. Its coins range from 0 to 0 by default, so a roll pays
    // no currency unless the test sets some.
    RewardContainer& Container(ItemRarity guaranteed, int parts, int maxUnique, std::vector<InventoryItem*> specific = {}) {
        auto* container = engine::GameObject::Create("Container")->AddComponent<RewardContainer>();
        container->atLeastOneOfTeir = guaranteed;
        container->numRewardItems = parts;
        container->maxUniqueItems = maxUnique;
        for (InventoryItem* item : specific) container->specificItems.emplace_back(item);
        return *container;
    }
    static int Lacking(const InventoryItem* item) { return item->GetUpgradePartsAvailable(); }
};

TEST_F(CaseRollTest, AGuaranteedEliteComesFirstAndSurplusMovesDownAndSpreads) {
    // An Elite item lacking 2 parts and two Standard items lacking 3 and 121.
    InventoryItem* elite = MakeItem("elite", ItemRarity::Elite, 11);
    // Together the three can take 2 + 3 + 121 = 126 parts, so 12 always fit. The elite takes at
    // most 2 and small at most 3, which leaves 7 or more for large.
    InventoryItem* small = MakeItem("small", ItemRarity::Standard, 118);
    InventoryItem* large = MakeItem("large", ItemRarity::Standard);
    ASSERT_EQ(Lacking(elite), 2);
    ASSERT_EQ(Lacking(small), 3);
    for (int seed = 0; seed < 40; ++seed) {
        // Seeding makes a failing roll repeatable, and the messages carry the seed. Roll reports
        // parts without adding them to the items: if it did add them, the elite would soon be full
        // and could not lead the later rolls.
        engine::Random::InitState(seed);
        RewardContainer& container = Container(ItemRarity::Elite, 12, 3, {elite, small, large});
        const zorvik::RewardsCrateRewards result = zorvik::CrateRewardPopup::Roll(container);
        ASSERT_FALSE(result.rewardItems.empty()) << seed;
        EXPECT_EQ(result.rewardItems[0].item, elite) << seed;
        int total = 0;
        for (const auto& reward : result.rewardItems) {
            EXPECT_LE(reward.count, Lacking(reward.item)) << seed << " " << reward.item->ItemId;
            EXPECT_GE(reward.count, 1) << seed;
            total += reward.count;
        }
        EXPECT_EQ(total, 12) << "every part found a place: " << seed;
    }
}

TEST_F(CaseRollTest, PartsBeyondWhatEveryoneLacksAreLostAndNoCandidateGivesOnlyCurrency) {
    InventoryItem* elite = MakeItem("elite", ItemRarity::Elite, 11);
    // Ten parts for an item lacking 2: two are given and eight vanish.
    const zorvik::RewardsCrateRewards capped = zorvik::CrateRewardPopup::Roll(Container(ItemRarity::Elite, 10, 3, {elite}));
    ASSERT_EQ(capped.rewardItems.size(), 1u);
    EXPECT_EQ(capped.rewardItems[0].count, 2);

    // Nothing can be found: the registry is empty and no specific item lacks parts.
    InventoryItem* full = MakeItem("full", ItemRarity::Elite, 13);
    RewardContainer& container = Container(ItemRarity::Epic, 4, 2, {full});
    // A range from 5 to 5 takes chance out of the coins. The flag becomes true here and is passed
    // on to the empty container's roll, which has to overwrite it with false.
    container.coins.SetMinMax(5.0f, 5.0f);
    bool currency = false;
    const zorvik::RewardsCrateRewards none = zorvik::CrateRewardPopup::Roll(container, &currency);
    EXPECT_TRUE(none.rewardItems.empty());
    EXPECT_EQ(none.coins, 5);
    EXPECT_TRUE(currency);

    RewardContainer& empty = Container(ItemRarity::Standard, 0, 1);
    zorvik::CrateRewardPopup::Roll(empty, &currency);
    EXPECT_FALSE(currency) << "0 to 0 of both";
}

// Specific items that lack nothing fall back to the registry's findable items.
TEST_F(CaseRollTest, CandidatesAreTheSpecificItemsWhileTheyLackPartsElseTheRegistry) {
    InventoryItem* full = MakeItem("full", ItemRarity::Standard, 121);
    InventoryItem* registry = MakeItem("registry", ItemRarity::Standard);
    InventoryItem* specific = MakeItem("specific", ItemRarity::Standard);
    // The registry also holds the full item, so getting the other one shows that items lacking
    // nothing are left out there too.
    zorvik::LoadoutManager::items = {registry, full};
    const auto fromRegistry = zorvik::CrateRewardPopup::Roll(Container(ItemRarity::Standard, 1, 1, {full}));
    ASSERT_EQ(fromRegistry.rewardItems.size(), 1u);
    EXPECT_EQ(fromRegistry.rewardItems[0].item, registry);
    // The registry is still filled, but one specific item lacks parts, so the choice stays within
    // the specific list. With one item wanted, it takes all 3 parts.
    const auto fromSpecific = zorvik::CrateRewardPopup::Roll(Container(ItemRarity::Standard, 3, 1, {full, specific}));
    ASSERT_EQ(fromSpecific.rewardItems.size(), 1u);
    EXPECT_EQ(fromSpecific.rewardItems[0].item, specific);
    EXPECT_EQ(fromSpecific.rewardItems[0].count, 3);
}

// With room for two different Standard items, the first takes a random share and the next the rest.
TEST_F(CaseRollTest, StandardPartsSplitWhileDifferentItemsAreWanted) {
    InventoryItem* a = MakeItem("a", ItemRarity::Standard);
    InventoryItem* b = MakeItem("b", ItemRarity::Standard);
    bool sawSplit = false;
    for (int seed = 0; seed < 30; ++seed) {
        // The first share is random and may be all 6 parts, so a single seed can yield one item.
        // The full total is required with every seed, a real split at least once among the 30.
        engine::Random::InitState(seed);
        const auto result = zorvik::CrateRewardPopup::Roll(Container(ItemRarity::Standard, 6, 2, {a, b}));
        int total = 0;
        for (const auto& reward : result.rewardItems) total += reward.count;
        EXPECT_EQ(total, 6) << seed;
        EXPECT_LE(result.rewardItems.size(), 2u) << seed;
        sawSplit = sawSplit || result.rewardItems.size() == 2;
    }
    EXPECT_TRUE(sawSplit);
}

TEST_F(CaseRollTest, APickIsWeightedAndAnEmptyListGivesNone) {
    EXPECT_EQ(zorvik::CrateRewardPopup::GetRandomItem({}), nullptr);
    EXPECT_TRUE(Logged("List empty!", engine::LogLevel::Error));
    InventoryItem* maxed = MakeItem("maxed", ItemRarity::Elite, 13);
    maxed->ItemLevelCounter().SetIntValue(4);
    EXPECT_EQ(zorvik::CrateRewardPopup::GetRandomItem({maxed}), maxed) << "a single item whatever its chance";
}

// Opening a slot grants the roll in the opening popup, raises the opening events and saves.
TEST_F(CaseRollTest, OpeningASlotGrantsItsContents) {
    zorvik::LocalisationManager::ChangeLanguage("Languages/en");
    ui_scene::MakeFrameServices();
    engine::Instantiate(engine::Templates::Get("LayerManager"));
    engine::Instantiate(engine::Templates::Get("UIManagers"));
    RunFrame();
    MakeDefaultManager();
    InventoryItem* item = MakeItem("rifle", ItemRarity::Standard);
    RewardCase* held = Manager::CaseEarned();
    // The first earned case is the training kind: 2 parts, Standard. With one item to choose and
    // coins fixed at 50, the contents are certain without a seed, and the tier gives the second
    // event its suffix.
    held->rewards->specificItems = {item};
    held->rewards->coins.SetMinMax(50.0f, 50.0f);
    std::vector<std::string> events;
    zorvik::Objective::onObjectEvent.Add(nullptr, [&](const std::string& id, float) { events.push_back(id); });
    int saves = 0;
    zorvik::LoadSaveManager::onPreSave.Add(nullptr, [&] { ++saves; });
    Manager::Open(0, nullptr);
    EXPECT_EQ(Manager::GetCaseBySlot(0), nullptr) << "the slot empties at once";
    // The slot is already empty while the popup still plays, so ten seconds pass before the
    // granted totals are read.
    RunSeconds(10.0);
    EXPECT_EQ(item->TotalItemParts(), 2);
    EXPECT_EQ(VirtualCurrencyManager::GetTotal(StatID::CurrencyCoins), 50);
    EXPECT_EQ(events, (std::vector<std::string>{"OpenRewardCase", "OpenRewardCaseStandard"}));
    EXPECT_GE(saves, 1);
    EXPECT_EQ(Manager::GetCaseBySlot(0), nullptr);
}

}  // namespace
