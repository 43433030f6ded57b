/*
 * Answers the back action by asking before it quits or by going to the main menu, each only when
 * no popup is showing, while Quit leaves at once without asking.
 */
#include "core/startup/AndroidExitGame.h"

#include "engine/io/Application.h"
#include "engine/io/Log.h"
#include "engine/reflect/Registration.h"
#include "ui/menus/GenericPopup.h"
#include "ui/menus/UIFlowController.h"
#include "ui/menus/UIPopupMananger.h"

namespace zorvik {

namespace {
// Makes the three methods known to the engine by name, so renaming one in C++ means keeping its
// string or changing whatever refers to it.
const engine::ClassRegistration<AndroidExitGame> registration{"AndroidExitGame", [](auto& c) {
    c.Method("QuitApp", &AndroidExitGame::QuitApp)
        .Method("MainMenu", &AndroidExitGame::MainMenu)
        .Method("Quit", &AndroidExitGame::Quit);
}};
}  // namespace

void AndroidExitGame::QuitApp() {
    if (UIPopupMananger::IsShowingPopup()) return;
    GenericPopup* popup = GenericPopup::GetInstance(UIMenuManager::StackOptions::Pop);
    if (!popup) {
        // Without a popup there is no way to ask, so the game stays open and only a warning is
        // logged.
        engine::Log::Warning("AndroidExitGame: no popup to ask before quitting.", GetGameObject());
        return;
    }
    // The answer quits even when this object went with a scene change in the meantime.
    popup->ShowPopupAndTranslate("ID_EXIT_GAME_POPUP", "ID_NO", nullptr, "ID_EXIT", [] { engine::Application::Quit(); },
                                 false);
}

void AndroidExitGame::MainMenu() {
    if (UIPopupMananger::IsShowingPopup()) return;
    UIFlowController::ShowMainMenu();
}

void AndroidExitGame::Quit() { engine::Application::Quit(); }

}  // namespace zorvik
