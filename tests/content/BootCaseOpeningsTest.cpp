// Every way the booted game opens a case or hands out a survival prize, ended part-way: its popup
// taken away, the scene changed, the game restarted from what it just saved, or killed at random.
// The reward is then held, or still owed or won and offered again, and once held it is held once.
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "core/save/Constants.h"
#include "core/save/LoadSaveManager.h"
#include "core/time/UnbiasedTime.h"
#include "economy/AdManager.h"
#include "economy/DailyAdWatchUIHelper.h"
#include "economy/FreeCaseOffer.h"
#include "economy/FreeOfferPopup.h"
#include "economy/InAppPurchase.h"
#include "economy/RewardedVideoRewardManager.h"
#include "economy/VirtualCurrencyManager.h"
#include "engine/core/Statics.h"
#include "engine/io/Paths.h"
#include "engine/math/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Transform.h"
#include "engine/text/RichText.h"
#include "items/CrateRewardPopup.h"
#include "items/CrateRewardSummaryPopup.h"
#include "items/InventoryItem.h"
#include "items/LoadoutManager.h"
#include "items/OwedRewardCases.h"
#include "items/RewardCase.h"
#include "items/RewardCaseManager.h"
#include "levels/GameModeController.h"
#include "levels/SurvivalLevels.h"
#include "online/LeaderboardConsolationPopup.h"
#include "online/LeaderboardPrizePopup.h"
#include "screens/SurvivalMenu.h"
#include "screens/TallyScreen.h"
#include "support/EngineTest.h"
#include "support/KillRuns.h"
#include "support/MenuWaits.h"
#include "support/RestartRuns.h"
#include "ui/localisation/LocalisationManager.h"
#include "ui/menus/GenericPopup.h"
#include "ui/menus/UIFlowController.h"
#include "ui/menus/UIMenu.h"
#include "ui/menus/UIMenuManager.h"
#include "ui/menus/UIPopupMananger.h"

namespace {

using testing_support::TopPopup;

using namespace zorvik;
namespace fs = std::filesystem;
using testing_support::CopyFolder;
using testing_support::EndPartWay;
using testing_support::InChild;
using testing_support::Name;
using testing_support::RebootFrom;
using testing_support::Stop;

// What the player holds and what is still owed to them.
struct Account {
    int coins = 0;
    int gems = 0;
    int parts = 0;
    int owedCoins = 0;
    int owedGems = 0;
    int owedParts = 0;
    bool paid = false;
    bool loaded = false;
    bool waiting = false;

    Account Total() const {
        return {coins + owedCoins, gems + owedGems, parts + owedParts, 0, 0, 0, paid, loaded, waiting};
    }
    bool SameHeld(const Account& other) const {
        return coins == other.coins && gems == other.gems && parts == other.parts;
    }
    bool NothingOwed() const { return owedCoins == 0 && owedGems == 0 && owedParts == 0; }
};

// A survival prize won or settled and not yet collected.
bool PrizeWaiting() { return GameModeController::CompletionPrizeWon || SurvivalLevels::HasPendingPrize(); }

std::string Describe(const Account& a) {
    return std::to_string(a.coins) + " coins, " + std::to_string(a.gems) + " gems, " + std::to_string(a.parts) +
           " parts held; " + std::to_string(a.owedCoins) + "/" + std::to_string(a.owedGems) + "/" +
           std::to_string(a.owedParts) + " owed" + (a.paid ? ", paid" : "") + (a.waiting ? ", a prize waiting" : "");
}

Account Now(const std::function<bool()>& paid) {
    Account a;
    a.coins = VirtualCurrencyManager::GetTotal(StatID::CurrencyCoins);
    a.gems = VirtualCurrencyManager::GetTotal(StatID::CurrencyGems);
    for (const InventoryItem* item : LoadoutManager::items) a.parts += item->TotalItemParts();
    for (const OwedRewardCase& record : OwedRewardCases::All()) {
        if (!record.coinsGranted) a.owedCoins += record.coins;
        if (!record.gemsGranted) a.owedGems += record.gems;
        for (const OwedParts& parts : record.parts)
            if (!parts.granted) a.owedParts += parts.count;
    }
    a.paid = paid();
    a.loaded = LoadSaveManager::HasLoaded();
    a.waiting = PrizeWaiting();
    return a;
}

std::string Text(const char* key) { return LocalisationManager::GetLocalisedString(key); }

// The named menu on top, still, with no popup over it.
bool MenuSettled(const char* name) {
    return testing_support::TopMenuName() == name && !UIMenuManager::GetInstance()->Transitioning() &&
           !UIPopupMananger::IsShowingPopup();
}

// One frame of a player who claims the gift, taps through a run's tally and the reveals and closes
// what follows, and goes to the survival menu for a prize waiting there; one who `collects` also
// takes the prizes offered.
void PlayerFrame(bool tap, bool collect = true) {
    if (GenericPopup* popup = TopPopup<GenericPopup>()) {
        if (popup->info && popup->info->GetText() == Text("ID_FREE_GIFT_AD_WATCH_EARNED")) popup->CenterPressed();
        else if (tap) popup->LeftPressed();
    }
    if (tap) {
        if (CrateRewardPopup* opening = TopPopup<CrateRewardPopup>()) opening->OnPressed();
        if (CrateRewardSummaryPopup* summary = TopPopup<CrateRewardSummaryPopup>(); summary && !summary->Dismissed())
            summary->Dismiss();
        if (MenuSettled(Constants::Menus::TallyMenu)) {
            auto* tally = UIMenuManager::GetInstance()->GetCurrentMenu()->GetGameObject()->GetComponentInChildren<TallyScreen>();
            if (tally && TallyScreen::waitingForDoubler) tally->DoublerNoThanksPressed();
            else if (tally) tally->ContinuePressed();
        }
        if (PrizeWaiting() && OwedRewardCases::All().empty() && MenuSettled(Constants::Menus::MainMenu))
            UIFlowController::ShowSurvivalMenu(UIMenuManager::TransitionType::Forward, nullptr, false, false);
    }
    if (tap && collect) {
        if (LeaderboardPrizePopup* prize = TopPopup<LeaderboardPrizePopup>(); prize && !prize->Dismissed()) {
            // The same roll whenever the prize is collected, before a restart or after one.
            engine::Random::InitState(92);
            prize->OnCollect();
        }
        if (auto* consolation = TopPopup<LeaderboardConsolationPopup>(); consolation && !consolation->Dismissed())
            consolation->OnCollect();
    }
    engine::Engine::RunFrame(1.0f / 60.0f);
}

// Nothing owed or waiting, and a menu from which the player goes on.
bool Settled() {
    return OwedRewardCases::All().empty() && !PrizeWaiting() &&
           (MenuSettled(Constants::Menus::MainMenu) || MenuSettled(Constants::Menus::SurvivalMenu));
}

// Plays on until nothing is owed or waiting and the menu is clear again.
bool PlayUntilSettled(int maxFrames) {
    for (int i = 0; i < maxFrames; ++i) {
        PlayerFrame(true);
        if (Settled()) return true;
    }
    return false;
}

// Plays, taking no prize, until `reached`.
bool PlayUntil(const std::function<bool()>& reached, int maxFrames) {
    for (int i = 0; i < maxFrames && !reached(); ++i) PlayerFrame(true, false);
    return reached();
}

// The last level of the run completed, played through its tally to the survival menu's prize.
bool WinTheRunToItsPrize() {
    GameModeController::CompleteLevel();
    return PlayUntil([] { return TopPopup<LeaderboardPrizePopup>() != nullptr; }, 3000);
}

// One way of receiving a case: how to reach the moment before it is paid for, the player's action
// that pays, and whether the game (also a restarted one) shows it paid.
struct Flow {
    const char* name;
    std::function<void()> prepare;
    std::function<bool()> pay;
    std::function<bool()> paid;
};

DailyAdWatchUIHelper* GiftButton() {
    UIMenu* menu = UIMenuManager::GetInstance()->GetMenu(Constants::Menus::MainMenu);
    engine::Transform* button = menu ? menu->GetTransform()->Find("DailyGiftButton") : nullptr;
    return button ? button->GetGameObject()->GetComponent<DailyAdWatchUIHelper>() : nullptr;
}

// The slot the test's case went into; whether the free offer was collected (an offer shown by hand
// leaves no mark of its own in the save).
int caseSlot = -1;
bool freeOfferCollected = false;

std::vector<Flow> Flows() {
    return {
        {"a reward case from its slot",
         [] {
             RewardCase* held = RewardCaseManager::CaseEarned(RewardCaseManager::GetCaseByRarity(CaseRarity::Heroic));
             ASSERT_NE(held, nullptr);
             held->StartUnlocking();
             held->timeStamps = {UnbiasedTime::UtcNow().AddDays(-1.0)};
             caseSlot = RewardCaseManager::GetCaseSlot(held);
         },
         [] {
             RewardCaseManager::Open(caseSlot, nullptr);
             return TopPopup<CrateRewardPopup>() != nullptr;
         },
         [] { return RewardCaseManager::GetCaseBySlot(caseSlot) == nullptr; }},
        {"the daily gift", [] {},
         [] {
             DailyAdWatchUIHelper* button = GiftButton();
             if (!button) return false;
             button->StartRewardedVideoAd();
             // The video plays; the gift popup with its claim button follows.
             for (int i = 0; i < 900; ++i) {
                 engine::Engine::RunFrame(1.0f / 60.0f);
                 if (!RewardedVideoRewardManager::PrimaryRewardAvailable()) return true;
             }
             return false;
         },
         [] { return !RewardedVideoRewardManager::PrimaryRewardAvailable(); }},
        {"the free case offer",
         [] {
             auto offers = engine::GameObject::FindObjectsOfType<FreeCaseOffer>();
             ASSERT_FALSE(offers.empty());
             offers.front()->ShowOffer(nullptr, "Test");
             testing_support::RunUntilMenu(Constants::Menus::MainMenu, 30);
             ASSERT_NE(TopPopup<FreeOfferPopup>(), nullptr);
         },
         [] {
             TopPopup<FreeOfferPopup>()->OnCollect();
             freeOfferCollected = true;
             return true;
         },
         [] { return freeOfferCollected; }},
        {"the leaderboard prize",
         [] {
             SurvivalLevels::AwardLeaderboardPrize(0, 40);
             SurvivalLevels::ShowPrize();
             testing_support::RunUntilMenu(Constants::Menus::MainMenu, 30);
             ASSERT_NE(TopPopup<LeaderboardPrizePopup>(), nullptr);
         },
         [] {
             TopPopup<LeaderboardPrizePopup>()->OnCollect();
             return true;
         },
         [] { return !SurvivalLevels::HasPendingPrize(); }},
        {"the survival completion prize",
         [] {
             ASSERT_TRUE(testing_support::ReachTheLastSurvivalLevel());
             ASSERT_TRUE(WinTheRunToItsPrize());
         },
         [] {
             TopPopup<LeaderboardPrizePopup>()->OnCollect();
             return true;
         },
         // Collected, and today's prize counts as given: another run today wins none.
         [] { return !GameModeController::CompletionPrizeWon && GameModeController::IsCompletionPrizeAwarded(); }},
    };
}

// Where a flow may be cut short, once it is paid for.
struct Step {
    const char* name;
    std::function<bool(const OwedRewardCase&)> reached;
};

const Step kSteps[] = {
    {"paid", [](const OwedRewardCase&) { return true; }},
    {"the first blueprint granted",
     [](const OwedRewardCase& r) { return r.parts.empty() || r.parts.front().granted; }},
    {"the coins granted", [](const OwedRewardCase& r) { return r.coinsGranted; }},
};

class BootCaseOpeningsTest : public testing_support::EngineTest {
protected:
    // A first run through the tutorial to the main menu, its save on disk.
    bool Boot() {
        engine::SceneManager::LoadScene(0);
        if (!testing_support::RunUntilMenu(Constants::Menus::HUDSimpleMenu, 1200)) return false;
        if (!testing_support::RunUntilMenu(Constants::Menus::MainMenu, testing_support::kTutorialFrames)) return false;
        LoadSaveManager::Save();
        LoadSaveManager::SaveToDisk();
        return true;
    }

    // A fresh folder holding a copy of this test's data folder.
    std::string CopyOfData(const std::string& name) {
        const std::string folder = DataDir() + "-" + name;
        CopyFolder(DataDir(), folder);
        return folder;
    }
};

// For each flow, step and way of ending it part-way: the reward is held or owed at that moment,
// whatever a restart then reads; played on, it is held exactly once and nothing stays owed.
TEST_F(BootCaseOpeningsTest, EveryFlowCutShortAtEachStepKeepsTheRewardOnce) {
    ASSERT_TRUE(Boot());
    const std::vector<Flow> flows = Flows();
    int scenario = 0;
    for (const Flow& flow : flows) {
        for (const Step& step : kSteps) {
            for (const Stop stop : {Stop::PopupDestroyed, Stop::SceneChanged, Stop::Restarted}) {
                const std::string trace = std::string(flow.name) + ", " + step.name + ", " + Name(stop);
                const std::string folder = CopyOfData(std::to_string(++scenario));
                InChild<int>([&] {
                    SCOPED_TRACE(trace);
                    engine::Paths::SetPersistentDataPath(folder);
                    flow.prepare();
                    const Account before = Now(flow.paid);
                    EXPECT_FALSE(before.paid) << Describe(before);
                    EXPECT_TRUE(flow.pay());
                    EXPECT_FALSE(OwedRewardCases::All().empty());
                    if (OwedRewardCases::All().empty()) return 0;
                    // The whole roll, owed from the moment of the payment.
                    const Account paidNow = Now(flow.paid);
                    const Account expected = paidNow.Total();
                    EXPECT_TRUE(paidNow.SameHeld(before));
                    EXPECT_TRUE(paidNow.paid);
                    const int id = OwedRewardCases::All().back().id;
                    for (int i = 0; i < 1200; ++i) {
                        const OwedRewardCase* record = OwedRewardCases::Find(id);
                        if (!record || step.reached(*record)) break;
                        PlayerFrame(false);
                    }
                    EndPartWay(stop, folder);
                    const Account cut = Now(flow.paid);
                    EXPECT_TRUE(cut.paid) << Describe(cut);
                    EXPECT_TRUE(cut.Total().SameHeld(expected)) << Describe(cut) << " against " << Describe(expected);
                    EXPECT_TRUE(PlayUntilSettled(3000)) << "what is owed is offered again";
                    const Account settled = Now(flow.paid);
                    EXPECT_TRUE(settled.SameHeld(expected)) << Describe(settled) << " against " << Describe(expected);
                    EXPECT_TRUE(settled.NothingOwed());
                    // And again after a restart: nothing comes back twice.
                    LoadSaveManager::Save();
                    EXPECT_TRUE(RebootFrom(folder));
                    engine::Engine::RunFrames(120, 1.0f / 60.0f);
                    EXPECT_TRUE(Now(flow.paid).SameHeld(expected));
                    EXPECT_TRUE(OwedRewardCases::All().empty());
                    return 0;
                });
                fs::remove_all(folder);
            }
        }
    }
}

// A survival prize waiting for its collect: how the player comes to that moment, and the ways the
// game may end there.
struct WaitingPrize {
    const char* name;
    std::function<void()> reach;
    std::vector<Stop> stops;
};

bool PrizePopupUp() { return TopPopup<LeaderboardPrizePopup>() || TopPopup<LeaderboardConsolationPopup>(); }

std::vector<WaitingPrize> WaitingPrizes() {
    constexpr Stop kAll[] = {Stop::PopupDestroyed, Stop::SceneChanged, Stop::Restarted};
    const auto settledAt = [](int position) {
        return [position] {
            SurvivalLevels::AwardLeaderboardPrize(position, 40);
            ASSERT_TRUE(PlayUntil(PrizePopupUp, 1200));
        };
    };
    return {
        {"the completion prize at its run's tally",
         [] {
             ASSERT_TRUE(testing_support::ReachTheLastSurvivalLevel());
             GameModeController::CompleteLevel();
             ASSERT_TRUE(PlayUntil([] { return MenuSettled(Constants::Menus::TallyMenu); }, 1200));
         },
         {Stop::SceneChanged, Stop::Restarted}},
        {"the completion prize in its popup",
         [] {
             ASSERT_TRUE(testing_support::ReachTheLastSurvivalLevel());
             ASSERT_TRUE(WinTheRunToItsPrize());
         },
         {std::begin(kAll), std::end(kAll)}},
        {"a leaderboard prize in its popup", settledAt(0), {std::begin(kAll), std::end(kAll)}},
        {"a round's consolation in its popup", settledAt(5000), {std::begin(kAll), std::end(kAll)}},
    };
}

// Each survival prize, ended part-way before the player collects it: it still waits, is offered
// again in the survival menu, and once collected it is held once, also after a restart.
TEST_F(BootCaseOpeningsTest, EverySurvivalPrizeCutShortBeforeItsCollectIsOfferedAgainOnce) {
    ASSERT_TRUE(Boot());
    int scenario = 0;
    for (const WaitingPrize& prize : WaitingPrizes()) {
        for (const Stop stop : prize.stops) {
            const std::string folder = CopyOfData("waiting-" + std::to_string(++scenario));
            InChild<int>([&] {
                SCOPED_TRACE(std::string(prize.name) + ", " + Name(stop));
                engine::Paths::SetPersistentDataPath(folder);
                prize.reach();
                const Account before = Now(PrizeWaiting);
                EXPECT_TRUE(before.paid);
                EndPartWay(stop, folder);
                const Account cut = Now(PrizeWaiting);
                EXPECT_TRUE(cut.paid) << "the prize still waits";
                EXPECT_TRUE(cut.SameHeld(before) && cut.NothingOwed()) << Describe(cut);

                EXPECT_TRUE(PlayUntil(PrizePopupUp, 3000)) << "offered again";
                PlayerFrame(true);
                const Account collected = Now(PrizeWaiting);
                const Account expected = collected.Total();
                EXPECT_FALSE(collected.paid);
                EXPECT_GT(expected.coins + expected.gems + expected.parts, before.coins + before.gems + before.parts);
                EXPECT_TRUE(PlayUntilSettled(3000));
                EXPECT_TRUE(Now(PrizeWaiting).SameHeld(expected));

                // Nothing comes back after a restart, in the survival menu either.
                LoadSaveManager::Save();
                EXPECT_TRUE(RebootFrom(folder));
                EXPECT_FALSE(PrizeWaiting());
                UIFlowController::ShowSurvivalMenu(UIMenuManager::TransitionType::Forward, nullptr, false, false);
                EXPECT_TRUE(testing_support::RunUntilMenu(Constants::Menus::SurvivalMenu, 600));
                engine::Engine::RunFrames(120, 1.0f / 60.0f);
                EXPECT_FALSE(PrizePopupUp());
                const Account after = Now(PrizeWaiting);
                EXPECT_TRUE(after.SameHeld(expected) && after.NothingOwed()) << Describe(after);
                return 0;
            });
            fs::remove_all(folder);
        }
    }
}

bool videoRewarded = false;

void OnAdEvent(const AdType type, const AdEvents event, const std::string&, const std::string&) {
    videoRewarded = videoRewarded || (type == AdType::RewardedVideo && event == AdEvents::Rewarded);
}

// The bonus a case's summary gives for a rewarded video, the game ended just after the video: what
// the video's own save holds is the bonus, and its reveal adds nothing to it.
TEST_F(BootCaseOpeningsTest, ASummaryBonusEarnedByAVideoIsHeldOnceWhereverTheGameEnds) {
    ASSERT_TRUE(Boot());
    int scenario = 0;
    for (const Stop stop : {Stop::PopupDestroyed, Stop::SceneChanged, Stop::Restarted}) {
        const std::string folder = CopyOfData("bonus-" + std::to_string(++scenario));
        InChild<int>([&] {
            SCOPED_TRACE(Name(stop));
            engine::Paths::SetPersistentDataPath(folder);
            const auto none = [] { return false; };
            CrateRewardSummaryPopup::bonusChance = 1.0f;
            const Flow opening = Flows().front();
            opening.prepare();
            EXPECT_TRUE(opening.pay());
            EXPECT_TRUE(PlayUntil([] { return TopPopup<CrateRewardSummaryPopup>() != nullptr; }, 3000));
            CrateRewardSummaryPopup* summary = TopPopup<CrateRewardSummaryPopup>();
            if (!summary) return 0;
            engine::Engine::RunFrames(180, 1.0f / 60.0f);
            EXPECT_TRUE(summary->offerBonus && summary->bonusBlueprintButton->ActiveSelf());
            const Account before = Now(none);
            EXPECT_TRUE(before.NothingOwed());

            AdManager::onAdEvent.Add(&OnAdEvent);
            summary->BonusPressed();
            for (int i = 0; i < 900 && !videoRewarded; ++i) engine::Engine::RunFrame(1.0f / 60.0f);
            EXPECT_TRUE(videoRewarded);
            const Account earned = Now(none);
            EXPECT_GT(earned.gems + earned.parts, before.gems + before.parts) << "held from the video's end";
            EndPartWay(stop, folder);
            EXPECT_TRUE(Now(none).SameHeld(earned)) << Describe(Now(none)) << " against " << Describe(earned);
            engine::Engine::RunFrames(120, 1.0f / 60.0f);
            EXPECT_TRUE(Now(none).SameHeld(earned)) << "the reveal shows what is held";
            LoadSaveManager::Save();
            EXPECT_TRUE(RebootFrom(folder));
            EXPECT_TRUE(Now(none).SameHeld(earned));
            return 0;
        });
        fs::remove_all(folder);
    }
}

// The game killed at random moments of a flow, while other parts of it save now and then: after a
// restart from what is on disk the reward is either not paid for and untouched, or paid for and,
// once what is owed has been offered, held exactly once; every save reads.
struct KillFigures {
    int runs = 0;
    int killed = 0;
    int paidOnDisk = 0;
    int owedOnDisk = 0;
    int waitingOnDisk = 0;
    int lost = 0;
    int doubled = 0;
    int unreadable = 0;
};

class BootCaseOpeningsKillTest : public BootCaseOpeningsTest {
protected:
    // Half the kills land after `focus` first holds, when it is given: the short part of a long flow,
    // killed from a game that has played up to it.
    KillFigures KillAtRandom(const Flow& flow, const int kills, const std::function<bool()>& focus = {}) {
        EXPECT_TRUE(Boot());
        flow.prepare();
        LoadSaveManager::Save();
        LoadSaveManager::SaveToDisk();
        const Account before = Now(flow.paid);
        const std::string prepared = CopyOfData("prepared");
        // The player plays on while other parts of the game save now and then.
        const auto playOn = [](const std::function<bool()>& done) {
            for (int frame = 1; frame < 3000; ++frame) {
                PlayerFrame(true);
                if (frame % 10 == 0) LoadSaveManager::Save();
                if (done()) break;
            }
        };
        const auto play = [&] {
            flow.pay();
            playOn(Settled);
        };
        const auto rest = [&] { playOn(Settled); };
        const std::string folder = DataDir() + "-run";
        const auto atStart = [&] { engine::Paths::SetPersistentDataPath(folder); };
        const auto restartAndSettle = [&](bool settle) {
            return InChild<Account>([&] {
                Account read;
                if (!RebootFrom(folder)) return read;
                read = Now(flow.paid);
                if (!settle) return read;
                const bool settled = PlayUntilSettled(3000);
                Account held = Now(flow.paid);
                held.owedCoins = read.owedCoins;
                held.owedGems = read.owedGems;
                held.owedParts = read.owedParts;
                held.paid = read.paid;
                held.waiting = read.waiting;
                held.loaded = read.loaded && settled;
                return held;
            });
        };

        // The flow run to its end gives what a paid-for reward comes to.
        CopyFolder(prepared, folder);
        const auto whole = testing_support::RunKilledAfter(atStart, play, std::chrono::seconds(60));
        EXPECT_TRUE(whole.finished);
        const Account after = restartAndSettle(true);
        EXPECT_TRUE(after.paid);
        EXPECT_GT(after.coins + after.gems + after.parts, before.coins + before.gems + before.parts);

        uint32_t seed = 92;
        KillFigures figures;
        // Runs that end before their kill (a busy machine plays faster or slower than the timed run)
        // do not count towards the kills asked for.
        const auto killRuns = [&](const std::string& from, const std::function<void()>& part,
                                  const std::chrono::microseconds length, const int until) {
            testing_support::KillMoments moments(length, seed++);
            for (int run = 0; figures.killed < until && run < 3 * kills; ++run) {
                CopyFolder(from, folder);
                const auto result = testing_support::RunKilledAfter(atStart, part, moments.Next());
                moments.Saw(result);
                ++figures.runs;
                figures.killed += result.killed;
                const Account read = restartAndSettle(true);
                if (!read.loaded) {
                    ++figures.unreadable;
                    continue;
                }
                figures.paidOnDisk += read.paid;
                figures.owedOnDisk += read.paid && !read.NothingOwed();
                figures.waitingOnDisk += read.paid && read.waiting;
                const Account& due = read.paid ? after : before;
                const int held = read.coins + read.gems + read.parts;
                const int dueTotal = due.coins + due.gems + due.parts;
                if (!read.SameHeld(due)) (held < dueTotal ? figures.lost : figures.doubled) += 1;
            }
        };
        killRuns(prepared, play, whole.flowTime, focus ? kills / 2 : kills);
        if (focus) {
            CopyFolder(prepared, folder);
            atStart();
            flow.pay();
            playOn(focus);
            const std::string focused = DataDir() + "-focused";
            CopyFolder(folder, focused);
            killRuns(focused, rest, testing_support::TimeFlow(atStart, rest), kills);
            fs::remove_all(focused);
        }
        fs::remove_all(folder);
        fs::remove_all(prepared);
        return figures;
    }
};

void Report(const char* flow, const KillFigures& f) {
    std::printf("%s: %d runs, %d killed part-way, %d paid on disk (%d of them still owed, %d with the prize waiting), "
                "%d lost, %d doubled, %d unreadable\n",
                flow, f.runs, f.killed, f.paidOnDisk, f.owedOnDisk, f.waitingOnDisk, f.lost, f.doubled, f.unreadable);
}

TEST_F(BootCaseOpeningsKillTest, TheDailyGiftKilledAtRandomIsNeverLostOrDoubled) {
    const KillFigures figures = KillAtRandom(Flows()[1], 110);
    Report("daily gift", figures);
    EXPECT_GE(figures.killed, 100);
    EXPECT_GT(figures.owedOnDisk, 0) << "some kills land between the payment and the last grant";
    EXPECT_EQ(figures.lost, 0);
    EXPECT_EQ(figures.doubled, 0);
    EXPECT_EQ(figures.unreadable, 0);
}

TEST_F(BootCaseOpeningsKillTest, ACaseOpeningKilledAtRandomIsNeverLostOrDoubled) {
    const KillFigures figures = KillAtRandom(Flows()[0], 110);
    Report("case opening", figures);
    EXPECT_GE(figures.killed, 100);
    EXPECT_GT(figures.owedOnDisk, 0) << "some kills land between the payment and the last grant";
    EXPECT_EQ(figures.lost, 0);
    EXPECT_EQ(figures.doubled, 0);
    EXPECT_EQ(figures.unreadable, 0);
}

// From a won run's tally to its prize, collected in the survival menu, and the prize's opening:
// paid for once the run's attempt is on disk, which the won prize goes with.
TEST_F(BootCaseOpeningsKillTest, ASurvivalRunsCompletionPrizeKilledAtRandomIsNeverLostOrDoubled) {
    const Flow run{"a survival run's completion prize",
                   [] {
                       ASSERT_TRUE(testing_support::ReachTheLastSurvivalLevel());
                       GameModeController::CompleteLevel();
                       ASSERT_TRUE(PlayUntil([] { return MenuSettled(Constants::Menus::TallyMenu); }, 1200));
                   },
                   [] { return true; }, [] { return GameModeController::HasMadeSurvivalAttempt(); }};
    const KillFigures figures =
        KillAtRandom(run, 100, PrizePopupUp);
    Report("completion prize", figures);
    EXPECT_GE(figures.killed, 100);
    EXPECT_GT(figures.waitingOnDisk, 0) << "some kills land between the tally and the collect";
    EXPECT_GT(figures.owedOnDisk, 0) << "and some between the collect and the last grant";
    EXPECT_EQ(figures.lost, 0);
    EXPECT_EQ(figures.doubled, 0);
    EXPECT_EQ(figures.unreadable, 0);
}

}  // namespace
