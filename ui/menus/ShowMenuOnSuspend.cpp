/*
 * Brings up a chosen menu on top of the current ones when the application is paused.
 */
#include "ui/menus/ShowMenuOnSuspend.h"

#include "engine/reflect/Registration.h"
#include "engine/scene/GameObject.h"
#include "ui/menus/UIMenu.h"
#include "ui/menus/UIMenuManager.h"

namespace zorvik {

namespace {
const engine::ClassRegistration<ShowMenuOnSuspend> registration{"ShowMenuOnSuspend"};
}  // namespace

void ShowMenuOnSuspend::OnApplicationPause(bool paused) {
    // The callback also reports resuming, with `paused` false, which is ignored here.
    if (!paused || !menu) return;
    if (UIMenuManager* manager = UIMenuManager::GetInstance())
        manager->ShowMenu(menu->GetGameObject()->GetName(), UIMenuManager::StackOptions::Push);
}

}  // namespace zorvik
