/*
 * Presents a gift by cloning its object and handing the clone to FreeOfferPopup, so the original
 * stays in place for later showings. The popup owns the clone once it opens and destroys it on
 * closing; if no popup opens, ShowOffer destroys it. Either way the caller's callback is run, by
 * the popup or by ShowOffer itself.
 */
#include "economy/FreeOffer.h"

#include "economy/FreeOfferPopup.h"
#include "economy/InAppPurchase.h"
#include "engine/reflect/Registration.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Transform.h"
#include "engine/text/TextGradientPreset.h"
#include "ui/localisation/LocalisationManager.h"

namespace zorvik {

namespace {
const engine::ClassRegistration<FreeOffer> registration{"FreeOffer", [](auto& c) {
    c.Field("icon", &FreeOffer::icon)
        .Field("nameId", &FreeOffer::nameId)
        .Field("descriptionId", &FreeOffer::descriptionId)
        .Field("headingColour", &FreeOffer::headingColour)
        .Field("offerPopup", &FreeOffer::offerPopup);
}};
}  // namespace

std::string FreeOffer::LocalisedName() const { return LocalisationManager::GetLocalisedString(nameId); }

std::string FreeOffer::GetDescription() const { return LocalisationManager::GetLocalisedString(descriptionId); }

void FreeOffer::ShowOffer(DismissedCallback dismissed, const std::string& placement) {
    // The base gets an empty callback, which leaves the caller's one to this method and the popup.
    SpecialOffer::ShowOffer({}, placement);
    FreeOffer* copy = MakeDisplayCopy();
    if (!copy) {
        if (dismissed) dismissed();
        return;
    }
    // What is registered is this original, not the copy, which goes when the popup closes.
    if (InAppPurchase* product = copy->inAppPurchase.Get()) product->AddDescripter(this);
    // The callback is passed as a copy because it is still needed below when Show returns null.
    if (!FreeOfferPopup::Show(copy, dismissed, placement)) {
        // Nothing to show it in: the copy goes and the caller is not left waiting.
        engine::Object::Destroy(copy->GetGameObject());
        if (dismissed) dismissed();
    }
}

FreeOffer* FreeOffer::MakeDisplayCopy() const {
    const engine::GameObject* original = GetGameObject();
    if (!original) return nullptr;
    engine::GameObject* copy = engine::Instantiate(original, original->GetTransform()->GetParent());
    if (!copy) return nullptr;
    copy->SetName(original->GetName());
    return copy->GetComponent<FreeOffer>();
}

}  // namespace zorvik
