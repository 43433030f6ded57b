/*
 * Listens to the menu manager's background changes and switches the given cameras when the
 * background enters or leaves the listed menus. Start subscribes and OnDestroy unsubscribes;
 * without a manager neither happens and the cameras stay untouched.
 */
#include "core/runtime/DisableCameraWhenMenuActive.h"

#include <algorithm>

#include "engine/io/Log.h"
#include "engine/reflect/Registration.h"
#include "engine/render/Camera.h"
#include "ui/menus/UIMenu.h"
#include "ui/menus/UIMenuManager.h"

namespace zorvik {

namespace {
const engine::ClassRegistration<DisableCameraWhenMenuActive> registration{"DisableCameraWhenMenuActive"};
}

void DisableCameraWhenMenuActive::Start() {
    UIMenuManager* manager = UIMenuManager::GetInstance();
    if (!manager) {
        engine::Log::Warning("DisableCameraWhenMenuActive: no main menu manager; " + GetGameObject()->GetName() +
                                 " leaves its cameras alone.",
                             GetGameObject());
        return;
    }
    menuManager = manager;
    manager->onUIBackgroundChanged.Add(this, &DisableCameraWhenMenuActive::MenuBackgroundChanged);
    // The event passes live instances, so the templates must be swapped first or the pointer
    // comparison would not match.
    for (engine::Ref<UIMenu>& menu : disableCameraMenus) menu = manager->GetUIMenuInstance(menu.Get());
}

void DisableCameraWhenMenuActive::OnDestroy() {
    if (menuManager) menuManager->onUIBackgroundChanged.Remove(this, &DisableCameraWhenMenuActive::MenuBackgroundChanged);
}

void DisableCameraWhenMenuActive::MenuBackgroundChanged(UIMenu* newMenu, UIMenu* /*oldMenu*/) {
    // A null menu, meaning no background, counts as not listed and so brings the cameras back.
    const bool listed = newMenu && std::any_of(disableCameraMenus.begin(), disableCameraMenus.end(),
                                               [newMenu](const engine::Ref<UIMenu>& menu) { return menu.Get() == newMenu; });
    // Nothing to do when the cameras are already in the wanted state. Going from one listed menu
    // to another gives listed = true and camerasEnabled = false, so this returns and the cameras
    // stay off.
    if (listed == !camerasEnabled) return;
    camerasEnabled = !listed;
    for (const engine::Ref<engine::Camera>& camera : camerasToDisable)
        if (camera) camera->SetEnabled(camerasEnabled);
}

}  // namespace zorvik
