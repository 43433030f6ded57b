#pragma once

#include <string>

#include "economy/IInAppPurchaseDescripter.h"
#include "economy/LimitedOffer.h"
#include "engine/scene/Ref.h"

namespace engine {
class GameObject;
class TextGradientPreset;
}  // namespace engine

namespace zorvik {

class FreeOfferPopup;

// A free gift the offer engine presents now and then: collected with one button, forfeited by closing
// the popup. What it gives is carried by its product and the components beside it (a currency pack).
class FreeOffer : public SpecialOffer, public IInAppPurchaseDescripter {
public:
    std::string LocalisedName() const;

    void ShowOffer(DismissedCallback dismissed, const std::string& placement) override;

    std::string GetDescription() const override;
    std::string GetDescriptionConnector() const override { return " "; }
    int GetDescriptionOrder() const override { return 0; }

    // A copy of this offer's object under the same parent, named like it, to be shown and then destroyed.
    FreeOffer* MakeDisplayCopy() const;

    // Scene data.
    engine::Ref<engine::GameObject> icon;
    std::string nameId;
    std::string descriptionId;
    engine::Ref<engine::TextGradientPreset> headingColour;
    engine::Ref<FreeOfferPopup> offerPopup;
};

}  // namespace zorvik
