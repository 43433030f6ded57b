// The debug tools' actions: skipping a level, a new user from the splash scene, hiding the UI.
#include <string>

#include "core/save/Constants.h"
#include "core/save/LoadSaveManager.h"
#include "core/save/UnlockablesManager.h"
#include "core/startup/DebugTarloZorvik.h"
#include "core/time/SessionManager.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Transform.h"
#include "hero/Hero.h"
#include "levels/GameModeController.h"
#include "levels/LevelController.h"
#include "online/PlayFabManager.h"
#include "screens/PodiumMenuBackground.h"
#include "support/EngineTest.h"
#include "support/MenuWaits.h"
#include "ui/menus/UIMenu.h"
#include "ui/menus/UIMenuManager.h"

namespace {

using zorvik::DebugTarloZorvik;
using zorvik::UIMenuManager;

// Wraps the shared menu helpers so the tests can run the real start-up frame by frame until a
// named menu is on top.
class DebugActionsTest : public testing_support::EngineTest {
protected:
    static std::string TopMenu() { return testing_support::TopMenuName(); }
    // The frame limit turns a start-up that gets stuck into a failed assertion instead of an
    // endless loop.
    static bool RunUntil(const std::string& menuName, int maxFrames = 1500) {
        return testing_support::RunUntilMenu(menuName, maxFrames);
    }
};

TEST_F(DebugActionsTest, SkippingWithoutAnEndPodiumCompletesTheLevel) {
    int completed = 0;
    zorvik::LevelController::onLevelComplete.Add(nullptr, [&completed] { ++completed; });
    // No debug object exists yet, so the static call has to manage without an instance. The second
    // half repeats it with an instance that has no podium template, and both must complete the
    // level directly.
    DebugTarloZorvik::SkipLevel();
    EXPECT_EQ(completed, 1);

    engine::GameObject::Create("Debug")->AddComponent<DebugTarloZorvik>();
    RunFrame();
    DebugTarloZorvik::SkipLevel();
    EXPECT_EQ(completed, 2);
}

TEST_F(DebugActionsTest, SkippingOntoAPodiumPutsTheHerosFeetOnItsAttachNode) {
    engine::GameObject* hero = engine::GameObject::Create("Hero");
    int respawns = 0;
    auto* standing = hero->AddComponent<zorvik::Hero>();
    standing->onRespawn.Add(nullptr, [&respawns] { ++respawns; });
    standing->HeroSpeedState(zorvik::HeroSpeedState::Stopped);
    standing->IsKinematic(true);  // held in place: no run, no fall
    hero->GetTransform()->SetPosition({10.0f, 2.0f, 0.0f});
    engine::GameObject* podiumTemplate = engine::GameObject::Create("EndPodium");
    // The template is switched off so that it acts as a pattern and not as a second podium in the
    // scene.
    podiumTemplate->SetActive(false);
    auto* podium = podiumTemplate->AddComponent<zorvik::PodiumMenuBackground>();
    engine::GameObject* node = engine::GameObject::Create("HeroAttachNode");
    node->GetTransform()->SetParent(podiumTemplate->GetTransform(), false);
    // The offset makes the check meaningful: to bring the node to the hero at (10, 2, 0), an
    // unrotated, unscaled podium has to stand at (9, -1, 0). Placing the podium's root on the hero
    // would fail.
    node->GetTransform()->SetLocalPosition({1.0f, 3.0f, 0.0f});
    podium->heroAttachNode = node->GetTransform();
    auto* debug = engine::GameObject::Create("Debug")->AddComponent<DebugTarloZorvik>();
    debug->endPodiumTemplate = podiumTemplate;
    // The debug object needs this frame to start before the static skip can find its podium
    // template.
    RunFrame();

    DebugTarloZorvik::SkipLevel();
    ASSERT_NE(DebugTarloZorvik::Podium(), nullptr);
    // The node is read from the podium that the skip made, not from the template, which stays
    // where it was.
    const engine::Vector3 feet = DebugTarloZorvik::Podium()->heroAttachNode->GetPosition();
    EXPECT_NEAR(feet.x, 10.0f, 1e-4f);
    EXPECT_NEAR(feet.y, 2.0f, 1e-4f);
    // The podium is brought to the hero; the hero does not travel to the podium.
    EXPECT_NEAR(hero->GetTransform()->GetPosition().x, 10.0f, 1e-4f);
    EXPECT_EQ(respawns, 1);
}

TEST_F(DebugActionsTest, ANewUserFlowRunsTheStartUpAgainWithoutSecondManagers) {
    // Scene 0 begins the whole start-up, so the managers here are the game's own.
    engine::SceneManager::LoadScene(0);
    ASSERT_TRUE(RunUntil(zorvik::Constants::Menus::HUDSimpleMenu));
    // The tutorial lies between the two menus, so this wait gets its own frame limit.
    ASSERT_TRUE(RunUntil(zorvik::Constants::Menus::MainMenu, testing_support::kTutorialFrames));
    // Without this flag set first, coming back to the tutorial's menu after the reset would prove
    // nothing about the new user.
    ASSERT_TRUE(zorvik::UnlockablesManager::IsUnlocked("TUTORIAL_LEVEL"));
    // Gives the player an online id, so the login check below shows that the flow drops it.
    zorvik::PlayFabManager::SetPlayFabId("PLAYER-7");

    DebugTarloZorvik::StartNewUserFlow();
    EXPECT_FALSE(zorvik::PlayFabManager::IsLoggedIn());
    EXPECT_EQ(zorvik::LoadSaveManager::ActiveUserID(), zorvik::LoadSaveManager::DefaultUserID);
    // A fresh user has not played the tutorial: the start-up takes the first-run road again.
    ASSERT_TRUE(RunUntil(zorvik::Constants::Menus::HUDSimpleMenu));
    // The true argument counts inactive objects too, so a duplicate manager that was merely
    // switched off would still be found.
    EXPECT_EQ(engine::GameObject::FindObjectsOfType<zorvik::SessionManager>(true).size(), 1u);
    EXPECT_EQ(engine::GameObject::FindObjectsOfType<UIMenuManager>(true).size(), 2u);  // menus and popups
}

TEST_F(DebugActionsTest, HidingTheUISwitchesTheMenuCamerasOffAndOn) {
    engine::SceneManager::LoadScene(0);
    ASSERT_TRUE(RunUntil(zorvik::Constants::Menus::HUDSimpleMenu));
    auto* debug = engine::GameObject::Create("Debug")->AddComponent<DebugTarloZorvik>();
    // The cameras are collected before hiding, inactive objects included. The list must not be
    // empty, or both loops below would pass without checking a thing.
    const auto cameras = UIMenuManager::GetInstance()->GetGameObject()->GetComponentsInChildren<engine::Camera>(true);
    ASSERT_FALSE(cameras.empty());
    debug->HideUI();
    EXPECT_TRUE(DebugTarloZorvik::UIHidden());
    for (const engine::Camera* camera : cameras) EXPECT_FALSE(camera->IsEnabled());
    // The same call works as a toggle, so a second one must bring back each camera that the first
    // switched off.
    debug->HideUI();
    for (const engine::Camera* camera : cameras) EXPECT_TRUE(camera->IsEnabled());
}

}  // namespace
