// The pause menu's mission display as the game builds it: the heading names the level, or the
// survival run's level of today's count; the goal lines show the current goals, hide the lines
// without one and the whole panel without goals; and the level's banner fills both of its looks.
#include <string>

#include "content/MissionDisplayBuilders.h"
#include "core/runtime/LayerManager.h"
#include "engine/animation/Animator.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Templates.h"
#include "engine/text/RichText.h"
#include "levels/GameMode.h"
#include "levels/GameModeController.h"
#include "levels/LevelController.h"
#include "levels/LevelDefinition.h"
#include "missions/MissionObjectivesManager.h"
#include "screens/ObjectiveNotification.h"
#include "screens/ObjectiveUIElement.h"
#include "screens/PauseMissionHeading.h"
#include "screens/PauseObjectivesDisplay.h"
#include "tests/missions/ObjectiveFixture.h"
#include "ui/UiScene.h"
#include "ui/localisation/LocalisationManager.h"

namespace {

using zorvik::MissionObjectivesManager;

// Goals have to exist before OpenPause, since the display reads the current goals when the menu
// opens; a test that calls only OpenPause sees a menu without a goals manager.
class PauseMissionDisplayTest : public missions_test::ObjectiveTest {
protected:
    // English is loaded before any text is made because the heading test compares with the literal
    // words "Mission 3/5" and "Survival Challenge". The layer manager must be there too, as the
    // goals test asks it for the disabled layer.
    void SetUp() override {
        ObjectiveTest::SetUp();
        zorvik::LocalisationManager::ChangeLanguage("Languages/en");
        ui_scene::MakeFrameServices();
        engine::Instantiate(engine::Templates::Get("LayerManager"));
    }
    // Goal number i gets the tracker "Kill" + i, so Raise("Kill1") completes the second goal. The
    // manager is added after its children are in place, and the frame lets it start. A count of 0
    // still leaves a manager, just without goals.
    void MakeGoals(int count) {
        engine::GameObject* root = engine::GameObject::Create("MissionObjectivesManager");
        for (int i = 0; i < count; ++i) AddTracker(MakeObjective("O" + std::to_string(i), 1, false, root), "Kill" + std::to_string(i));
        root->AddComponent<MissionObjectivesManager>();
        RunFrame();
    }
    // The pause menu's part, shown as the menu shows it.
    void OpenPause() {
        pause = engine::GameObject::Create("PauseMenu");
        // Kept inactive while its parts are added, so that they wake together on SetActive(true)
        // with the whole display already built.
        pause->SetActive(false);
        content::AddPauseMissionDisplay(*pause);
        pause->SetActive(true);
        RunFrame();
        // The true includes inactive children, so the lookup also works while a part of the menu
        // is switched off.
        heading = pause->GetComponentInChildren<zorvik::PauseMissionHeading>(true);
        goals = pause->GetComponentInChildren<zorvik::PauseObjectivesDisplay>(true);
    }

    // The three pointers are set by OpenPause and are good only until that menu is destroyed.
    engine::GameObject* pause = nullptr;
    zorvik::PauseMissionHeading* heading = nullptr;
    zorvik::PauseObjectivesDisplay* goals = nullptr;
};

TEST_F(PauseMissionDisplayTest, TheGoalsPanelShowsTheCurrentGoalsAndHidesWithoutThem) {
    struct Case {
        int goals;
        bool hidden;
        int lines;
    };
    // No goals hide the panel, two goals leave the third line hidden, and six goals still show
    // three lines, the most the panel has.
    for (const Case& c : {Case{0, true, 0}, Case{2, false, 2}, Case{6, false, 3}}) {
        SCOPED_TRACE(c.goals);
        MakeGoals(c.goals);
        OpenPause();
        // The panel is hidden by moving it to the disabled layer, so its active flag would not
        // tell.
        EXPECT_EQ(goals->GetGameObject()->GetLayer() == zorvik::LayerManager::GetDisabledLayer(), c.hidden);
        int shown = 0;
        for (const auto& line : goals->objectiveUIElements) shown += line->GetGameObject()->ActiveSelf() ? 1 : 0;
        EXPECT_EQ(shown, c.lines);
        // Both objects go at once, so the next round builds its own goals and menu with no
        // leftovers from this one.
        engine::Object::DestroyImmediate(pause);
        engine::Object::DestroyImmediate(engine::GameObject::Find("MissionObjectivesManager"));
        RunFrame();
    }
}

TEST_F(PauseMissionDisplayTest, ACompletedGoalShowsTickedOnThePauseMenu) {
    MakeGoals(3);
    // Raised before the menu opens, so the line has to show a completion that happened earlier.
    Raise("Kill1");
    OpenPause();
    const zorvik::ObjectiveUIElement* done = goals->objectiveUIElements[1].Get();
    EXPECT_TRUE(done->tick->IsEnabled()) << "ticked although its completion has not played on the map";
    EXPECT_TRUE(done->goalTextComplete->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(done->pendingCompleteAnimation);
    EXPECT_FALSE(goals->objectiveUIElements[0]->tick->IsEnabled());
}

TEST_F(PauseMissionDisplayTest, TheHeadingNamesTheLevelOrTheSurvivalRun) {
    // Opened before the level controller is initialised, when there is no current level to name.
    OpenPause();
    EXPECT_EQ(heading->richText->GetText(), "") << "no level";
    EXPECT_EQ(heading->subtitleText->GetText(), "");
    zorvik::LevelController::Initialise();
    zorvik::LevelController::SetSelectedLevelByName("Ocean03");
    zorvik::LevelDefinition* level = zorvik::LevelController::CurrentLevel();
    ASSERT_NE(level, nullptr);
    // Hiding and showing the menu makes the heading read the level chosen in between.
    pause->SetActive(false);
    pause->SetActive(true);
    EXPECT_EQ(heading->richText->GetText(), level->GetLocalisedLevelName());
    EXPECT_EQ(heading->subtitleText->GetText(), level->GetLocalisedSubText());

    zorvik::GameModeController::selectedMode = zorvik::GameMode::Survival;
    zorvik::GameModeController::survivalLevels.assign(5, zorvik::Scene::Ocean01);
    // The index counts from zero, so 2 among five levels reads as 3/5.
    zorvik::GameModeController::survivalLevelIndex = 2;
    // The level start event alone updates the heading here; the menu stays open.
    zorvik::LevelController::onLevelStart2.Raise();
    EXPECT_EQ(heading->richText->GetText(), "Mission 3/5");
    EXPECT_EQ(heading->subtitleText->GetText(), "Survival Challenge");
}

TEST_F(PauseMissionDisplayTest, TheBannerFillsItsPlainAndCompletedLooksAndPlaysShow) {
    MakeGoals(3);
    engine::GameObject* notifications = engine::Instantiate(engine::Templates::Get("UIManagers"));
    ASSERT_NE(notifications, nullptr);
    auto* banner = notifications->GetComponentInChildren<zorvik::ObjectiveNotification>(true);
    ASSERT_NE(banner, nullptr);
    ASSERT_NE(banner->completedObjectiveText.Get(), nullptr);
    zorvik::Objective* goal = MissionObjectivesManager::GetCurrentObjectives()[0];
    banner->Show(*goal);
    RunFrame();
    EXPECT_EQ(banner->objectiveText->GetText(), goal->GetBriefingString());
    EXPECT_EQ(banner->completedObjectiveText->GetText(), goal->GetBriefingString());
    EXPECT_EQ(banner->prizeText->GetText(), zorvik::LocalisationManager::GetLocalisedString("ID_OBJECTIVE_XP", {"25"}));
    EXPECT_TRUE(banner->isShowing) << "held up by its clip";
    // Nothing hides the banner by a call: isShowing falls by itself once the clip has ended,
    // within these three seconds.
    RunSeconds(3.0);
    EXPECT_FALSE(banner->isShowing);
}

}  // namespace
