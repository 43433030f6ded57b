/*
 * Boots the whole game and drives story runs through level starts, completions, deaths and menus,
 * checking what follows each of them. Play selects a level, starts a run and waits for its scene
 * and HUD; a test then sets a score or kills the hero, ends the level and waits for the next menu
 * or scene. Waiting means running frames up to a limit, so a step that does not arrive fails the
 * test instead of hanging it. The selected level, the failed flag and the rating are static state,
 * so the order of calls matters.
 */
#include "levels/GameModeController.h"

#include <functional>
#include <string>

#include "core/save/Constants.h"
#include "core/save/StatCounter.h"
#include "core/startup/LoadingController.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Transform.h"
#include "hero/Hero.h"
#include "hero/HeroArmourController.h"
#include "items/LoadoutManager.h"
#include "levels/HeroMovementStateTrigger.h"
#include "levels/LevelController.h"
#include "levels/LevelDefinition.h"
#include "levels/LevelType.h"
#include "missions/HeroRatingManager.h"
#include "missions/Objective.h"
#include "screens/ContinueMenu.h"
#include "core/save/UnlockablesManager.h"
#include "screens/TallyScreen.h"
#include "support/EngineTest.h"
#include "support/MenuWaits.h"
#include "ui/menus/UIMenu.h"
#include "ui/menus/UIMenuManager.h"

namespace {

using zorvik::Constants;
using zorvik::GameModeController;
using zorvik::LevelController;
using zorvik::LevelDefinition;

// The whole game: booted into its first level, then driven through story runs.
class GameModeControllerTest : public testing_support::EngineTest {
protected:
    // A fatal failure here keeps the test body from running, so the tests can rely on the first
    // HUD being up.
    void SetUp() override {
        EngineTest::SetUp();
        engine::SceneManager::LoadScene(0);
        ASSERT_TRUE(testing_support::RunUntilMenu(Constants::Menus::HUDSimpleMenu, 1500));
    }

    static std::string ActiveScene() { return engine::SceneManager::GetActiveScene()->GetName(); }
    static bool RunUntil(const std::string& menuName) { return testing_support::RunUntilMenu(menuName, 1500); }
    // Runs a frame before the first look, since the wanted scene may already be the active one.
    // The name alone is not enough: the scene counts as reached only when loading is over too.
    static bool RunUntilScene(const std::string& sceneName) {
        for (int frame = 0; frame < 1500; ++frame) {
            RunFrame();
            if (ActiveScene() == sceneName && !zorvik::LoadingController::IsLoading()) return true;
        }
        return false;
    }
    // Unlocks and selects the level and plays it from its start.
    static LevelDefinition* Play(const std::string& name) {
        LevelDefinition* level = LevelController::GetLevelDefinition(name);
        level->Unlock();
        LevelController::SetSelectedLevel(level);
        GameModeController::StartStoryRun("");
        EXPECT_TRUE(RunUntilScene(name));
        // A mission's start step brings up the full HUD once the load is over.
        const bool mission = level->levelType == zorvik::LevelType::Mission;
        // ASSERT needs a function that returns void, so a failed wait is reported with EXPECT and
        // the test goes on.
        EXPECT_TRUE(RunUntil(mission ? Constants::Menus::HUDMenu : Constants::Menus::HUDSimpleMenu));
        return level;
    }
    template <class T>
    static T* OnMenu(const std::string& menuName) {
        const zorvik::UIMenu* menu = zorvik::UIMenuManager::GetInstance()->GetMenu(menuName);
        // Null means that the menu is not there or has no T; FinishTallyUntil then just runs
        // another frame.
        return menu ? menu->GetComponent<T>() : nullptr;
    }
    // The player moves through the tally: continue after the medals, no thanks to the doubler.
    static bool FinishTallyUntil(const std::function<bool()>& done) {
        for (int frame = 0; frame < 3000; ++frame) {
            zorvik::TallyScreen* tally = OnMenu<zorvik::TallyScreen>(Constants::Menus::TallyMenu);
            if (tally) {
                // Both buttons are pressed in each frame in which the tally is found, so the
                // helper need not know which of its steps is showing.
                tally->ContinuePressed();
                tally->DoublerNoThanksPressed();
            }
            RunFrame();
            if (done()) return true;
        }
        return false;
    }
    // Replaces the run score rather than adding to it: after 12345, a call with 15400 leaves a
    // gain of 3055.
    static void SetRunScore(float score) { zorvik::StatCounter::GetStatCounter(zorvik::StatID::ModeRunScore)->ChangeValue(score); }
    // Past the revive tutorial, so that the continue screen counts down.
    static void KillHero() {
        zorvik::UnlockablesManager::Unlock("TUTORIAL_REVIVE");
        zorvik::HeroArmourController* armour = zorvik::Hero::GetHero()->ArmourController.Get();
        armour->SetArmourLevel(1);  // no kevlar: the next hit kills
        armour->Damage();
    }
};

TEST_F(GameModeControllerTest, AMissionEndTalliesHandsTheScoreOnAndShowsTheTallyThenTheArmoury) {
    int starts = 0;
    LevelController::onLevelStart.Add(nullptr, [&starts] { ++starts; });
    LevelDefinition* level = Play("Ocean01");
    EXPECT_EQ(starts, 1);
    EXPECT_NE(zorvik::HeroMovementStateTrigger::Checkpoint(), nullptr) << "the start location is the checkpoint";

    const int multiplier = zorvik::HeroRatingManager::GetXPMultiplier();
    ASSERT_GT(multiplier, 0) << "the starting loadout counts";
    const int pendingBefore = zorvik::HeroRatingManager::PendingProgress;
    SetRunScore(12345.0f);
    // The three start values differ from the expected ones, so a listener that is not called fails
    // the test.
    int pendingSeen = -1;
    bool completedSeen = false;
    bool failedSeen = true;
    LevelController::onLevelComplete.Add(nullptr, [&] {
        pendingSeen = zorvik::HeroRatingManager::PendingProgress - pendingBefore;
        completedSeen = LevelController::SelectedLevelCompleted();
        failedSeen = LevelController::FailedMission;
    });
    // No frame is run before the checks below, so the hand-off, the listener call and the
    // completion flag must all happen inside this call.
    GameModeController::CompleteLevel();
    // Progress is counted in whole thousands: 12345 gives 12, times the multiplier.
    EXPECT_EQ(pendingSeen, 12 * multiplier) << "the rating has the score before any completion listener";
    EXPECT_TRUE(completedSeen);
    EXPECT_FALSE(failedSeen);
    EXPECT_TRUE(level->IsComplete()) << "the completion flag is set before the tally";

    ASSERT_TRUE(RunUntil(Constants::Menus::TallyMenu));
    RunSeconds(10.0);
    EXPECT_EQ(testing_support::TopMenuName(), Constants::Menus::TallyMenu) << "the tally waits for the player";
    EXPECT_EQ(level->GetHighScore(), 12345);
    EXPECT_TRUE(FinishTallyUntil([] { return testing_support::TopMenuName() == Constants::Menus::ArmouryMenu; }));
}

TEST_F(GameModeControllerTest, OnlyTheScoreGainedSinceTheLastHandOffReachesTheRating) {
    Play("Ocean01");
    const int multiplier = zorvik::HeroRatingManager::GetXPMultiplier();
    ASSERT_GT(multiplier, 0);
    const int before = zorvik::HeroRatingManager::PendingProgress;
    SetRunScore(12345.0f);
    LevelController::CompleteLevel();
    SetRunScore(15400.0f);
    LevelController::CompleteLevel();
    // The second completion, at 15400, adds 3 for the 3055 points gained since the first; counting
    // the whole score again would add 15.
    EXPECT_EQ(zorvik::HeroRatingManager::PendingProgress - before, (12 + 3) * multiplier);
    GameModeController::ResetRunState();
    // 2000 is below the 15400 already handed over, so it can bring its 2 only if the reset has
    // cleared that mark. A failed level hands over its score as well.
    SetRunScore(2000.0f);
    LevelController::LevelFailed();
    EXPECT_EQ(zorvik::HeroRatingManager::PendingProgress - before, (12 + 3 + 2) * multiplier) << "a new run counts from 0";
}

TEST_F(GameModeControllerTest, ABriefingEndUnlocksSelectsSavesAndLoadsTheNextLevel) {
    LevelDefinition* briefing = Play("OceanBriefing01");
    LevelDefinition* next = LevelController::GetNextLevel(briefing);
    ASSERT_NE(next, nullptr);
    GameModeController::CompleteLevel();
    // The unlock and the new selection are checked before a frame runs, so both belong to the
    // completion call; just the scene change is waited for.
    EXPECT_TRUE(next->IsUnlocked());
    EXPECT_EQ(LevelController::CurrentLevel(), next);
    EXPECT_TRUE(RunUntilScene(next->levelNameId()));
    EXPECT_TRUE(RunUntil(Constants::Menus::HUDSimpleMenu)) << "no tally after a briefing";
}

TEST_F(GameModeControllerTest, AFinalBossTallyLoadsTheNextLevelInsteadOfTheArmoury) {
    LevelDefinition* boss = Play("OceanBoss01");
    ASSERT_TRUE(boss->isFinalBoss);
    LevelDefinition* next = LevelController::GetNextLevel(boss);
    ASSERT_NE(next, nullptr);
    GameModeController::CompleteLevel();
    ASSERT_TRUE(RunUntil(Constants::Menus::TallyMenu));
    // The same button presses that lead to the armoury after an ordinary mission must end in the
    // next level's scene here.
    EXPECT_TRUE(FinishTallyUntil([next] { return ActiveScene() == next->levelNameId(); }));
    EXPECT_TRUE(next->IsUnlocked());
}

TEST_F(GameModeControllerTest, GameOverOpensTheContinueMenuAndContinuingRevivesAtTheCheckpoint) {
    Play("Ocean01");
    zorvik::Hero* hero = zorvik::Hero::GetHero();
    const engine::Vector3 start = zorvik::HeroMovementStateTrigger::Checkpoint()->GetGroundPosition();
    // Puts the hero away from the checkpoint, so that the distance check after the continue shows
    // a real return.
    hero->GetTransform()->SetPosition({9.0f, 0.0f, 0.0f});
    KillHero();
    EXPECT_FALSE(hero->IsAlive());
    ASSERT_TRUE(RunUntil(Constants::Menus::ContinueMenu));
    zorvik::ContinueMenu* screen = OnMenu<zorvik::ContinueMenu>(Constants::Menus::ContinueMenu);
    ASSERT_NE(screen, nullptr);
    ASSERT_TRUE(screen->IsCountingDown());

    screen->Continue();
    EXPECT_LT(engine::Vector3::Distance(hero->GetTransform()->GetPosition(), start), 1e-3f);
    EXPECT_TRUE(hero->ArmourController->HasArmour()) << "the continue restores the armour";
    // Position and armour are back at once, but the revival takes time: after 1.05 seconds the
    // hero is alive and still reviving, after 1.55 he is done.
    RunSeconds(1.05);
    EXPECT_TRUE(hero->IsAlive());
    EXPECT_TRUE(hero->IsReviving);
    RunSeconds(0.5);
    EXPECT_FALSE(hero->IsReviving);
    EXPECT_EQ(hero->CurrentState(), zorvik::HeroAnimationStates::IdleStand) << "back in the checkpoint's state";
    // A countdown still running would end in a failed mission, as in the test that declines to
    // continue.
    RunSeconds(6.0);
    EXPECT_FALSE(LevelController::FailedMission) << "the countdown stopped";
}

TEST_F(GameModeControllerTest, DecliningToContinueFailsTheLevelAndShowsTheArmouryWithoutATally) {
    Play("Ocean01");
    int failures = 0;
    zorvik::Objective::onObjectEvent.Add(nullptr, [&failures](const std::string& id, float) {
        if (id == "MissionFailed") ++failures;
    });
    KillHero();
    ASSERT_TRUE(RunUntil(Constants::Menus::ContinueMenu));
    // Nothing is pressed from here on: the countdown runs out by itself, and after these 4.5
    // seconds it must not have failed the level yet.
    RunSeconds(4.5);
    EXPECT_EQ(failures, 0);
    bool tallied = false;
    for (int frame = 0; frame < 1500 && testing_support::TopMenuName() != Constants::Menus::ArmouryMenu; ++frame) {
        RunFrame();
        // The tally is looked for after each frame, since one that came and went before the
        // armoury would not show at the end.
        tallied = tallied || testing_support::TopMenuName() == Constants::Menus::TallyMenu;
    }
    EXPECT_EQ(testing_support::TopMenuName(), Constants::Menus::ArmouryMenu);
    EXPECT_FALSE(tallied);
    EXPECT_EQ(failures, 1);
    EXPECT_TRUE(LevelController::FailedMission);
}

TEST_F(GameModeControllerTest, ASelectionThatNamesNoLevelStartsTheHighestUnlockedOne) {
    LevelController::SetSelectedLevel(nullptr);
    GameModeController::StartStoryRun("");
    EXPECT_TRUE(Logged("No level named", engine::LogLevel::Warning));
    LevelDefinition* highest = LevelController::GetHighestUnlockedLevel();
    // The fallback becomes the current level inside the start call, before its scene has loaded.
    EXPECT_EQ(LevelController::CurrentLevel(), highest);
    EXPECT_TRUE(RunUntilScene(highest->levelNameId()));

    // The level after the last build scene is none: the main menu.
    LevelController::SetSelectedLevelByName("Beach02");
    GameModeController::TransitionToCurrentLevel("");
    ASSERT_TRUE(RunUntilScene("Beach02"));
    GameModeController::SelectNextLevel();
    EXPECT_TRUE(RunUntil(Constants::Menus::MainMenu));
}

using GameModeWithoutLevelsTest = testing_support::EngineTest;

// The fixture is the bare engine test with no scene loaded, so there is no level to fall back on.
// Both ways into a level are tried, and neither may leave a load running.
TEST_F(GameModeWithoutLevelsTest, WithNoLevelAtAllAStartLoadsNothing) {
    GameModeController::StartStoryRun("");
    EXPECT_TRUE(Logged("No level to load", engine::LogLevel::Warning));
    EXPECT_FALSE(zorvik::LoadingController::IsLoading());
    GameModeController::TransitionToCurrentLevel("");
    EXPECT_FALSE(zorvik::LoadingController::IsLoading());
}

}  // namespace
