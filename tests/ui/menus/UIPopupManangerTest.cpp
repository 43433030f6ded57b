/*
 * Checks the life of popups on the layer: created when shown, covered by later ones, and destroyed
 * once they leave the stack. How soon they go depends on how they leave: a top popup that is
 * dismissed or replaced plays its Off clip first, while covered ones and those cleared away go
 * without it. The tests hold popups through Ref, which turns false on destruction, and step time
 * around the clip lengths. Several also watch what the layer tells others through its change
 * event, its input blocker and the menus beneath it.
 */
#include "ui/menus/UIPopupMananger.h"

#include <cstdint>
#include <string>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/Templates.h"
#include "support/EngineTest.h"
#include "ui/UiScene.h"

namespace {

using zorvik::UIMenu;
using zorvik::UIMenuManager;
using zorvik::UIPopupMananger;
using Type = UIMenuManager::TransitionType;
using Stack = UIMenuManager::StackOptions;

// On and Off clip lengths in seconds, shared by all the templates. Waits of kPopupOff + 0.1 end
// just after an Off clip, and the 1.0 s waits outlast both.
constexpr float kPopupOn = 0.25f;
constexpr float kPopupOff = 0.5f;

class UIPopupManangerTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        ui_scene::MakeFrameServices();
        std::vector<engine::GameObject*> templates;
        for (const char* name : {"GenericPopup", "SettingsPopup", "StoreMenu"})
            templates.push_back(engine::Templates::Build(name, [](engine::GameObject& root) {
                ui_scene::AddMenu(&root, kPopupOn, kPopupOff);
            }));
        layer = ui_scene::MakeManager("PopupLayer", [&](engine::GameObject& go, UIMenuManager& m) {
            m.mainUIMenuManager = false;
            // Popups are instantiated when shown, so a live instance exists only after a call to
            // Show.
            m.preInstanceMenus = false;
            m.menuTransform = go.GetTransform();
            for (engine::GameObject* t : templates) m.menusTemplates.emplace_back(t);
            go.AddComponent<UIPopupMananger>();
        });
        RunFrame();
    }

    // Asks for UIMenu as the component, which AddMenu gives every template here, so a null result
    // means that the name was not found.
    static UIMenu* Show(const std::string& name, Stack option) { return UIPopupMananger::ShowPopup<UIMenu>(name, option); }

    UIMenuManager* layer = nullptr;
};

TEST_F(UIPopupManangerTest, PopupsThatLeaveTheStackAreDestroyedOnceTheirOffTransitionEnds) {
    for (const Stack option : {Stack::Pop, Stack::Clear}) {
        const engine::Ref<UIMenu> covered = Show("GenericPopup", Stack::Push);
        const engine::Ref<UIMenu> top = Show("SettingsPopup", Stack::Push);
        RunSeconds(1.0);
        // Covered popups are switched off but still alive at this point, which the two stack
        // options then treat differently.
        ASSERT_FALSE(covered->GetGameObject()->ActiveSelf());

        const engine::Ref<UIMenu> replacement = Show("StoreMenu", option);
        RunFrame();
        EXPECT_TRUE(top) << "the old top plays its Off transition first";
        // Pop takes only the old top, so the covered popup survives. Clear takes both, and the
        // covered one has no Off clip to play because it is already hidden.
        EXPECT_EQ(static_cast<bool>(covered), option == Stack::Pop) << "a covered popup cleared away goes at once";
        RunSeconds(kPopupOff + 0.1);
        EXPECT_FALSE(top) << static_cast<int>(option);
        EXPECT_TRUE(UIPopupMananger::IsCurrentPopup("StoreMenu"));

        UIPopupMananger::Dismiss(replacement.Get(), Type::Forward);
        // Still there only in the Pop case, where dismissing the replacement has just brought it
        // back on top. After Clear the Ref is already false.
        if (covered) UIPopupMananger::Dismiss(covered.Get(), Type::Forward);
        RunSeconds(1.0);
        EXPECT_FALSE(replacement);
        EXPECT_FALSE(covered);
        EXPECT_FALSE(UIPopupMananger::IsShowingPopup());
        // Returns the layer to a clean stack before the second option is tried.
        layer->ClearMenuStack();
    }
}

TEST_F(UIPopupManangerTest, DismissedPopupOverAMenuBringsBackWhatItCovered) {
    UIMenu* menu = ui_scene::MakeMenu("MainMenu", 0.1f, 0.1f);
    UIMenuManager* main = ui_scene::MakeManager("Menus", [&](engine::GameObject&, UIMenuManager& m) { m.menus.emplace_back(menu); });
    main->ShowMenu("MainMenu", Stack::Push);
    RunFrame();

    const engine::Ref<UIMenu> first = Show("GenericPopup", Stack::Push);
    EXPECT_TRUE(main->DontDetectInputBecauseOfTransition()) << "a popup transition blocks the menus below";
    RunSeconds(0.5);
    const engine::Ref<UIMenu> second = Show("SettingsPopup", Stack::Push);
    RunSeconds(1.0);
    ASSERT_FALSE(first->GetGameObject()->ActiveSelf());

    int firstOn = 0;
    // Added after the first popup's own On transition, so the single count is its return from
    // under the second.
    first->onTransitionOn.Add(nullptr, [&firstOn](UIMenu::TransitionType) { ++firstOn; });
    UIPopupMananger::Dismiss(second.Get(), Type::Forward);
    // These three checks run before any frame: the covered popup is back within the Dismiss call,
    // while the dismissed one is still playing its Off clip.
    EXPECT_TRUE(UIPopupMananger::IsCurrentPopup("GenericPopup"));
    EXPECT_TRUE(first->GetGameObject()->ActiveSelf());
    EXPECT_EQ(firstOn, 1);
    RunSeconds(kPopupOff + 0.1);
    EXPECT_FALSE(second);

    UIPopupMananger::Dismiss(first.Get(), Type::Forward);
    EXPECT_TRUE(UIPopupMananger::IsShowingPopup()) << "still showing while its Off clip runs";
    RunSeconds(kPopupOff + 0.1);
    EXPECT_FALSE(first);
    EXPECT_FALSE(UIPopupMananger::IsShowingPopup());
    // The main menu kept its place underneath throughout and accepts input again once the last
    // popup has gone.
    EXPECT_FALSE(main->DontDetectInputBecauseOfTransition());
    EXPECT_EQ(main->GetCurrentMenu(), menu);
    EXPECT_TRUE(menu->GetGameObject()->ActiveSelf());
}

TEST_F(UIPopupManangerTest, DismissingACoveredPopupRemovesItAtOnce) {
    const engine::Ref<UIMenu> first = Show("GenericPopup", Stack::Push);
    const engine::Ref<UIMenu> second = Show("SettingsPopup", Stack::Push);
    RunSeconds(1.0);
    UIPopupMananger::Dismiss(first.Get(), Type::Forward);
    // No frame has run since the call, so a covered popup is destroyed inside Dismiss without
    // waiting for a clip.
    EXPECT_FALSE(first);
    EXPECT_EQ(layer->MenuStack().back(), second);
    EXPECT_TRUE(UIPopupMananger::IsCurrentPopup("SettingsPopup"));
    // An unknown name shows nothing: the current popup goes and an empty element is pushed.
    EXPECT_EQ(Show("NoSuchPopup", Stack::Push), nullptr);
    EXPECT_FALSE(UIPopupMananger::IsCurrentPopup("SettingsPopup"));
}

// Popups are made on demand: one cleared off the stack is ended, as nothing can show it again.
TEST_F(UIPopupManangerTest, PopupsClearedOffTheStackAreEnded) {
    const engine::Ref<UIMenu> store = Show("StoreMenu", Stack::Push);
    RunSeconds(1.0);
    const engine::Ref<UIMenu> settings = Show("SettingsPopup", Stack::Push);
    RunSeconds(1.0);
    const engine::Ref<UIMenu> generic = Show("GenericPopup", Stack::Push);
    RunSeconds(1.0);

    // With true the top element is kept and only those beneath it are ended.
    layer->ClearMenuStack(true);
    RunFrame();
    EXPECT_FALSE(store);
    EXPECT_FALSE(settings);
    ASSERT_TRUE(generic) << "the kept top stays";
    EXPECT_TRUE(UIPopupMananger::IsCurrentPopup("GenericPopup"));

    layer->ClearMenuStack(false);
    // One frame is enough even for the popup that was showing: clearing does not wait for the 0.5
    // s Off clip.
    RunFrame();
    EXPECT_FALSE(generic);
    EXPECT_FALSE(UIPopupMananger::IsShowingPopup());
}

// A scene change takes every popup away at once, covered ones too, and tells the layer's listeners
// that none is on top; popups shown afterwards come and go as before.
TEST_F(UIPopupManangerTest, ClearingThePopupsEndsEveryOneAtOnceAndTellsTheListeners) {
    const engine::Ref<UIMenu> covered = Show("StoreMenu", Stack::Push);
    RunSeconds(1.0);
    const engine::Ref<UIMenu> top = Show("GenericPopup", Stack::Push);
    RunSeconds(1.0);
    // Each event overwrites the flag, so it ends up true only if the last one reported no popup
    // now and the old top before.
    bool toldNone = false;
    const uint64_t listener = layer->onUIMenuChanged.Add(
        nullptr, [&](UIMenu* now, UIMenu* before) { toldNone = !now && before == top.Get(); });

    UIPopupMananger::ClearPopups();
    // Removed before the popup shown further down raises more events, and because the callback
    // refers to locals of this test.
    layer->onUIMenuChanged.Remove(listener);
    EXPECT_TRUE(toldNone);
    EXPECT_FALSE(UIPopupMananger::IsShowingPopup());
    EXPECT_FALSE(top->GetGameObject()->ActiveSelf()) << "hidden in the same frame";
    RunFrame();
    EXPECT_FALSE(top);
    EXPECT_FALSE(covered);

    // Shows that the layer is still usable after the clear: a new popup comes up, can be dismissed
    // and is destroyed as usual.
    const engine::Ref<UIMenu> next = Show("SettingsPopup", Stack::Push);
    RunSeconds(1.0);
    EXPECT_TRUE(UIPopupMananger::IsCurrentPopup("SettingsPopup"));
    UIPopupMananger::Dismiss(next.Get(), Type::Forward);
    RunSeconds(1.0);
    EXPECT_FALSE(next);
    EXPECT_FALSE(UIPopupMananger::IsShowingPopup());
}

// The layer's blocker is up exactly while a popup is on top, however the stack came to change.
TEST_F(UIPopupManangerTest, TheInputBlockerIsUpExactlyWhileAPopupIsOnTop) {
    engine::GameObject* blocker = engine::GameObject::Create("Blocker");
    // Starts hidden, so the first check proves that showing a popup raised it.
    blocker->SetActive(false);
    layer->GetComponent<UIPopupMananger>()->inputBlocker = blocker;

    const engine::Ref<UIMenu> first = Show("GenericPopup", Stack::Push);
    EXPECT_TRUE(blocker->ActiveSelf()) << "from the frame the popup is shown";
    const engine::Ref<UIMenu> second = Show("SettingsPopup", Stack::Push);
    RunSeconds(1.0);
    UIPopupMananger::Dismiss(second.Get(), Type::Forward);
    EXPECT_TRUE(blocker->ActiveSelf()) << "the covered one is back on top";
    UIPopupMananger::Dismiss(first.Get(), Type::Forward);
    // The blocker drops within the Dismiss call, although the popup's Off clip has yet to run. It
    // follows the top of the stack and not what is still visible.
    EXPECT_FALSE(blocker->ActiveSelf());

    Show("StoreMenu", Stack::Push);
    RunSeconds(1.0);
    // Clears through the manager and not through the popup layer's own calls, so the blocker has
    // to react to the stack change itself.
    layer->ClearMenuStack(false);
    RunFrame();
    EXPECT_FALSE(blocker->ActiveSelf()) << "also a stack cleared by its manager";
    EXPECT_EQ(Show("NoSuchPopup", Stack::Push), nullptr);
    EXPECT_FALSE(blocker->ActiveSelf()) << "an empty element is no popup";
}

}  // namespace
