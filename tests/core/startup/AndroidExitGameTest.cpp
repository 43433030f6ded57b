/*
 * Exercises the back action's two ways out, quitting the app and going to the main menu, against a
 * real popup layer. The fixture builds a small popup template, a popup manager that uses it and a
 * loading controller, then adds the component under test. Quitting goes through a question popup
 * whose right button carries the quit, while the main menu road starts a load unless a popup is
 * showing.
 */
#include "core/startup/AndroidExitGame.h"

#include "core/startup/LoadingController.h"
#include "engine/io/Application.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Templates.h"
#include "support/EngineTest.h"
#include "ui/UiScene.h"
#include "ui/menus/GenericPopup.h"
#include "ui/menus/UIPopupMananger.h"

namespace {

using zorvik::AndroidExitGame;
using zorvik::GenericPopup;
using zorvik::LoadingController;
using zorvik::UIPopupMananger;

class AndroidExitGameTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        ui_scene::MakeFrameServices();
        // The template has to exist before the popup layer, whose template list refers to it.
        engine::GameObject* generic = engine::Templates::Build("GenericPopup", [](engine::GameObject& root) {
            ui_scene::AddMenu(&root, 0.2f, 0.2f);
            auto* popup = root.AddComponent<GenericPopup>();
            engine::GameObject* dismiss = engine::GameObject::Create("DismissButton");
            dismiss->GetTransform()->SetParent(root.GetTransform(), false);
            popup->dismissButton = dismiss;
        });
        ui_scene::MakeManager("PopupLayer", [&](engine::GameObject& go, zorvik::UIMenuManager& m) {
            m.mainUIMenuManager = false;
            m.preInstanceMenus = false;
            m.menuTransform = go.GetTransform();
            m.menusTemplates.emplace_back(generic);
            go.AddComponent<UIPopupMananger>();
        });
        engine::GameObject::Create("LoadingController")->AddComponent<LoadingController>();
        back = engine::GameObject::Create("Back")->AddComponent<AndroidExitGame>();
        // One frame lets the new objects start up before a test calls into them.
        RunFrame();
    }

    // Returns null when no menu is on the popup stack, so callers assert on the result before they
    // use it.
    static GenericPopup* CurrentPopup() {
        const zorvik::UIMenu* menu = UIPopupMananger::GetInstance()->GetCurrentMenu();
        return menu ? menu->GetGameObject()->GetComponent<GenericPopup>() : nullptr;
    }

    AndroidExitGame* back = nullptr;
};

TEST_F(AndroidExitGameTest, QuitAppAsksFirstAndOnlyTheExitAnswerQuits) {
    back->QuitApp();
    GenericPopup* popup = CurrentPopup();
    ASSERT_NE(popup, nullptr);
    EXPECT_FALSE(popup->dismissButton->ActiveSelf()) << "the question has no cancel button";
    // An empty left action means that answering no has nothing to run.
    EXPECT_FALSE(popup->leftAction) << "no keeps the game running";
    ASSERT_TRUE(popup->rightAction);
    EXPECT_FALSE(engine::Application::IsQuitRequested());

    // The object that asked may be gone by the time the player answers.
    engine::Object::DestroyImmediate(back->GetGameObject());
    // The quit action must not reach back into the destroyed component; it has to work from the
    // popup alone.
    popup->RightPressed();
    EXPECT_TRUE(engine::Application::IsQuitRequested());
}

TEST_F(AndroidExitGameTest, MainMenuLoadsTheMenusUnlessAPopupIsUp) {
    back->QuitApp();
    GenericPopup* asked = CurrentPopup();
    ASSERT_NE(asked, nullptr);
    // A popup on screen: the back action neither asks again nor leaves.
    back->QuitApp();
    EXPECT_EQ(CurrentPopup(), asked);
    // The same popup and a stack of one show that the second request did not push another
    // question.
    EXPECT_EQ(UIPopupMananger::GetInstance()->MenuStack().size(), 1u);
    back->MainMenu();
    EXPECT_FALSE(LoadingController::IsLoading());

    asked->Dismiss();
    // A dismissed popup takes some frames to go, and until then it would still block the main menu
    // road.
    RunFrames(30);
    ASSERT_FALSE(UIPopupMananger::IsShowingPopup());
    back->MainMenu();
    EXPECT_TRUE(LoadingController::IsLoading());
}

}  // namespace
