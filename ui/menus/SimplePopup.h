#pragma once

#include <string>

#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "ui/menus/UIMenuManager.h"

namespace engine {
class Object;
class RichText;
}  // namespace engine

namespace zorvik {

class StretchyBubbleBackground;

// A popup whose content is fixed in its template: a heading, a bubble and a dismiss button.
class SimplePopup : public engine::Behaviour {
public:
    using StackOptions = UIMenuManager::StackOptions;

    // None when the template is missing or carries no SimplePopup.
    static SimplePopup* GetInstance(const std::string& templateName, StackOptions stackOption);
    static SimplePopup* GetInstance(StackOptions stackOption);

    // Fits the bubble, centres the popup on it and shows the dismiss button when asked.
    SimplePopup* Show(bool showCancelButton);
    void Dismiss();
    void Dismiss(const engine::Object* metaData);

    bool Dismissed() const { return dismissed; }
    void Dismissed(bool value) { dismissed = value; }

    // Scene data.
    engine::Ref<engine::RichText> heading;
    engine::Ref<StretchyBubbleBackground> background;
    engine::Ref<engine::GameObject> dismissButton;
    bool editorAutoPosition = false;  // kept for scene data; there is no editor preview

private:
    bool dismissed = false;
};

}  // namespace zorvik
