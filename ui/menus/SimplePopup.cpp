/*
 * Fetches a popup built from a template, lays it out and sends it away again. A caller gets the
 * instance, which may be null, then calls Show; Dismiss raises a flag that can be polled through
 * Dismissed and hands the popup to the manager for removal.
 */
#include "ui/menus/SimplePopup.h"

#include "core/save/Constants.h"
#include "engine/reflect/Registration.h"
#include "engine/text/RichText.h"
#include "ui/menus/GenericPopup.h"
#include "ui/menus/UIPopupMananger.h"
#include "ui/widgets/StretchyBubbleBackground.h"

namespace zorvik {

namespace {
const engine::ClassRegistration<SimplePopup> registration{"SimplePopup", [](auto& c) {
    c.Method("Dismiss", static_cast<void (SimplePopup::*)()>(&SimplePopup::Dismiss))
        .Method("Dismiss", static_cast<void (SimplePopup::*)(const engine::Object*)>(&SimplePopup::Dismiss));
}};
}  // namespace

SimplePopup* SimplePopup::GetInstance(const std::string& templateName, StackOptions stackOption) {
    return UIPopupMananger::ShowPopup<SimplePopup>(templateName, stackOption);
}

SimplePopup* SimplePopup::GetInstance(StackOptions stackOption) {
    return GetInstance(Constants::Popups::GenericPopup, stackOption);
}

SimplePopup* SimplePopup::Show(bool showCancelButton) {
    // Cleared first, so an instance shown a second time does not still report its earlier
    // dismissal.
    dismissed = false;
    // The bubble takes its size before the centring below uses it.
    if (background) background->MakeBubbleFitContent();
    GenericPopup::CenterPopup(GetGameObject(), background.Get(), dismissButton.Get(), 1,
                              heading ? heading->GetGameObject() : nullptr);
    if (dismissButton) dismissButton->SetActive(showCancelButton);
    return this;
}

void SimplePopup::Dismiss() {
    dismissed = true;
    UIPopupMananger::Dismiss(this, UIPopupMananger::TransitionType::Forward);
}

void SimplePopup::Dismiss(const engine::Object* /*metaData*/) { Dismiss(); }

}  // namespace zorvik
