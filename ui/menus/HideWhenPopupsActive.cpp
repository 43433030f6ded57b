/*
 * Switches its object, children included, between the UI layer and the popup layer as the top
 * popup changes; it never deactivates the object. Start subscribes to the popup layer's menu
 * changes and applies the popup already on top, so a late start makes no difference.
 */
#include "ui/menus/HideWhenPopupsActive.h"

#include <algorithm>

#include "core/runtime/LayerManager.h"
#include "core/util/SceneObjectExtensions.h"
#include "engine/reflect/Registration.h"
#include "ui/menus/UIMenu.h"
#include "ui/menus/UIPopupMananger.h"

namespace zorvik {

namespace {
const engine::ClassRegistration<HideWhenPopupsActive> registration{"HideWhenPopupsActive"};
}

void HideWhenPopupsActive::Start() {
    UIMenuManager* layer = UIPopupMananger::GetInstance();
    if (layer) layer->onUIMenuChanged.Add(this, &HideWhenPopupsActive::PopupChanged);
    PopupChanged(layer ? layer->GetCurrentMenu() : nullptr, nullptr);
}

void HideWhenPopupsActive::OnDestroy() {
    // Fetched again instead of stored, as the popup layer may be gone by now.
    if (UIMenuManager* layer = UIPopupMananger::GetInstance())
        layer->onUIMenuChanged.Remove(this, &HideWhenPopupsActive::PopupChanged);
}

void HideWhenPopupsActive::PopupChanged(UIMenu* newPopup, UIMenu* /*oldPopup*/) {
    if (!newPopup) {
        popupLayer = false;
    } else {
        const UIMenuManager* layer = UIPopupMananger::GetInstance();
        const UIMenu* popupTemplate = layer ? layer->GetMenuTemplate(newPopup) : nullptr;
        // `exceptions` holds templates while the event brings the shown popup, so the popup is
        // first traced back to its template. One without a template counts as not listed.
        popupLayer = popupTemplate && std::any_of(exceptions.begin(), exceptions.end(),
                                                  [popupTemplate](const engine::Ref<UIMenu>& e) { return e.Get() == popupTemplate; });
    }
    SceneObjectExtensions::SetLayerRecursively(GetGameObject(), popupLayer ? LayerManager::uiPopupLayer : LayerManager::uiLayer);
}

}  // namespace zorvik
