// A story mission played by the soak's taps to its end, then its tally tapped through as a player
// does, ended part-way: the scene changed, the game restarted from what it just saved, or killed at
// random. What the level earned (its coins and gems, its first medals' gems and experience, the
// share the doubler's video doubled, the meter points and the case and coins they bring) is then
// held once, or still owed and paid once the restarted game is in a menu.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <random>
#include <string>

#include "core/save/Constants.h"
#include "core/save/LoadSaveManager.h"
#include "core/save/StatCounter.h"
#include "core/save/StatID.h"
#include "core/startup/DebugTarloZorvik.h"
#include "core/startup/LoadingController.h"
#include "debug/DebugSoakTest.h"
#include "economy/AdManager.h"
#include "economy/VirtualCurrencyManager.h"
#include "engine/io/Paths.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/DeviceClock.h"
#include "items/OwedRewardCases.h"
#include "items/RewardCaseManager.h"
#include "levels/GameModeController.h"
#include "levels/LevelController.h"
#include "levels/LevelDefinition.h"
#include "missions/HeroRatingManager.h"
#include "missions/ZorvikMeterManager.h"
#include "screens/SurvivalMenu.h"
#include "screens/OwedTallyRewards.h"
#include "screens/TallyScreen.h"
#include "support/EngineTest.h"
#include "support/KillRuns.h"
#include "support/MenuWaits.h"
#include "support/RestartRuns.h"
#include "ui/input/UIElement.h"
#include "ui/menus/GenericPopup.h"
#include "ui/menus/UIFlowController.h"
#include "ui/menus/UIMenu.h"
#include "ui/menus/UIMenuManager.h"
#include "ui/menus/UIPopupMananger.h"

namespace {

using namespace zorvik;
namespace fs = std::filesystem;
using testing_support::CopyFolder;
using testing_support::InChild;
using testing_support::RebootFrom;
using testing_support::Stop;

constexpr const char* kLevel = "Ocean05";

// What the tally pays into, and whether the level's end is on record.
struct Holdings {
    int coins = 0;
    int gems = 0;
    int rank = 0;
    int experience = 0;
    int meterLevel = 0;
    int meterProgress = 0;
    int coinsMeter = 0;
    int cases = 0;
    int highScore = 0;
    bool completed = false;
    int owed = 0;

    bool SameHeld(const Holdings& o) const {
        return coins == o.coins && gems == o.gems && rank == o.rank && experience == o.experience &&
               meterLevel == o.meterLevel && meterProgress == o.meterProgress && coinsMeter == o.coinsMeter &&
               cases == o.cases && highScore == o.highScore;
    }
    bool HeldMore(const Holdings& o) const {
        return coins + gems + experience + cases + highScore > o.coins + o.gems + o.experience + o.cases + o.highScore;
    }
};

std::string Describe(const Holdings& h) {
    return std::to_string(h.coins) + " coins, " + std::to_string(h.gems) + " gems, rank " + std::to_string(h.rank) +
           " with " + std::to_string(h.experience) + " experience, meter level " + std::to_string(h.meterLevel) +
           " at " + std::to_string(h.meterProgress) + ", coins meter " + std::to_string(h.coinsMeter) + ", " +
           std::to_string(h.cases) + " cases, high score " + std::to_string(h.highScore) +
           (h.completed ? ", completed" : "") + ", " + std::to_string(h.owed) + " owed";
}

Holdings Now() {
    Holdings h;
    h.coins = VirtualCurrencyManager::GetTotal(StatID::CurrencyCoins);
    h.gems = VirtualCurrencyManager::GetTotal(StatID::CurrencyGems);
    h.rank = HeroRatingManager::Rank;
    h.experience = HeroRatingManager::Progress + HeroRatingManager::PendingProgress;
    h.meterLevel = ZorvikMeterManager::Level();
    h.meterProgress = ZorvikMeterManager::Progress();
    h.coinsMeter = StatCounter::GetStatCounter(StatID::TallyCoinsZorvikMeter)->IntValue();
    for (int slot = 0; slot < RewardCaseManager::MAX_CASE_SLOTS; ++slot) h.cases += RewardCaseManager::GetCaseBySlot(slot) != nullptr;
    const LevelDefinition* level = LevelController::GetLevelDefinition(kLevel);
    h.highScore = level ? level->GetHighScore() : -1;
    h.completed = level && level->IsComplete();
    h.owed = static_cast<int>(OwedTallyRewards::All().size());
    return h;
}

bool MenuSettled(const char* name) {
    return testing_support::TopMenuName() == name && !UIMenuManager::GetInstance()->Transitioning() &&
           !UIPopupMananger::IsShowingPopup();
}

TallyScreen* Screen() {
    const UIMenu* menu = UIMenuManager::GetInstance()->GetMenu(Constants::Menus::TallyMenu);
    return menu ? menu->GetComponent<TallyScreen>() : nullptr;
}

bool Offered(const engine::Ref<UIElement>& button) {
    return button && button->State() != UIElement::UIElementState::Disabled;
}

// One frame of a player who presses Continue, watches the doubler's video when it is offered (or
// declines it) and puts away whatever popup comes up. The game plays the same at any frame rate:
// 30 frames a second keep the many runs cheap.
void PlayerFrame(const bool watch = true) {
    const UIMenu* popup = UIPopupMananger::GetInstance()->GetCurrentMenu();
    if (GenericPopup* generic = popup ? popup->GetGameObject()->GetComponent<GenericPopup>() : nullptr)
        generic->LeftPressed();
    if (MenuSettled(Constants::Menus::TallyMenu)) {
        TallyScreen* screen = Screen();
        if (Offered(screen->doublerButton) && TallyScreen::waitingForDoubler && !AdManager::ShowingAd()) {
            if (watch) screen->RewardDoublerClicked();
            else screen->DoublerNoThanksPressed();
        } else if (Offered(screen->continueButton)) {
            screen->ContinuePressed();
        }
    }
    engine::Engine::RunFrame(1.0f / 30.0f);
}

// Nothing owed and the player back in a menu.
bool Settled() {
    return OwedTallyRewards::All().empty() && OwedRewardCases::All().empty() &&
           (MenuSettled(Constants::Menus::ArmouryMenu) || MenuSettled(Constants::Menus::MainMenu));
}

// Plays on until `reached` holds, asked before each frame; false when it does not within 6,000 frames.
template <class Reached>
bool PlayUntil(const Reached& reached) {
    for (int i = 0; i < 6000; ++i) {
        if (reached()) return true;
        PlayerFrame();
    }
    return reached();
}

bool PlayUntilSettled(const int maxFrames, const bool watch = true) {
    for (int i = 0; i < maxFrames; ++i) {
        PlayerFrame(watch);
        if (Settled()) return true;
    }
    return false;
}

// The game as a restart reads it from the folder: whether the save read with no fault logged, the
// level's end is on disk and the doubler's video with it; then played on until nothing is owed,
// what it holds.
struct Restart {
    bool readable = false;
    Holdings read;
    bool doubled = false;
    bool settled = false;
    Holdings held;
};

class BootLevelTallyTest : public testing_support::EngineTest {
protected:
    // A player with two of the three case slots filled: the tutorial played to the main menu, the
    // game saved, then the mission entered from there and played by the soak to its end step. The
    // level is complete and its tally has begun, while the disk still holds the game from before
    // the level. The doubler is always offered, the run's points fill the Zorvik meter's bar exactly
    // (a case for the last slot), and doubled points pass a payoff of the coins meter.
    bool PlayToTheTally() {
        DebugTarloZorvik::SetForceDebug(true);
        engine::SceneManager::LoadScene(0);
        if (!testing_support::RunUntilMenu(Constants::Menus::HUDSimpleMenu, 1200)) return false;
        if (!testing_support::RunUntilMenu(Constants::Menus::MainMenu, testing_support::kTutorialFrames)) return false;
        RewardCaseManager::CaseEarned();
        RewardCaseManager::CaseEarned();
        LoadSaveManager::Save();
        LevelDefinition* level = LevelController::GetLevelDefinition(kLevel);
        if (!level) return false;
        level->Unlock();
        LevelController::SetSelectedLevel(level);
        GameModeController::StartStoryRun("");
        for (int frame = 0; frame < 1500; ++frame) {
            RunFrame();
            if (testing_support::TopMenuName() == Constants::Menus::HUDMenu && !LoadingController::IsLoading()) break;
        }
        bool ended = false;
        const uint64_t completed = LevelController::onLevelComplete.Add(nullptr, [&ended] { ended = true; });
        DebugSoakTest::StartGameplaySoak(false);
        for (int frame = 0; frame < 600 * 30 && !ended; ++frame) RunFrame(1.0f / 30.0f);
        DebugSoakTest::StopSoak();
        LevelController::onLevelComplete.Remove(completed);
        if (!ended || OwedTallyRewards::All().size() != 1) return false;
        const int score = OwedTallyRewards::All().front().score;
        if (TallyScreen* screen = Screen()) screen->tallyDoublerChance = 1.0f;
        ZorvikMeterManager::Progress(std::max(0, ZorvikMeterManager::Target() - score));
        StatCounter::GetStatCounter(StatID::TallyCoinsZorvikMeter)->SetIntValue(TallyScreen::coinsMeterStep - score / 2);
        return RewardCaseManager::HasEmptyCaseSlot();
    }

    // The same player in today's survival run: the soak's taps earn the first level's coins and
    // points, the debug skip ends it and the next, and the last one is won; its tally has begun. The
    // doubler is always offered, the run's points fill the Zorvik meter's bar exactly (a case for the
    // last slot), and doubled points pass a payoff of the coins meter.
    bool PlayToTheSurvivalTally() {
        DebugTarloZorvik::SetForceDebug(true);
        engine::DeviceClock::SetUtcNowTicks(engine::DateTime(2026, 1, 7, 10).Ticks());  // a Wednesday: three levels
        engine::SceneManager::LoadScene(0);
        if (!testing_support::RunUntilMenu(Constants::Menus::HUDSimpleMenu, 1200)) return false;
        if (!testing_support::RunUntilMenu(Constants::Menus::MainMenu, testing_support::kTutorialFrames)) return false;
        RewardCaseManager::CaseEarned();
        RewardCaseManager::CaseEarned();
        LoadSaveManager::Save();
        UIFlowController::ShowSurvivalMenu(UIMenuManager::TransitionType::Forward, nullptr, false, false);
        if (!testing_support::RunUntilMenu(Constants::Menus::SurvivalMenu, 600)) return false;
        UIMenuManager::GetInstance()->GetCurrentMenu()->GetComponent<SurvivalMenu>()->TryStartSurvival();
        if (!testing_support::RunUntilMenu(Constants::Menus::HUDSimpleMenu, 1200)) return false;
        const auto earned = [] {
            return StatCounter::GetStatCounter(StatID::ModeRunCoins)->IntValue() >= 5 &&
                   StatCounter::GetStatCounter(StatID::ModeRunScore)->IntValue() >= 1000;
        };
        for (int level = 0;; ++level) {
            if (!testing_support::RunUntilMenu(Constants::Menus::HUDMenu, 600)) return false;
            if (level == 0) {
                DebugSoakTest::StartGameplaySoak(false);
                for (int frame = 0; frame < 300 * 30 && !earned() && !LevelController::FailedMission; ++frame)
                    RunFrame(1.0f / 30.0f);
                DebugSoakTest::StopSoak();
                if (!earned() || LevelController::FailedMission) return false;
            }
            if (level + 1 >= GameModeController::GetSurvivalLevelCount()) break;
            GameModeController::CompleteLevel();
            if (!testing_support::RunUntilMenu(Constants::Menus::SurvivalLoadingMenu, 120)) return false;
            if (!testing_support::RunUntilMenu(Constants::Menus::HUDSimpleMenu, 1200)) return false;
        }
        const int score = StatCounter::GetStatCounter(StatID::ModeRunScore)->IntValue();
        if (TallyScreen* screen = Screen()) screen->tallyDoublerChance = 1.0f;
        ZorvikMeterManager::Progress(std::max(0, ZorvikMeterManager::Target() - score));
        StatCounter::GetStatCounter(StatID::TallyCoinsZorvikMeter)->SetIntValue(TallyScreen::coinsMeterStep - score / 2);
        GameModeController::CompleteLevel();
        return OwedTallyRewards::All().size() == 1 && RewardCaseManager::HasEmptyCaseSlot();
    }

    std::string CopyOfData(const std::string& name) const {
        const std::string folder = DataDir() + "-" + name;
        CopyFolder(DataDir(), folder);
        return folder;
    }

    // The tally from where it stands, played through to the armoury and saved, as a restart reads it.
    Holdings Whole(const bool watch) const {
        const std::string folder = CopyOfData(watch ? "watched" : "declined");
        InChild<int>([&] {
            engine::Paths::SetPersistentDataPath(folder);
            EXPECT_TRUE(PlayUntilSettled(6000, watch));
            LoadSaveManager::Save();
            return 0;
        });
        const Holdings held = RestartFrom(folder).held;
        fs::remove_all(folder);
        return held;
    }

    static Restart RestartFrom(const std::string& folder) {
        return InChild<Restart>([&] {
            Restart restart;
            if (!RebootFrom(folder)) return restart;
            restart.readable = engine::Log::Total(engine::LogLevel::Warning) == 0 &&
                               engine::Log::Total(engine::LogLevel::Error) == 0;
            restart.read = Now();
            const auto& owed = OwedTallyRewards::All();
            // A tally that paid everything had its video watched: the player always watches it.
            restart.doubled = owed.empty() ? restart.read.completed : owed.front().doubled;
            restart.settled = PlayUntilSettled(3000);
            restart.held = Now();
            return restart;
        });
    }
};

// A point of the tally at which the game may end; the record is gone once the tally has paid all.
struct Step {
    const char* name;
    std::function<bool(const OwedTallyReward*)> reached;
    bool doubled;
};

const Step kSteps[] = {
    {"the level completed", [](const OwedTallyReward* r) { return r != nullptr; }, false},
    {"the first medal's experience given", [](const OwedTallyReward* r) { return r && r->medalRatings > 0; }, false},
    {"the high score recorded",
     [](const OwedTallyReward* r) { return r && LevelController::GetLevelDefinition(kLevel)->GetHighScore() >= r->score; },
     false},
    {"the doubler's video watched", [](const OwedTallyReward* r) { return r && r->doubled; }, true},
    {"the coins paid", [](const OwedTallyReward* r) { return r && r->coinsGranted; }, true},
    {"the gems paid", [](const OwedTallyReward* r) { return r && r->gemsGranted; }, true},
    {"the bar filled", [](const OwedTallyReward* r) { return r && r->gemsGranted && ZorvikMeterManager::Progress() >= ZorvikMeterManager::Target(); }, true},
    {"the case earned", [](const OwedTallyReward* r) { return r && !RewardCaseManager::HasEmptyCaseSlot(); }, true},
    {"the coins meter filled", [](const OwedTallyReward* r) { return r && r->points == 0 && r->meterCoins > 0; }, true},
    {"the tally paid", [](const OwedTallyReward* r) { return r == nullptr; }, true},
};

// For each step and way of ending the tally there: the level stays complete, and once the
// restarted game has paid what was owed it holds exactly what the whole tally gives (doubled once
// the video was watched), also after one more restart.
TEST_F(BootLevelTallyTest, ATallyEndedAtEachStepPaysTheLevelOnce) {
    ASSERT_TRUE(PlayToTheTally());
    const OwedTallyReward owed = OwedTallyRewards::All().front();
    const Holdings start = Now();
    std::printf("%s: %d points, %d coins, %d gems (%d for first medals) owed at the tally's start\n", kLevel,
                owed.score, owed.coins, owed.gems, owed.medals);
    ASSERT_GT(owed.coins, 0);
    ASSERT_GT(owed.medals, 0);

    const Holdings declined = Whole(false);
    const Holdings watched = Whole(true);
    std::printf("at the start: %s\ndeclined: %s\nwatched: %s\n", Describe(start).c_str(), Describe(declined).c_str(),
                Describe(watched).c_str());
    EXPECT_EQ(declined.coins, start.coins + owed.coins);
    EXPECT_EQ(declined.gems, start.gems + owed.gems);
    EXPECT_EQ(declined.cases, start.cases + 1) << "the points fill the bar";
    EXPECT_EQ(declined.coinsMeter, start.coinsMeter);
    EXPECT_EQ(watched.coins, start.coins + 2 * owed.coins + TallyScreen::coinsPerStep)
        << "the run's coins twice, and a payoff of the coins meter";
    EXPECT_EQ(watched.gems, start.gems + 2 * owed.gems);
    EXPECT_EQ(watched.cases, start.cases + 1);
    EXPECT_EQ(watched.coinsMeter, start.coinsMeter + owed.score) << "the doubled points the bar left over";
    EXPECT_GT(watched.experience, start.experience);
    EXPECT_EQ(watched.experience, declined.experience);
    EXPECT_EQ(watched.highScore, owed.score);

    int scenario = 0;
    for (const Step& step : kSteps) {
        for (const Stop stop : {Stop::SceneChanged, Stop::Restarted}) {
            const Holdings& expected = step.doubled ? watched : declined;
            const std::string trace = std::string(step.name) + ", " + testing_support::Name(stop);
            const std::string folder = CopyOfData(std::to_string(++scenario));
            InChild<int>([&] {
                SCOPED_TRACE(trace);
                engine::Paths::SetPersistentDataPath(folder);
                bool reached = false;
                for (int i = 0; i < 6000 && !reached; ++i) {
                    reached = step.reached(OwedTallyRewards::Find(owed.id));
                    if (!reached) PlayerFrame();
                }
                EXPECT_TRUE(reached);
                testing_support::EndPartWay(stop, folder);
                EXPECT_TRUE(Now().completed) << Describe(Now());
                EXPECT_TRUE(PlayUntilSettled(6000)) << "what is owed is paid";
                const Holdings settled = Now();
                EXPECT_TRUE(settled.SameHeld(expected)) << Describe(settled) << " against " << Describe(expected);
                LoadSaveManager::Save();
                EXPECT_TRUE(RebootFrom(folder));
                engine::Engine::RunFrames(120, 1.0f / 60.0f);
                EXPECT_TRUE(Now().SameHeld(expected)) << "nothing paid twice: " << Describe(Now());
                EXPECT_EQ(Now().owed, 0);
                return 0;
            });
            fs::remove_all(folder);
        }
    }
}

// A tally the player leaves by a scene change while it waits for them, before Continue or while the
// doubler is offered: what the level earned is paid as the change happens (as a declined doubler
// pays it), while the menu is reached, and never again there or after a restart.
struct Wait {
    const char* name;
    std::function<bool(const TallyScreen&)> reached;
};

const Wait kWaits[] = {
    {"before Continue", [](const TallyScreen& screen) { return Offered(screen.continueButton); }},
    {"while the doubler waits",
     [](const TallyScreen& screen) { return Offered(screen.doublerButton) && TallyScreen::waitingForDoubler; }},
};

TEST_F(BootLevelTallyTest, ATallyLeftWhileItWaitsForThePlayerIsPaidAtOnceAndOnce) {
    ASSERT_TRUE(PlayToTheTally());
    const Holdings declined = Whole(false);
    int scenario = 0;
    for (const Wait& wait : kWaits) {
        const std::string folder = CopyOfData("left-" + std::to_string(++scenario));
        InChild<int>([&] {
            SCOPED_TRACE(wait.name);
            engine::Paths::SetPersistentDataPath(folder);
            EXPECT_TRUE(PlayUntil([&] { return MenuSettled(Constants::Menus::TallyMenu) && wait.reached(*Screen()); }));
            EXPECT_EQ(Now().owed, 1);
            UIFlowController::ShowMainMenu();
            EXPECT_TRUE(testing_support::RunUntilMenu(Constants::Menus::MainMenu, 600));
            const Holdings left = Now();
            EXPECT_EQ(left.owed, 0) << "paid as the tally was left";
            EXPECT_TRUE(left.SameHeld(declined)) << Describe(left) << " against " << Describe(declined);
            engine::Engine::RunFrames(300, 1.0f / 60.0f);
            EXPECT_TRUE(Now().SameHeld(declined)) << "nothing paid twice: " << Describe(Now());
            EXPECT_TRUE(RebootFrom(folder));
            engine::Engine::RunFrames(120, 1.0f / 60.0f);
            EXPECT_TRUE(Now().SameHeld(declined)) << "nor after a restart: " << Describe(Now());
            EXPECT_EQ(Now().owed, 0);
            return 0;
        });
        fs::remove_all(folder);
    }
}

// Nothing owed and the survival menu reached; its completion prize may wait there.
bool SurvivalSettled() {
    return OwedTallyRewards::All().empty() && testing_support::TopMenuName() == Constants::Menus::SurvivalMenu &&
           !UIMenuManager::GetInstance()->Transitioning();
}

// Plays on until settled; whether the last record seen had its share doubled.
bool PlaySurvivalUntilSettled(const int maxFrames, const bool watch, bool& doubled) {
    for (int i = 0; i < maxFrames; ++i) {
        if (const auto& owed = OwedTallyRewards::All(); !owed.empty()) doubled = owed.front().doubled;
        PlayerFrame(watch);
        if (SurvivalSettled()) return true;
    }
    return false;
}

// A moment of a survival run's tally at which a late game over (the hero's death just before the
// level's end) arrives. It comes within two seconds of the end; the later moments stand for any
// moment of the run's tally before its last payment.
struct LateGameOver {
    const char* name;
    std::function<bool(const OwedTallyReward*)> reached;
};

const LateGameOver kLateGameOvers[] = {
    {"the tally begun", [](const OwedTallyReward* r) { return r != nullptr; }},
    {"the doubler's video watched", [](const OwedTallyReward* r) { return r && r->doubled; }},
    {"the coins paid", [](const OwedTallyReward* r) { return r && r->coinsGranted; }},
    {"the bar filled",
     [](const OwedTallyReward* r) { return r && r->gemsGranted && ZorvikMeterManager::Progress() >= ZorvikMeterManager::Target(); }},
    {"the case earned", [](const OwedTallyReward* r) { return r && !RewardCaseManager::HasEmptyCaseSlot(); }},
};

// A game over arriving during a won survival run's tally is dropped: the run stays won and its
// tally goes on. Whenever it arrives, the run is paid once: what its whole tally gives (doubled once
// the video was watched), and nothing more after a restart.
TEST_F(BootLevelTallyTest, ALateGameOverInAWonSurvivalRunsTallyIsDroppedAndTheRunPaidOnce) {
    ASSERT_TRUE(PlayToTheSurvivalTally());
    const int id = OwedTallyRewards::All().front().id;
    const auto whole = [&](const bool watch) {
        const std::string folder = CopyOfData(watch ? "survival-watched" : "survival-declined");
        const Holdings held = InChild<Holdings>([&] {
            engine::Paths::SetPersistentDataPath(folder);
            bool doubled = false;
            EXPECT_TRUE(PlaySurvivalUntilSettled(6000, watch, doubled));
            EXPECT_EQ(doubled, watch);
            return Now();
        });
        fs::remove_all(folder);
        return held;
    };
    const Holdings start = Now();
    const Holdings declined = whole(false);
    const Holdings watched = whole(true);
    std::printf("survival tally: %d points, %d coins owed\nat the start: %s\ndeclined: %s\nwatched: %s\n",
                OwedTallyRewards::All().front().score, OwedTallyRewards::All().front().coins, Describe(start).c_str(),
                Describe(declined).c_str(), Describe(watched).c_str());
    ASSERT_TRUE(declined.HeldMore(start));
    ASSERT_TRUE(watched.HeldMore(declined));
    EXPECT_EQ(declined.cases, start.cases + 1) << "the points fill the bar";

    int scenario = 0;
    for (const LateGameOver& moment : kLateGameOvers) {
        const std::string folder = CopyOfData("late-" + std::to_string(++scenario));
        InChild<int>([&] {
            SCOPED_TRACE(moment.name);
            engine::Paths::SetPersistentDataPath(folder);
            EXPECT_TRUE(PlayUntil([&] { return moment.reached(OwedTallyRewards::Find(id)); }));
            GameModeController::GameOver();
            bool failed = false;
            bool doubled = false;
            bool settled = false;
            for (int i = 0; i < 6000 && !settled; ++i) {
                failed = failed || LevelController::FailedMission;
                if (const auto& owed = OwedTallyRewards::All(); !owed.empty()) doubled = owed.front().doubled;
                PlayerFrame();
                settled = SurvivalSettled();
            }
            EXPECT_FALSE(failed) << "the won run stays won";
            EXPECT_TRUE(Logged("The level has completed; the game over is dropped"));
            EXPECT_TRUE(settled);
            const Holdings& expected = doubled ? watched : declined;
            EXPECT_TRUE(Now().SameHeld(expected)) << Describe(Now()) << " against " << Describe(expected);
            LoadSaveManager::Save();
            EXPECT_TRUE(RebootFrom(folder));
            engine::Engine::RunFrames(120, 1.0f / 60.0f);
            EXPECT_TRUE(Now().SameHeld(expected)) << "nothing paid twice: " << Describe(Now());
            EXPECT_EQ(Now().owed, 0);
            return 0;
        });
        fs::remove_all(folder);
    }
}

// The game killed at random moments of the tally while other parts of it save now and then, some
// of those writes skipping the pre-save step as a scene change's does: after a restart from what is
// on disk the level is either not yet ended there and nothing of it is held, or ended and, once what
// was owed is paid, held exactly once (doubled if the video was watched before the kill); every
// save reads.
struct KillFigures {
    int runs = 0;
    int killed = 0;
    int endedOnDisk = 0;
    int owedOnDisk = 0;
    int doubledOnDisk = 0;
    int lost = 0;
    int doubled = 0;
    int unreadable = 0;
    int unsettled = 0;
};

TEST_F(BootLevelTallyTest, ATallyKilledAtRandomIsNeverLostOrPaidTwice) {
    ASSERT_TRUE(PlayToTheTally());
    const std::string prepared = CopyOfData("prepared");
    const Holdings before = RestartFrom(prepared).held;
    const Holdings declined = Whole(false);
    const Holdings watched = Whole(true);
    ASSERT_FALSE(before.completed);
    ASSERT_TRUE(watched.HeldMore(declined) && declined.HeldMore(before));

    const std::string folder = DataDir() + "-run";
    const auto atStart = [&] { engine::Paths::SetPersistentDataPath(folder); };
    // Play goes on for a while once the tally has paid, so that some kills land after its last payment.
    const auto play = [] {
        int after = 0;
        for (int frame = 1; frame < 6000 && after < 240; ++frame) {
            PlayerFrame();
            if (frame % 60 == 0) LoadSaveManager::Save();
            else if (frame % 30 == 0) LoadSaveManager::SaveToDisk();
            if (after > 0 || Settled()) ++after;
        }
    };
    CopyFolder(prepared, folder);
    testing_support::KillMoments moments(testing_support::TimeFlow(atStart, play), 92);
    constexpr int kKills = 100;
    KillFigures f;
    for (int run = 0; f.killed < kKills && run < 3 * kKills; ++run) {
        CopyFolder(prepared, folder);
        const auto result = testing_support::RunKilledAfter(atStart, play, moments.Next());
        moments.Saw(result);
        ++f.runs;
        f.killed += result.killed;
        const Restart restart = RestartFrom(folder);
        f.unreadable += !restart.readable;
        f.unsettled += !restart.settled;
        const bool ended = restart.read.completed;
        f.endedOnDisk += ended;
        f.owedOnDisk += ended && restart.read.owed > 0;
        f.doubledOnDisk += ended && restart.doubled;
        const Holdings& due = !ended ? before : restart.doubled ? watched : declined;
        if (!restart.held.SameHeld(due)) ++(restart.held.HeldMore(due) ? f.doubled : f.lost);
    }
    fs::remove_all(folder);
    fs::remove_all(prepared);
    std::printf("level tally: %d runs, %d killed part-way, %d with the level ended on disk (%d of them still owed, "
                "%d doubled by the video), %d lost, %d paid twice, %d unreadable, %d still owing after the restart\n",
                f.runs, f.killed, f.endedOnDisk, f.owedOnDisk, f.doubledOnDisk, f.lost, f.doubled, f.unreadable,
                f.unsettled);
    EXPECT_GE(f.killed, 100);
    EXPECT_GT(f.owedOnDisk, 0) << "some kills land between the level's end and the tally's last payment";
    EXPECT_GT(f.endedOnDisk - f.owedOnDisk, 0) << "and some after it";
    EXPECT_EQ(f.lost, 0);
    EXPECT_EQ(f.doubled, 0);
    EXPECT_EQ(f.unreadable, 0);
    EXPECT_EQ(f.unsettled, 0);
}

}  // namespace
