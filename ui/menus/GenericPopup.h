#pragma once

#include <functional>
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
class UIElement;

// The game's one message window: a heading, an information text in its own bubble, two answer
// buttons or one centre button, an optional cancel button, and a loading icon when nothing can be
// answered. Each show takes a fresh instance from the popup layer.
class GenericPopup : public engine::Behaviour {
public:
    using Action = std::function<void()>;
    using StackOptions = UIMenuManager::StackOptions;

    static GenericPopup* GetInstance(StackOptions stackOption);
    // Another template that carries a GenericPopup; none when it has no such template or component.
    static GenericPopup* GetInstance(const std::string& templateName, StackOptions stackOption);

    // Texts are shown as given. One button text alone goes on the centre button with its action.
    GenericPopup* Show(const std::string& infoText, const std::string& leftButtonText, Action leftButtonAction,
                       const std::string& rightButtonText, Action rightButtonAction, bool showCancelButton,
                       const std::string& headingText);
    // The same with keys, translated first.
    GenericPopup* ShowLocalisedWithNoOptions(const std::string& infoText, bool showCancelButton,
                                             const std::string& headingText);
    GenericPopup* ShowPopupAndTranslate(const std::string& infoText);
    GenericPopup* ShowPopupAndTranslate(const std::string& infoText, bool showCancelButton);
    GenericPopup* ShowPopupAndTranslate(const std::string& infoText, const std::string& leftButtonText,
                                        Action leftButtonAction, const std::string& rightButtonText,
                                        Action rightButtonAction, bool showCancelButton);

    // Bound to the buttons: the action runs first, then the popup goes.
    void LeftPressed();
    void RightPressed();
    void CenterPressed();
    void Dismiss();
    void Dismiss(const engine::Object* metaData);

    // Lets the creator of a waiting popup see that the player already closed it.
    bool Dismissed() const { return dismissed; }
    void Dismissed(bool value) { dismissed = value; }

    // Puts the bubble's centre at (offset.x, offset.y - 0.25) by moving the popup, and the dismiss
    // button and heading at the bubble's top corners (the dismiss button on the left for a negative
    // alignment). A dismiss button that would sit off the UI camera's screen is moved onto it.
    static void CenterPopup(engine::GameObject* popup, StretchyBubbleBackground* background,
                            engine::GameObject* dismissButton, int dismissAlignment, engine::GameObject* heading);

    // Scene data.
    engine::Ref<engine::RichText> heading;
    engine::Ref<engine::RichText> info;
    engine::Ref<engine::RichText> leftText;
    engine::Ref<engine::RichText> rightText;
    engine::Ref<engine::RichText> centerText;
    engine::Ref<UIElement> leftButton;
    engine::Ref<UIElement> rightButton;
    engine::Ref<UIElement> centerButton;
    engine::Ref<StretchyBubbleBackground> textBubbleBackground;
    engine::Ref<StretchyBubbleBackground> background;
    engine::Ref<engine::GameObject> dismissButton;
    engine::Ref<engine::GameObject> loadingIcon;

    Action leftAction;
    Action rightAction;
    Action centerAction;

private:
    void Pressed(const Action& action);

    bool dismissed = false;
};

}  // namespace zorvik
