// The HUD's pause button and the pause menu's resume button, as the game's menus build them.
#include <algorithm>

#include "core/save/Constants.h"
#include "core/time/TimeController.h"
#include "debug/DebugSoakTestButton.h"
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

class BootPauseTest : public testing_support::EngineTest {
protected:
    static engine::GameObject* InMenu(const char* menu, const char* child) {
        const zorvik::UIMenu* shown = zorvik::UIMenuManager::GetInstance()->GetMenu(menu);
        engine::Transform* found = shown ? shown->GetTransform()->Find(child) : nullptr;
        return found ? found->GetGameObject() : nullptr;
    }
    static void TapOn(const engine::GameObject* target) {
        const engine::Camera* camera = zorvik::UIMenuManager::UICamera();
        ASSERT_NE(camera, nullptr);
        const engine::Vector3 p = camera->WorldToScreenPoint(target->GetTransform()->GetPosition());
        Tap({p.x, p.y});
    }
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
    EXPECT_FALSE(SoakTarget(pause)) << "the HUD is off under the pause menu";
    TapOn(resume);
    ASSERT_TRUE(testing_support::RunUntilMenu(Constants::Menus::HUDMenu, 120));
    RunFrames(30);
    EXPECT_FALSE(zorvik::TimeController::Paused());
    EXPECT_FALSE(Logged("", engine::LogLevel::Error));
}

}  // namespace
