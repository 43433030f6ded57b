// The skip buttons on the HUD the tutorial and the briefings show: in a debug build the tutorial's
// skip leaves for the title with the first mission open, and a briefing played before offers its
// skip, which goes on to the armoury with the next level chosen.
#include "core/save/Constants.h"
#include "core/save/UnlockablesManager.h"
#include "core/startup/DebugTarloZorvik.h"
#include "core/startup/Scene.h"
#include "core/startup/SceneHelper.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "levels/LevelController.h"
#include "levels/LevelDefinition.h"
#include "support/EngineTest.h"
#include "support/MenuWaits.h"
#include "ui/menus/UIMenu.h"
#include "ui/menus/UIMenuManager.h"

namespace {

using zorvik::Constants;

class BootSkipTest : public testing_support::EngineTest {
protected:
    // The skip's button on the simple HUD, when it shows.
    static engine::GameObject* ShownSkip(const char* holder) {
        const zorvik::UIMenu* hud = zorvik::UIMenuManager::GetInstance()->GetMenu(Constants::Menus::HUDSimpleMenu);
        const engine::Transform* button = hud ? hud->GetTransform()->Find(holder) : nullptr;
        button = button ? button->Find("Button") : nullptr;
        return button && button->GetGameObject()->ActiveInHierarchy() ? button->GetGameObject() : nullptr;
    }
    static void TapOn(const engine::GameObject* button) {
        const engine::Collider* box = button->GetComponent<engine::Collider>();
        const engine::Vector3 p = zorvik::UIMenuManager::UICamera()->WorldToScreenPoint(box->BoundsCenter());
        Tap({p.x, p.y});
    }
};

TEST_F(BootSkipTest, TheTutorialAndAReplayedBriefingOfferTheirSkipsOnTheirHud) {
    zorvik::DebugTarloZorvik::SetForceDebug(true);
    ASSERT_TRUE(testing_support::BootIntoTheFirstLevel());
    RunFrames(30);
    engine::GameObject* skipTutorial = ShownSkip("SkipTutorial");
    ASSERT_NE(skipTutorial, nullptr);
    EXPECT_EQ(ShownSkip("SkipBriefing"), nullptr) << "the tutorial is no briefing";
    TapOn(skipTutorial);
    ASSERT_TRUE(testing_support::RunUntilMenu(Constants::Menus::MainMenu, 600));
    EXPECT_TRUE(zorvik::UnlockablesManager::IsUnlocked(Constants::TutorialFlags::TUTORIAL_LEVEL));
    ASSERT_NE(zorvik::LevelController::CurrentLevel(), nullptr);
    EXPECT_EQ(zorvik::LevelController::CurrentLevel()->sceneIndex, zorvik::SceneHelper::Index(zorvik::Scene::Ocean01));

    // The skip marked the first briefing played: going back to it offers its skip.
    ASSERT_TRUE(testing_support::EnterLevel("OceanBriefing01"));
    RunFrames(30);
    engine::GameObject* skipBriefing = ShownSkip("SkipBriefing");
    ASSERT_NE(skipBriefing, nullptr);
    EXPECT_EQ(ShownSkip("SkipTutorial"), nullptr);
    TapOn(skipBriefing);
    ASSERT_TRUE(testing_support::RunUntilMenu(Constants::Menus::ArmouryMenu, 600));
    EXPECT_EQ(zorvik::LevelController::CurrentLevel()->sceneIndex, zorvik::SceneHelper::Index(zorvik::Scene::Ocean01));
}

}  // namespace
