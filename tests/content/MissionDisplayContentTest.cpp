// The mission goals in the booted game: the level's banner announces a goal completed during play
// in both its looks; the pause menu names the level and lists the goals; the level map's panel is
// the map's own, slides out on its tab with the map camera beside it, and ticks the completed goal
// in the map's progression.
#include <string>

#include "core/save/Constants.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/text/RichText.h"
#include "levels/LevelController.h"
#include "levels/LevelDefinition.h"
#include "missions/MissionObjectivesManager.h"
#include "missions/Objective.h"
#include "screens/LevelMapController.h"
#include "screens/MapObjectives.h"
#include "screens/ObjectiveNotification.h"
#include "screens/ObjectiveUIElement.h"
#include "screens/PauseMissionHeading.h"
#include "screens/PauseObjectivesDisplay.h"
#include "support/EngineTest.h"
#include "support/MenuWaits.h"
#include "ui/menus/UIFlowController.h"
#include "ui/menus/UIMenu.h"
#include "ui/menus/UIMenuManager.h"

namespace {

using zorvik::Constants;
using zorvik::MissionObjectivesManager;

class MissionDisplayContentTest : public testing_support::EngineTest {
protected:
    template <class T>
    static T* InMenu(const char* menu) {
        const zorvik::UIMenu* shown = zorvik::UIMenuManager::GetInstance()->GetMenu(menu);
        return shown ? shown->GetGameObject()->GetComponentInChildren<T>(true) : nullptr;
    }
    static void TapOn(const engine::GameObject* target) {
        const engine::Camera* camera = zorvik::UIMenuManager::UICamera();
        ASSERT_NE(camera, nullptr);
        const engine::Vector3 p = camera->WorldToScreenPoint(target->GetTransform()->GetPosition());
        Tap({p.x, p.y});
    }
};

TEST_F(MissionDisplayContentTest, TheBannerThePauseMenuAndTheMapPanelShowTheGoals) {
    ASSERT_TRUE(testing_support::BootIntoTheFirstLevel());
    const std::string first = MissionObjectivesManager::GetCurrentObjectives().at(0)->GetBriefingString();

    // A goal completed during play is announced on the level's banner.
    MissionObjectivesManager::ForceCompleteObjective();
    const auto banners = engine::GameObject::FindObjectsOfType<zorvik::ObjectiveNotification>(true);
    ASSERT_EQ(banners.size(), 1u);
    zorvik::ObjectiveNotification* banner = banners.front();
    for (int frame = 0; frame < 30 && !banner->isShowing; ++frame) RunFrame();
    EXPECT_TRUE(banner->isShowing);
    EXPECT_EQ(banner->objectiveText->GetText(), first);
    EXPECT_EQ(banner->completedObjectiveText->GetText(), first);

    // The pause menu's heading and goals.
    auto* heading = InMenu<zorvik::PauseMissionHeading>(Constants::Menus::PauseMenu);
    auto* goals = InMenu<zorvik::PauseObjectivesDisplay>(Constants::Menus::PauseMenu);
    ASSERT_NE(heading, nullptr);
    ASSERT_NE(goals, nullptr);
    zorvik::UIMenuManager::GetInstance()->ShowMenu(Constants::Menus::PauseMenu, zorvik::UIMenuManager::StackOptions::Push);
    ASSERT_TRUE(testing_support::RunUntilMenu(Constants::Menus::PauseMenu, 120));
    EXPECT_EQ(heading->richText->GetText(), zorvik::LevelController::CurrentLevel()->GetLocalisedLevelName());
    ASSERT_EQ(goals->objectiveUIElements.size(), 3u);
    EXPECT_TRUE(goals->objectiveUIElements[0]->tick->IsEnabled()) << "the completed goal, ticked";
    zorvik::UIMenuManager::GetInstance()->PopMenu();

    // On to the level map, whose progression plays the goal on the panel.
    ASSERT_TRUE(testing_support::RunUntilMenu(Constants::Menus::MainMenu, testing_support::kTutorialFrames));
    zorvik::UIFlowController::ShowLevelMap(zorvik::UIMenuManager::TransitionType::Forward, nullptr, false, false);
    ASSERT_TRUE(testing_support::RunUntilMenu(Constants::Menus::LevelMapMenu, 1200));
    const zorvik::LevelMapController* map = zorvik::LevelMapController::instance.Get();
    ASSERT_NE(map, nullptr);
    zorvik::MapObjectives* panel = map->mapObjectives.Get();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel, InMenu<zorvik::MapObjectives>(Constants::Menus::LevelMapMenu)) << "the map's menu holds it";
    for (int frame = 0; frame < 1200 && zorvik::LevelMapController::ShowingProgrssionSequence; ++frame) RunFrame();
    const zorvik::Objective* done = MissionObjectivesManager::GetCurrentObjectives().at(0);
    EXPECT_TRUE(done->CompleteAndShown) << "ticked by the map's progression";
    EXPECT_TRUE(panel->panelOn) << "slid out to show it";
    EXPECT_FLOAT_EQ(panel->mapCameraMoveScalar, 1.0f) << "driven by the slide's clip";
    EXPECT_EQ(panel->objectiveCounter->GetText(),
              "1<size=-0.5>/" + std::to_string(MissionObjectivesManager::ObjectivesCount()) + "</size>");

    // A tap on its tab slides it back.
    engine::Transform* tab = panel->GetTransform()->Find("Tab");
    ASSERT_NE(tab, nullptr);
    TapOn(tab->GetGameObject());
    RunFrames(30);
    EXPECT_FALSE(panel->panelOn);
    EXPECT_FLOAT_EQ(panel->mapCameraMoveScalar, 0.0f);
    EXPECT_FALSE(Logged("", engine::LogLevel::Error));
}

}  // namespace
