/*
 * Checks how the language popup acts on the menus beneath it: while it is up the main menu's
 * background is the current menu, and when it goes that background is popped, unless another menu
 * has been put over it. The main manager holds three ready menus, and a second manager makes the
 * popup from a template. Closing takes time, so the tests let it pass before they look at the
 * result.
 */
#include "ui/localisation/LanguagePopup.h"

#include "engine/scene/Templates.h"
#include "support/EngineTest.h"
#include "ui/UiScene.h"
#include "ui/menus/UIPopupMananger.h"

namespace {

using zorvik::UIMenu;
using zorvik::UIMenuManager;
using zorvik::UIPopupMananger;
using Stack = UIMenuManager::StackOptions;
using Type = UIMenuManager::TransitionType;

// Waits after a dismissal add half a second to this time, so they remain long enough if it
// changes.
constexpr float kOff = 0.5f;

class LanguagePopupTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        ui_scene::MakeFrameServices();
        mainMenu = ui_scene::MakeMenu("MainMenu", 0.1f, 0.1f);
        background = ui_scene::MakeMenu("MainMenuBackground", 0.1f, 0.1f);
        settings = ui_scene::MakeMenu("SettingsMenu", 0.1f, 0.1f);
        menus = ui_scene::MakeManager("Menus", [&](engine::GameObject&, UIMenuManager& m) {
            m.menus = {mainMenu, background, settings};
        });
        menus->ShowMenu("MainMenu", Stack::Push);

        engine::GameObject* popupTemplate = engine::Templates::Build("LanguagePopup", [](engine::GameObject& root) {
            ui_scene::AddMenu(&root, 0.25f, kOff);
            root.AddComponent<zorvik::LanguagePopup>();
        });
        ui_scene::MakeManager("PopupLayer", [&](engine::GameObject& go, UIMenuManager& m) {
            // With these flags off, the first manager keeps the main role and the popup is made
            // from its template when it is shown.
            m.mainUIMenuManager = false;
            m.preInstanceMenus = false;
            m.menuTransform = go.GetTransform();
            m.menusTemplates.emplace_back(popupTemplate);
            go.AddComponent<UIPopupMananger>();
        });
        RunSeconds(0.5);
    }

    UIMenu* mainMenu = nullptr;
    UIMenu* background = nullptr;
    UIMenu* settings = nullptr;
    UIMenuManager* menus = nullptr;
};

TEST_F(LanguagePopupTest, MenuBackgroundShowsWhileThePopupIsUp) {
    // A Ref and not a plain pointer, because the popup is destroyed after its dismissal and the
    // reference must then read as empty.
    const engine::Ref<UIMenu> popup = UIPopupMananger::ShowPopup<UIMenu>("LanguagePopup", Stack::Push);
    ASSERT_TRUE(popup);
    EXPECT_TRUE(menus->IsCurrentMenu("MainMenuBackground"));
    RunSeconds(1.0);

    UIPopupMananger::Dismiss(popup.Get(), Type::Forward);
    RunSeconds(kOff + 0.5);
    EXPECT_FALSE(popup);
    EXPECT_TRUE(menus->IsCurrentMenu("MainMenu")) << "the background is popped when the popup goes";
}

TEST_F(LanguagePopupTest, LeavesAMenuPutOverTheBackgroundAlone) {
    const engine::Ref<UIMenu> popup = UIPopupMananger::ShowPopup<UIMenu>("LanguagePopup", Stack::Push);
    RunSeconds(1.0);
    // SettingsMenu now lies over the background while the popup is still up. Popping without
    // looking would remove it, which would show as a different current menu and a shorter stack.
    menus->TransitionToMenu("SettingsMenu", Type::Forward, Stack::Push);
    RunSeconds(1.0);
    const size_t stackBefore = menus->MenuStack().size();

    UIPopupMananger::Dismiss(popup.Get(), Type::Forward);
    RunSeconds(kOff + 0.5);
    EXPECT_TRUE(menus->IsCurrentMenu("SettingsMenu"));
    EXPECT_EQ(menus->MenuStack().size(), stackBefore);
}

}  // namespace
