#pragma once

#include <string>

#include "engine/reflect/ClassDB.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "ui/menus/UIMenu.h"
#include "ui/menus/UIMenuManager.h"

namespace zorvik {

// Publishes the popup layer's menu manager. Every popup shown is a fresh instance of its template,
// pushed with a forward transition; it is destroyed once it has transitioned off the stack.
// While a popup is up the layer's input blocker is too: behind every popup and above the menus, it
// takes the touches that no popup takes, so that none reaches the menus beneath.
class UIPopupMananger : public engine::Behaviour {
public:
    using TransitionType = UIMenuManager::TransitionType;
    using StackOptions = UIMenuManager::StackOptions;

    static UIMenuManager* GetInstance();
    static bool IsShowingPopup();
    static bool SelfTransitioning();
    static bool IsCurrentPopup(const std::string& popupName);
    // Whether the popup's object is on the popup stack, on top or covered.
    static bool IsInStack(const engine::GameObject* popupObject);

    template <class T>
    static T* ShowPopup(const std::string& popupName, StackOptions stackOption) {
        UIMenu* instance = ShowPopupMenu(popupName, stackOption, engine::ClassDB::Info<T>());
        return instance ? instance->GetGameObject()->template GetComponent<T>() : nullptr;
    }
    template <class T>
    static T* ShowPopup(const T* popup, StackOptions stackOption) {
        if (!popup) return nullptr;
        UIMenu* instance = ShowPopupMenu(popup->GetGameObject()->GetName(), stackOption, engine::ClassDB::Info<T>());
        return instance ? instance->GetGameObject()->template GetComponent<T>() : nullptr;
    }
    template <class T>
    static void Dismiss(const T* popup, TransitionType type) {
        DismissObject(popup ? popup->GetGameObject() : nullptr, type);
    }

    // The untyped halves of the above: the new popup's menu, and the dismissal of a popup's object.
    static UIMenu* ShowPopupMenu(const std::string& popupName, StackOptions stackOption);
    // The same, but a template whose root lacks a component of the required class is refused:
    // logged, nothing pushed, none given.
    static UIMenu* ShowPopupMenu(const std::string& popupName, StackOptions stackOption,
                                 const engine::ClassInfo& required);
    static void DismissObject(engine::GameObject* popupObject, TransitionType type);
    // Every popup leaves the layer at once and is ended, covered ones too: a scene change takes
    // away the screens they were shown over.
    static void ClearPopups();

    void Awake() override;
    void LateUpdate() override;

    // Scene data: a full-screen blocking element on the popup layer, behind the popups; may be none.
    engine::Ref<engine::GameObject> inputBlocker;

private:
    // Shows the blocker exactly while the layer has a popup on top.
    static void UpdateInputBlocker();
};

}  // namespace zorvik
