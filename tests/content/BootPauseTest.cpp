// The HUD's pause button and the pause menu's resume button, as the game's menus build them; a
// mission the device suspends comes back under the pause menu.
#include <algorithm>

#include "core/save/Constants.h"
#include "core/time/TimeController.h"
#include "debug/DebugSoakTestButton.h"
#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Transform.h"
#include "support/EngineTest.h"
#include "support/MenuWaits.h"
#include "ui/menus/UIMenu.h"
#include "ui/menus/UIMenuManager.h"

namespace {

using zorvik::Constants;

// Boots the game and touches the real pause and resume buttons, then checks which menu is on top
// and whether game time is stopped. The helpers find a button by menu and child name, turn its
// world position into a screen touch, and look it up among the soak test's targets. The first test
// shows the HUD straight from the main menu; the second enters a level, because it compares a
// suspension in a mission with one on the title.
class BootPauseTest : public testing_support::EngineTest {
protected:
    // Gives null both when the manager has no such menu and when the menu has no child of that
    // name, so callers assert on the result before they use it.
    static engine::GameObject* InMenu(const char* menu, const char* child) {
        const zorvik::UIMenu* shown = zorvik::UIMenuManager::GetInstance()->GetMenu(menu);
        engine::Transform* found = shown ? shown->GetTransform()->Find(child) : nullptr;
        return found ? found->GetGameObject() : nullptr;
    }
    // The touch goes to the object's projected position, so the button must be on screen and
    // reachable there. A failed assertion in here leaves only this helper; the calling test runs
    // on.
    static void TapOn(const engine::GameObject* target) {
        const engine::Camera* camera = zorvik::UIMenuManager::UICamera();
        ASSERT_NE(camera, nullptr);
        const engine::Vector3 p = camera->WorldToScreenPoint(target->GetTransform()->GetPosition());
        Tap({p.x, p.y});
    }
    // The list holds references that can be empty, so each is tested before its object is
    // compared.
    static bool SoakTarget(const engine::GameObject* object) {
        const auto& targets = zorvik::DebugSoakTestButton::targets;
        return std::any_of(targets.begin(), targets.end(),
                           [object](const auto& ref) { return ref && ref->GetGameObject() == object; });
    }
};

TEST_F(BootPauseTest, ThePauseButtonStopsGameTimeUnderThePauseMenuAndResumeGoesBackToTheHud) {
    engine::SceneManager::LoadScene(0);
    ASSERT_TRUE(testing_support::RunUntilMenu(Constants::Menus::MainMenu, 1800));
    zorvik::UIMenuManager::GetInstance()->ShowMenu(Constants::Menus::HUDMenu, zorvik::UIMenuManager::StackOptions::Pop);
    ASSERT_TRUE(testing_support::RunUntilMenu(Constants::Menus::HUDMenu, 120));

    engine::GameObject* pause = InMenu(Constants::Menus::HUDMenu, "PauseButton");
    ASSERT_NE(pause, nullptr);
    EXPECT_TRUE(SoakTarget(pause));
    EXPECT_LT(pause->GetComponent<zorvik::DebugSoakTestButton>()->clickChance, 1.0f) << "the soak mostly plays";
    TapOn(pause);
    ASSERT_TRUE(testing_support::RunUntilMenu(Constants::Menus::PauseMenu, 120));
    EXPECT_TRUE(zorvik::TimeController::Paused());

    engine::GameObject* resume = InMenu(Constants::Menus::PauseMenu, "ResumeButton");
    ASSERT_NE(resume, nullptr);
    EXPECT_TRUE(SoakTarget(resume));
    // Read only once the pause menu is on top: the same button was a target a few lines earlier
    // and must have left the list when its menu went off. The resume button has taken its place.
    EXPECT_FALSE(SoakTarget(pause)) << "the HUD is off under the pause menu";
    TapOn(resume);
    ASSERT_TRUE(testing_support::RunUntilMenu(Constants::Menus::HUDMenu, 120));
    // The wait above ends as soon as the HUD is the top menu; these frames let the change finish
    // before game time is checked.
    RunFrames(30);
    EXPECT_FALSE(zorvik::TimeController::Paused());
    EXPECT_FALSE(Logged("", engine::LogLevel::Error));
}

// The device suspends the game in a mission: it comes back under the pause menu, game time stopped,
// until the player resumes. Suspended on a menu of the front end, it comes back to that menu.
TEST_F(BootPauseTest, AMissionSuspendedByTheDeviceComesBackUnderThePauseMenu) {
    engine::SceneManager::LoadScene(0);
    ASSERT_TRUE(testing_support::RunUntilMenu(Constants::Menus::HUDSimpleMenu, 1200));
    ASSERT_TRUE(testing_support::RunUntilMenu(Constants::Menus::MainMenu, testing_support::kTutorialFrames));
    // Suspended and resumed with no frame between, on the title. The 30 frames after it give a
    // wrongly opened pause menu time to appear.
    engine::Engine::SendApplicationPause(true);
    engine::Engine::SendApplicationPause(false);
    RunFrames(30);
    EXPECT_EQ(testing_support::TopMenuName(), Constants::Menus::MainMenu) << "no pause menu over the title";

    ASSERT_TRUE(testing_support::EnterLevel("Ocean01"));
    ASSERT_TRUE(testing_support::RunUntilMenu(Constants::Menus::HUDMenu, 600));
    engine::Engine::SendApplicationPause(true);
    // One frame runs while the game is suspended, unlike the title case above, so the pause has to
    // survive a frame as well as the return.
    RunFrame();
    engine::Engine::SendApplicationPause(false);
    RunFrames(30);
    EXPECT_EQ(testing_support::TopMenuName(), Constants::Menus::PauseMenu);
    EXPECT_TRUE(zorvik::TimeController::Paused());
    TapOn(InMenu(Constants::Menus::PauseMenu, "ResumeButton"));
    ASSERT_TRUE(testing_support::RunUntilMenu(Constants::Menus::HUDMenu, 120));
    RunFrames(30);
    EXPECT_FALSE(zorvik::TimeController::Paused());
    EXPECT_FALSE(Logged("", engine::LogLevel::Error));
}

}  // namespace
