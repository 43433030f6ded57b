/*
 * Checks a component that switches a set of cameras off while the background behind the current
 * menu is one of its listed menus, and on again when it is not. The menu manager drives it: a
 * transition changes the background, and the component reacts to that change. Its list is filled
 * with templates and exchanged for the manager's live instances on start, so the manager must
 * exist before the component starts. The fixture supplies two cameras and short menus, and each
 * check follows a finished transition.
 */
#include "core/runtime/DisableCameraWhenMenuActive.h"

#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "support/EngineTest.h"
#include "ui/UiScene.h"
#include "ui/menus/UIMenu.h"
#include "ui/menus/UIMenuManager.h"

namespace {

using zorvik::DisableCameraWhenMenuActive;
using zorvik::UIMenu;
using zorvik::UIMenuManager;
using Type = UIMenuManager::TransitionType;
using Stack = UIMenuManager::StackOptions;

class DisableCameraWhenMenuActiveTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        ui_scene::MakeFrameServices();
        first = ui_scene::MakeCamera();
        second = ui_scene::MakeCamera();
        RunFrame();
    }

    // A menu template shown over the given background template.
    static UIMenu* MakeMenu(const std::string& name, UIMenu* background) {
        UIMenu* menu = ui_scene::MakeMenu(name, 0.1f, 0.1f);
        menu->menuBackground = background;
        return menu;
    }

    // Lists and cameras are added after the component is created but before its first frame,
    // because its start exchanges the listed templates for live menus and would miss later
    // entries.
    DisableCameraWhenMenuActive* MakeSwitch(std::vector<UIMenu*> menus) {
        auto* component = engine::GameObject::Create("WorldCameras")->AddComponent<DisableCameraWhenMenuActive>();
        for (UIMenu* menu : menus) component->disableCameraMenus.emplace_back(menu);
        component->camerasToDisable.emplace_back(first);
        component->camerasToDisable.emplace_back(second);
        RunFrame();  // Start
        return component;
    }

    void Show(UIMenuManager* manager, const std::string& name) {
        manager->TransitionToMenu(name, Type::Forward, Stack::Pop);
        // Long enough for the menus' short transitions to finish before the cameras are read.
        RunSeconds(0.2);
    }

    engine::Camera* first = nullptr;
    engine::Camera* second = nullptr;
};

TEST_F(DisableCameraWhenMenuActiveTest, CamerasFollowWhetherTheShownBackgroundIsListed) {
    UIMenu* podium = ui_scene::MakeMenu("Podium", 0.1f, 0.1f);
    UIMenu* plain = ui_scene::MakeMenu("Plain", 0.1f, 0.1f);
    // Three cases of background: Shop stands on the listed Podium, Map on the unlisted Plain, and
    // Loading on none at all.
    const std::vector<UIMenu*> templates{podium, plain, MakeMenu("Shop", podium), MakeMenu("Map", plain),
                                         MakeMenu("Loading", nullptr)};
    UIMenuManager* manager = ui_scene::MakeManager("Menus", [&](engine::GameObject&, UIMenuManager& m) {
        for (UIMenu* t : templates) m.menusTemplates.emplace_back(t->GetGameObject());
    });
    DisableCameraWhenMenuActive* component = MakeSwitch({podium});
    // The live menu must differ from its template, or the check below could not tell whether the
    // entry was exchanged.
    ASSERT_NE(manager->GetMenu("Podium"), podium);
    EXPECT_EQ(component->disableCameraMenus.front().Get(), manager->GetMenu("Podium")) << "swapped for the live instance";

    Show(manager, "Shop");
    // Confirms the background first, so that a failure below points to the camera switch and not
    // to the menus.
    ASSERT_EQ(manager->MenuBackground(), manager->GetMenu("Podium"));
    EXPECT_FALSE(first->IsEnabled());
    EXPECT_FALSE(second->IsEnabled());
    EXPECT_FALSE(component->camerasEnabled);

    Show(manager, "Map");
    EXPECT_TRUE(first->IsEnabled());
    EXPECT_TRUE(second->IsEnabled());
    EXPECT_TRUE(component->camerasEnabled);

    // Already on: a camera switched off elsewhere is left alone when another unlisted background comes.
    second->SetEnabled(false);
    Show(manager, "Loading");
    // No background counts as an unlisted one. The cameras were already on, so nothing is switched
    // and the second stays off.
    ASSERT_EQ(manager->MenuBackground(), nullptr);
    EXPECT_TRUE(first->IsEnabled());
    EXPECT_FALSE(second->IsEnabled());

    // The component is destroyed while the cameras are off; if it still listened, the move to Map
    // would turn them on again.
    Show(manager, "Shop");
    EXPECT_FALSE(first->IsEnabled());
    engine::Object::DestroyImmediate(component->GetGameObject());
    Show(manager, "Map");
    EXPECT_FALSE(first->IsEnabled()) << "a destroyed switch no longer listens";
}

TEST_F(DisableCameraWhenMenuActiveTest, WithoutAMainMenuManagerTheCamerasAreLeftAlone) {
    // The menu exists as a template, but no manager does. The component warns on start and keeps
    // its cameras on instead of failing.
    DisableCameraWhenMenuActive* component = MakeSwitch({ui_scene::MakeMenu("Podium", 0.1f, 0.1f)});
    EXPECT_TRUE(Logged("no main menu manager", engine::LogLevel::Warning));
    EXPECT_TRUE(component->camerasEnabled);
    EXPECT_TRUE(first->IsEnabled());
}

}  // namespace
