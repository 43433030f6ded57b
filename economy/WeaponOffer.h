#pragma once

#include <string>

#include "economy/IInAppPurchaseDescripter.h"
#include "economy/LimitedOffer.h"
#include "engine/scene/Ref.h"
#include "engine/time/TimeSpan.h"

namespace zorvik {

class WeaponItem;
class WeaponOfferPopup;
class WeaponOfferStoreItem;

// Sells one weapon for game currency, as a rule below its regular price, in a popup that shows the
// weapon, both prices, the saving and the time left. Buying it owns the weapon at level 1 and equips it.
// Popups and store tiles work on a display copy of the offer's object named like the offer.
class WeaponOffer : public SpecialOffer, public IInAppPurchaseDescripter {
public:
    // The weapon's regular price; empty for a weapon that cannot be bought.
    std::string GetLocalizedDefaultPriceString() const override;
    bool IsOfferValid() const override;
    bool IsSimilarOfferActive() const override;
    void EndOffer() override;
    void ShowOffer(DismissedCallback dismissed, const std::string& placement) override;
    ScrollingMenuElement* GetStorePlacement() override;

    std::string GetDescription() const override;
    std::string GetDescriptionConnector() const override { return " "; }
    int GetDescriptionOrder() const override { return 0; }

    static bool HasActiveOfferForWeapon(const WeaponItem* weapon);
    static WeaponOffer* GetActiveOfferForWeapon(const WeaponItem* weapon);

    // How many times the price the weapon is worth, and the saving as a fraction. Both are 0 when
    // either side has no value in cents (no price, or a currency without a real-world value).
    float OfferValue() const;
    float OfferDiscount() const;
    bool IsDiscountOffer() const;
    std::string GetDiscountPercentText() const;
    std::string GetValueText() const;
    engine::TimeSpan GetOfferTimeLeft() const;

    // A copy of this offer's object under the same parent, named like it, to be shown and then destroyed.
    WeaponOffer* MakeDisplayCopy() const;

    // Scene data.
    engine::Ref<WeaponItem> weaponItem;
    engine::Ref<WeaponOfferStoreItem> storePlacementTemplate;
    engine::Ref<WeaponOfferPopup> offerPopup;
    bool allowLockedItem = false;

private:
    float WeaponValueInCents() const;
    float OfferPriceInCents() const;
};

}  // namespace zorvik
