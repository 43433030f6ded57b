#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/time/TimeSpan.h"

namespace engine {
class Material;
}  // namespace engine

namespace zorvik {

class InAppPurchase;
class ScrollingMenuElement;
class WeaponUIMount;

enum class SpecialOfferType : int { LimitedTime = 0, Instant = 1 };

// An offer on a scene object of its own, named by it, that sells the product beside it. Subclasses
// present and deliver themselves through the virtuals; the offer registry (SpecialOfferManager)
// decides what is live, and every presentation goes through it.
class SpecialOffer : public engine::Behaviour {
public:
    using DismissedCallback = std::function<void()>;

    static constexpr const char* shownIdPrefix = "OFFER_SHOWN_";

    // The object's name. Setting it renames the object and the product.
    std::string OfferId() const;
    void OfferId(const std::string& offerId);
    // The unlock flag that marks a one-time offer as shown.
    std::string ShownId() const;
    engine::TimeSpan Duration() const;

    // The regular price text; the product's own here.
    virtual std::string GetLocalizedDefaultPriceString() const;
    // An invalid offer is never presented and leaves the live list.
    virtual bool IsOfferValid() const { return true; }
    // True keeps the offer engine from picking the offer.
    virtual bool IsSimilarOfferActive() const { return false; }
    // Runs whenever the offer is ended.
    virtual void EndOffer() {}
    // Reports the presentation and marks a one-time offer as shown; subclasses then open their popup,
    // which calls `dismissed` when it closes.
    virtual void ShowOffer(DismissedCallback dismissed, const std::string& placement);
    // The offer's store tile; none here.
    virtual ScrollingMenuElement* GetStorePlacement() { return nullptr; }
    // Delivers what was bought or collected; `uiMount` shows the offer in its popup.
    virtual void OnOfferSuccess(WeaponUIMount* /*uiMount*/) {}

    std::string GetLocalizedPriceString() const;
    // The product's currency look for a game-currency price, else the default.
    engine::Material* GetPriceMaterial(engine::Material* defaultMaterial) const;
    engine::Material* GetPriceOnTopMaterial(engine::Material* defaultMaterial) const;
    // From the offer registry: negative once a live offer has expired, zero for one that is not live.
    engine::TimeSpan GetTimeRemainging() const;
    void MarkAsShown() const;
    bool HasBeenShown() const;
    // Called by the offer's popup once the product was bought or the gift collected.
    void OfferSuccessful(const std::string& placement, WeaponUIMount* uiMount);
    // Called by the offer's popup when it closes: an expired offer ends, a live one with time left stays.
    void OnDismiss();

    // Scene data.
    SpecialOfferType offerType = SpecialOfferType::LimitedTime;
    bool canRepeat = false;
    int32_t offerDurationHours = 24;
    bool logAnalyticsAsSpecialOffer = true;
    bool logAnalyticsAsFreeOffer = false;
    engine::Ref<InAppPurchase> inAppPurchase;
};

}  // namespace zorvik
