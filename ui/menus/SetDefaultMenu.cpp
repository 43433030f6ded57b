/*
 * Opens a starting menu once per run, guarded by a static flag that all instances share. The
 * registered reset sets the flag again when the engine's statics are reset.
 */
#include "ui/menus/SetDefaultMenu.h"

#include "engine/core/Statics.h"
#include "engine/reflect/Registration.h"
#include "ui/menus/UIMenu.h"
#include "ui/menus/UIMenuManager.h"

namespace zorvik {

bool SetDefaultMenu::useDefaultMenu = true;

namespace {
const engine::ClassRegistration<SetDefaultMenu> registration{"SetDefaultMenu"};
const engine::Statics::Registration reset{"SetDefaultMenu", [] { SetDefaultMenu::useDefaultMenu = true; }};
}  // namespace

void SetDefaultMenu::Start() {
    if (!useDefaultMenu) return;
    // Used up before the checks below, so a first component that finds no manager, or a menu
    // already active, still keeps later ones from acting.
    useDefaultMenu = false;
    UIMenuManager* manager = UIMenuManager::GetInstance();
    if (!manager) return;
    if (onlyDefaultIfNoMenuActive && manager->GetCurrentMenu()) return;
    manager->TransitionToMenu(menu.Get(), UIMenuManager::TransitionType::Forward, UIMenuManager::StackOptions::Clear,
                              UIMenuManager::TransitionOptions::TransitionBoth);
}

}  // namespace zorvik
