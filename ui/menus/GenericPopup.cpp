/*
 * Fills, lays out and closes a message popup. GetInstance asks the popup layer for one, and a show
 * method then sets it up; the translating ones all end in Show. Show sets the texts first, then
 * fits the bubbles, then places the popup, because each step measures what the one before it left.
 * A button press goes through Pressed, which runs the stored action and then dismisses the popup.
 * CenterPopup is static and works on the objects it is given, so it needs no GenericPopup.
 */
#include "ui/menus/GenericPopup.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "core/save/Constants.h"
#include "engine/io/Log.h"
#include "engine/math/Bounds.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Collider.h"
#include "engine/reflect/Registration.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Transform.h"
#include "engine/text/RichText.h"
#include "ui/input/UIElement.h"
#include "ui/localisation/LocalisationManager.h"
#include "ui/menus/UIPopupMananger.h"
#include "ui/widgets/StretchyBubbleBackground.h"

namespace zorvik {

namespace {

const engine::ClassRegistration<GenericPopup> registration{"GenericPopup", [](auto& c) {
    // Dismiss is overloaded, so each cast picks the overload to register.
    c.Method("LeftPressed", &GenericPopup::LeftPressed)
        .Method("RightPressed", &GenericPopup::RightPressed)
        .Method("CenterPressed", &GenericPopup::CenterPressed)
        .Method("Dismiss", static_cast<void (GenericPopup::*)()>(&GenericPopup::Dismiss))
        .Method("Dismiss", static_cast<void (GenericPopup::*)(const engine::Object*)>(&GenericPopup::Dismiss));
}};

// Both overloads and SetLabel skip null, so a template may leave out parts it does not use.
void SetShown(engine::Component* component, bool shown) {
    if (component) component->GetGameObject()->SetActive(shown);
}

void SetShown(engine::GameObject* object, bool shown) {
    if (object) object->SetActive(shown);
}

void SetLabel(engine::RichText* label, const std::string& text) {
    if (label) label->SetText(text);
}

std::string Localised(const std::string& key) { return LocalisationManager::GetLocalisedString(key); }

// The drawn bubble's world box, taken from the renderer next to its mesh.
bool BubbleBounds(StretchyBubbleBackground& background, engine::Bounds& bounds) {
    // On failure `bounds` stays as it was, so callers must check the result before reading it.
    const engine::MeshFilter* holder = background.GetMeshFilter();
    const engine::Renderer* renderer = holder ? holder->GetComponent<engine::Renderer>() : nullptr;
    if (!renderer) return false;
    bounds = renderer->GetBounds();
    return true;
}

// The gap kept between a moved button and the screen's edge, in viewport units; it also covers the
// button's near face, which looks a little larger than its middle.
constexpr float kScreenEdgeGap = 0.02f;

// A bubble wider or taller than the screen would put the button at its corner off screen, out of
// reach of any finger: it slides back in at its own depth, its collider whole inside when it fits.
void KeepOnScreen(engine::GameObject& button) {
    const engine::Camera* camera = UIMenuManager::UICamera();
    if (!camera) return;
    engine::Transform* transform = button.GetTransform();
    // The work is done in viewport space, where 0 to 1 spans the screen on each axis and z is the
    // depth, which is kept for the way back.
    const engine::Vector3 at = transform->GetPosition();
    const engine::Vector3 v = camera->WorldToViewportPoint(at);
    // At or behind a perspective camera the projected x and y mean nothing to clamp. An
    // orthographic projection does not divide by depth, so it has no such limit.
    if (!camera->orthographic && v.z <= 0.0f) return;
    float marginX = kScreenEdgeGap;
    float marginY = kScreenEdgeGap;
    if (const engine::Collider* collider = button.GetComponent<engine::Collider>()) {
        // Half the collider's size, measured at the button's depth.
        const engine::Vector3 half = (collider->BoundsMax() - collider->BoundsMin()) * 0.5f;
        const engine::Transform* view = camera->GetTransform();
        // Stepping along the camera's own right and up axes makes the projected distance the
        // button's half width and half height on screen, however the camera is turned.
        const engine::Vector3 corner = camera->WorldToViewportPoint(at + view->Right() * half.x + view->Up() * half.y);
        marginX += std::abs(corner.x - v.x);
        marginY += std::abs(corner.y - v.y);
    }
    // A half width of 0.08 gives a margin of 0.10, so x stays within 0.10 to 0.90 and a button at
    // 1.05 moves to 0.90. With a margin above 0.5 both limits become 0.5: the button is centred,
    // and the lower limit never passes the upper one, which std::clamp requires.
    const float x = std::clamp(v.x, std::min(marginX, 0.5f), std::max(1.0f - marginX, 0.5f));
    const float y = std::clamp(v.y, std::min(marginY, 0.5f), std::max(1.0f - marginY, 0.5f));
    // clamp returns a value within the limits unchanged, so the exact comparison holds, and a
    // button already inside is not nudged by rounding on the way through viewport space.
    if (x == v.x && y == v.y) return;
    transform->SetPosition(camera->ViewportToWorldPoint({x, y, v.z}));
}

}  // namespace

GenericPopup* GenericPopup::GetInstance(StackOptions stackOption) {
    return GetInstance(Constants::Popups::GenericPopup, stackOption);
}

GenericPopup* GenericPopup::GetInstance(const std::string& templateName, StackOptions stackOption) {
    return UIPopupMananger::ShowPopup<GenericPopup>(templateName, stackOption);
}

GenericPopup* GenericPopup::Show(const std::string& infoText, const std::string& leftButtonText,
                                 Action leftButtonAction, const std::string& rightButtonText,
                                 Action rightButtonAction, bool showCancelButton, const std::string& headingText) {
    // Clears the mark of an earlier dismissal, so that Dismissed() speaks of this showing.
    dismissed = false;

    const bool hasInfo = !infoText.empty();
    SetShown(textBubbleBackground.Get(), hasInfo);
    SetShown(info.Get(), hasInfo);
    if (hasInfo && info) {
        info->SetText(infoText);
        info->ForceMeshUpdate();  // the bubble measures it this frame
    }

    SetShown(heading.Get(), !headingText.empty());
    if (!headingText.empty()) SetLabel(heading.Get(), headingText);

    // Must follow the text and its mesh update, or the bubble would be fitted to the old content.
    if (textBubbleBackground) textBubbleBackground->MakeBubbleFitContent();

    const bool hasLeft = !leftButtonText.empty();
    const bool hasRight = !rightButtonText.empty();
    SetShown(leftButton.Get(), hasLeft && hasRight);
    SetShown(rightButton.Get(), hasLeft && hasRight);
    // True when exactly one text is given. With left empty and right "OK", both side buttons hide
    // and the centre one shows "OK" with the right action; with two texts only the side buttons
    // show, and with none no answer button does.
    SetShown(centerButton.Get(), hasLeft != hasRight);
    if (hasLeft && hasRight) {
        SetLabel(leftText.Get(), leftButtonText);
        leftAction = std::move(leftButtonAction);
        SetLabel(rightText.Get(), rightButtonText);
        rightAction = std::move(rightButtonAction);
    } else if (hasRight) {
        SetLabel(centerText.Get(), rightButtonText);
        centerAction = std::move(rightButtonAction);
    } else if (hasLeft) {
        SetLabel(centerText.Get(), leftButtonText);
        centerAction = std::move(leftButtonAction);
    }

    // With no answer and no cancel button the player has no button to close the popup, so it
    // counts as waiting. If it has an information text, the icon appears together with the
    // background bubble.
    const bool loading = !hasLeft && !hasRight && !showCancelButton;
    SetShown(loadingIcon.Get(), loading);

    // A bare waiting indicator has no bubble.
    SetShown(background.Get(), !(loading && !hasInfo));
    if (background) background->MakeBubbleFitContent();

    // Comes after the last bubble fit, since the position is worked out from the bubble's drawn
    // size. Alignment 1 puts the dismiss button at the right corner.
    CenterPopup(GetGameObject(), background.Get(), dismissButton.Get(), 1,
                heading ? heading->GetGameObject() : nullptr);
    SetShown(dismissButton.Get(), showCancelButton);
    return this;
}

GenericPopup* GenericPopup::ShowLocalisedWithNoOptions(const std::string& infoText, bool showCancelButton,
                                                       const std::string& headingText) {
    return Show(Localised(infoText), "", nullptr, "", nullptr, showCancelButton, Localised(headingText));
}

GenericPopup* GenericPopup::ShowPopupAndTranslate(const std::string& infoText) {
    return ShowPopupAndTranslate(infoText, "", nullptr, "", nullptr, false);
}

GenericPopup* GenericPopup::ShowPopupAndTranslate(const std::string& infoText, bool showCancelButton) {
    return ShowPopupAndTranslate(infoText, "", nullptr, "", nullptr, showCancelButton);
}

GenericPopup* GenericPopup::ShowPopupAndTranslate(const std::string& infoText, const std::string& leftButtonText,
                                                  Action leftButtonAction, const std::string& rightButtonText,
                                                  Action rightButtonAction, bool showCancelButton) {
    // Show decides on the translated texts, so a key whose translation is empty gives no button.
    return Show(Localised(infoText), Localised(leftButtonText), std::move(leftButtonAction),
                Localised(rightButtonText), std::move(rightButtonAction), showCancelButton, "");
}

void GenericPopup::LeftPressed() { Pressed(leftAction); }
void GenericPopup::RightPressed() { Pressed(rightAction); }
void GenericPopup::CenterPressed() { Pressed(centerAction); }

// The action may show this popup again or take it away itself, so it runs from a copy and the
// dismissal only follows while the popup is still there.
void GenericPopup::Pressed(const Action& action) {
    const engine::Ref<GenericPopup> self(this);
    if (action) {
        // `action` refers to a member such as leftAction, which a Show call inside the action
        // would overwrite. Without the copy, the function object would be replaced while it is
        // still running.
        const Action run = action;
        run();
    }
    if (self) Dismiss();
}

void GenericPopup::Dismiss() {
    // Set before the layer is called, so code that runs during the dismissal already sees it, and
    // no member is touched afterwards.
    dismissed = true;
    UIPopupMananger::Dismiss(this, UIPopupMananger::TransitionType::Forward);
}

// Lets the popup be dismissed through a binding that passes an object; the object is ignored.
void GenericPopup::Dismiss(const engine::Object* /*metaData*/) { Dismiss(); }

void GenericPopup::CenterPopup(engine::GameObject* popup, StretchyBubbleBackground* background,
                               engine::GameObject* dismissButton, int dismissAlignment, engine::GameObject* heading) {
    if (!popup || !background) return;
    engine::Bounds bubble;
    if (!BubbleBounds(*background, bubble)) {
        engine::Log::Warning("GenericPopup.CenterPopup: \"" + popup->GetName() + "\" has no bubble renderer to centre on");
        return;
    }

    engine::Transform* popupTransform = popup->GetTransform();
    const engine::Vector3 p = popupTransform->GetPosition();
    const engine::Vector3 o = background->offset;
    // Subtracting the centre moves the bubble, not the popup's pivot, to the target. With the
    // popup at (2, 1), the bubble's centre at (2.5, 1.5) and no offset, the popup goes to (-0.5,
    // -0.75), which brings the bubble's centre to (0, -0.25). Depth is kept.
    popupTransform->SetPosition({p.x - bubble.center.x + o.x, p.y - bubble.center.y + o.y - 0.25f, p.z});

    // Moving the popup moved the bubble: measure again for each corner.
    if (dismissButton && BubbleBounds(*background, bubble)) {
        const engine::Vector3 max = bubble.Max();
        // -max.x is the bubble's left edge when the bubble is centred on x = 0, as it is with an
        // offset.x of 0.
        dismissButton->GetTransform()->SetPosition({dismissAlignment < 0 ? -max.x : max.x, max.y, bubble.Min().z});
        KeepOnScreen(*dismissButton);
    }
    if (heading && BubbleBounds(*background, bubble)) {
        const engine::Vector3 max = bubble.Max();
        // Set 0.75 in from the mirrored right edge and 0.1 below the top: with max.x at 3 the
        // heading's x is -2.25.
        heading->GetTransform()->SetPosition({0.75f - max.x, max.y - 0.1f, bubble.Min().z});
    }
}

}  // namespace zorvik
