#include "ui/menus/UIPopupMananger.h"

#include <algorithm>
#include <vector>

#include "engine/core/Statics.h"
#include "engine/io/Log.h"
#include "engine/reflect/Registration.h"

namespace zorvik {

namespace {
engine::Ref<UIMenuManager> popupMananger;

const engine::Statics::Registration reset{"UIPopupMananger", [] { popupMananger.Reset(); }};
const engine::ClassRegistration<UIPopupMananger> registration{"UIPopupMananger", [](auto& c) {
    c.Field("inputBlocker", &UIPopupMananger::inputBlocker);
}};

// Popup instances are made on demand, so one that leaves the stack is ended with it: at once when
// it was already hidden, after its Off transition when it was on top.
void DestroyPopup(UIMenu* popup, bool wasTop, float delay) {
    if (!popup) return;
    if (wasTop) engine::Object::Destroy(popup->GetGameObject(), delay, true);
    else engine::Object::DestroyImmediate(popup->GetGameObject());
}
}  // namespace

UIMenuManager* UIPopupMananger::GetInstance() { return popupMananger.Get(); }

bool UIPopupMananger::IsShowingPopup() {
    const UIMenuManager* layer = GetInstance();
    if (!layer) return false;
    return layer->GetCurrentMenu() != nullptr || layer->SelfTransitioning();
}

bool UIPopupMananger::SelfTransitioning() {
    const UIMenuManager* layer = GetInstance();
    return layer && layer->SelfTransitioning();
}

bool UIPopupMananger::IsCurrentPopup(const std::string& popupName) {
    const UIMenuManager* layer = GetInstance();
    const UIMenu* current = layer ? layer->GetCurrentMenu() : nullptr;
    return current && current->GetGameObject()->GetName() == popupName;
}

bool UIPopupMananger::IsInStack(const engine::GameObject* popupObject) {
    const UIMenuManager* layer = GetInstance();
    if (!layer || !popupObject) return false;
    const std::vector<engine::Ref<UIMenu>>& stack = layer->MenuStack();
    return std::any_of(stack.begin(), stack.end(),
                       [popupObject](const engine::Ref<UIMenu>& e) { return e && e->GetGameObject() == popupObject; });
}

UIMenu* UIPopupMananger::ShowPopupMenu(const std::string& popupName, StackOptions stackOption) {
    UIMenuManager* layer = GetInstance();
    if (!layer) return nullptr;
    UIMenu* instance = layer->InstanceMenu(layer->GetMenuTemplate(popupName));

    std::vector<engine::Ref<UIMenu>> leaving;
    const std::vector<engine::Ref<UIMenu>>& stack = layer->MenuStack();
    if (!stack.empty() && stackOption == StackOptions::Pop) leaving.push_back(stack.back());
    if (stackOption == StackOptions::Clear) leaving = stack;
    const engine::Ref<UIMenu> top = stack.empty() ? engine::Ref<UIMenu>() : stack.back();

    const float time = layer->TransitionToMenu(instance, TransitionType::Forward, stackOption,
                                               UIMenuManager::TransitionOptions::TransitionBoth);
    for (const engine::Ref<UIMenu>& popup : leaving) DestroyPopup(popup.Get(), popup == top, time);
    UpdateInputBlocker();
    return instance;
}

UIMenu* UIPopupMananger::ShowPopupMenu(const std::string& popupName, StackOptions stackOption,
                                      const engine::ClassInfo& required) {
    UIMenuManager* layer = GetInstance();
    if (!layer) return nullptr;
    // An unknown name still runs the change without a menu, as the untyped show does.
    const UIMenu* menuTemplate = layer->GetMenuTemplate(popupName);
    if (!menuTemplate) return ShowPopupMenu(popupName, stackOption);
    bool carries = false;
    for (const engine::Component* component : menuTemplate->GetGameObject()->GetComponents<engine::Component>())
        carries = carries || (required.isInstance && required.isInstance(component));
    if (!carries) {
        engine::Log::Error("UIPopupMananger: the popup template \"" + popupName + "\" has no " + required.name +
                           " component; nothing shown.");
        return nullptr;
    }
    return ShowPopupMenu(popupName, stackOption);
}

void UIPopupMananger::DismissObject(engine::GameObject* popupObject, TransitionType type) {
    UIMenuManager* layer = GetInstance();
    if (!popupObject || !layer) return;
    UIMenu* popup = popupObject->GetComponent<UIMenu>();
    const UIMenu* current = layer->GetCurrentMenu();
    if (current && current->GetGameObject() == popupObject) {
        const float time = layer->PopTransitionMenu(type, 1);
        if (time > 0.0f) engine::Object::Destroy(popupObject, time, true);
        else engine::Object::DestroyImmediate(popupObject);
        UpdateInputBlocker();
        return;
    }
    layer->RemoveFromMenuStack(popup);
    engine::Object::DestroyImmediate(popupObject);
}

void UIPopupMananger::ClearPopups() {
    UIMenuManager* layer = GetInstance();
    if (!layer || (!layer->GetCurrentMenu() && layer->MenuStack().size() <= 1)) return;
    const std::vector<engine::Ref<UIMenu>> leaving = layer->MenuStack();
    // Back to the layer's start: an empty element on top, the top popup hidden at once, the change
    // told to the popup listeners.
    layer->TransitionToMenu(static_cast<UIMenu*>(nullptr), TransitionType::Forward, StackOptions::Clear,
                            UIMenuManager::TransitionOptions::BothInstant);
    for (const engine::Ref<UIMenu>& popup : leaving)
        if (popup) engine::Object::Destroy(popup->GetGameObject());
    UpdateInputBlocker();
}

void UIPopupMananger::Awake() {
    popupMananger = GetComponent<UIMenuManager>();
    UpdateInputBlocker();
}

// The stack also changes past Show and Dismiss (a cleared layer, a menu popped by its manager).
void UIPopupMananger::LateUpdate() { UpdateInputBlocker(); }

void UIPopupMananger::UpdateInputBlocker() {
    UIMenuManager* layer = GetInstance();
    const UIPopupMananger* self = layer ? layer->GetComponent<UIPopupMananger>() : nullptr;
    engine::GameObject* blocker = self ? self->inputBlocker.Get() : nullptr;
    if (!blocker) return;
    const bool up = layer->GetCurrentMenu() != nullptr;
    if (blocker->ActiveSelf() != up) blocker->SetActive(up);
}

}  // namespace zorvik
