/*
 * Grants an amount of one currency once its product is bought or a rewarded video has been
 * watched. Awake ties the pack to the product on the same object; a paid request goes out through
 * BillingManager and comes back as the product's onPurchased event, while a video request comes
 * back through one of three ad handlers. Both routes meet in OnPurchase, which hands the amount to
 * VirtualCurrencyManager. The amount texts are formatted by that manager as well, from
 * dynamicQuantity or from a value the caller passes.
 */
#include "economy/VirtualCurrencyPurchase.h"

#include <cstdlib>
#include <utility>

#include "audiofx/SoundEffectDefinition.h"
#include "audiofx/SoundEffectManager.h"
#include "economy/AdManager.h"
#include "economy/BillingManager.h"
#include "economy/InAppPurchase.h"
#include "economy/ShopItem.h"
#include "economy/VirtualCurrencyManager.h"
#include "engine/io/Log.h"
#include "engine/reflect/Registration.h"
#include "ui/localisation/LocalisationManager.h"

namespace zorvik {

namespace {
const engine::ClassRegistration<VirtualCurrencyPurchase> registration{"VirtualCurrencyPurchase", [](auto& c) {
    c.Field("quantity", &VirtualCurrencyPurchase::quantity)
        .Count(1000000)
        .Field("includeInOfferPopup", &VirtualCurrencyPurchase::includeInOfferPopup);
}};
using Source = VirtualCurrencyManager::VirutalCurrencySourceType;
}  // namespace

// dynamicQuantity is set before the product gets its descripter, because GetDescription prints it.
// A pack without a product stays out of the offer lists, and InitiatePurchase answers it with
// unknownProductError.
void VirtualCurrencyPurchase::Awake() {
    dynamicQuantity = quantity;
    inAppPurchase = GetComponent<InAppPurchase>();
    InAppPurchase* product = inAppPurchase.Get();
    if (!product) {
        engine::Log::Error("Currency pack without a product on its object: " + GetGameObject()->GetName(), this);
        return;
    }
    product->AddDescripter(this);
    product->onPurchased.Add(this, &VirtualCurrencyPurchase::OnPurchase);
    if (includeInOfferPopup) VirtualCurrencyManager::AddVirtualCurrencyPurchase(this);
}

// Awake gave the product this pointer twice, as descripter and as listener, so both are withdrawn
// here; otherwise the product would call into a dead pack. If the product went first, the handle
// is empty and there is nothing to undo.
void VirtualCurrencyPurchase::OnDestroy() {
    // The pack lists hold handles and drop it themselves.
    if (InAppPurchase* product = inAppPurchase.Get()) {
        product->RemoveDescripter(this);
        product->onPurchased.Remove(this, &VirtualCurrencyPurchase::OnPurchase);
    }
}

void VirtualCurrencyPurchase::InitiatePurchase(Callback callback, int shortfallValue,
                                               const std::string& overridePlacement) {
    InAppPurchase* product = inAppPurchase.Get();
    if (!product) {
        engine::Log::Error("Currency pack without a product cannot be bought", this);
        if (callback) callback(false, BillingManager::unknownProductError);
        return;
    }
    // The paid route grants nothing here: OnPurchase runs when the product raises onPurchased. The
    // shortfall and the placement matter only to videos.
    if (!isAdReward) {
        BillingManager::InitiateInAppPurchase(product, std::move(callback), {}, 0);
        return;
    }
    // A second tap while its video (or the wait for it) is up starts nothing. A request the ad
    // manager dropped without an answer leaves the flag set, so it only counts while an ad shows.
    if (adOpen && AdManager::ShowingAd()) return;
    // Flag, shortfall and callback are stored before the video is requested, so a handler called
    // straight from ShowRewardedVideo already finds them.
    adOpen = true;
    shortfall = shortfallValue;
    adCallback = std::move(callback);
    // The ad manager gets handlers that hold a handle instead of a raw pointer. If the pack is
    // destroyed while its video is up, the handle resolves to null and the handler does nothing.
    const engine::Ref<VirtualCurrencyPurchase> self{this};
    auto forward = [self](void (VirtualCurrencyPurchase::*handler)()) {
        return [self, handler] {
            if (VirtualCurrencyPurchase* pack = self.Get()) (pack->*handler)();
        };
    };
    AdManager::ShowRewardedVideo(overridePlacement.empty() ? product->id : overridePlacement,
                                 forward(&VirtualCurrencyPurchase::AdComplete),
                                 forward(&VirtualCurrencyPurchase::AdCanceled),
                                 forward(&VirtualCurrencyPurchase::AdError));
}

// Flag and callback are cleared before the caller runs what it took. A callback that starts the
// next video on this pack therefore finds it free, and the new callback is not wiped afterwards.
VirtualCurrencyPurchase::Callback VirtualCurrencyPurchase::CloseAd() {
    adOpen = false;
    return std::exchange(adCallback, {});
}

void VirtualCurrencyPurchase::AdComplete() {
    const Callback callback = CloseAd();
    // The video was watched: the pack is due whether or not anyone waits for the answer.
    OnPurchase();
    // The answer follows the grant, so a callback that reads the balance sees it as the grant left
    // it.
    if (callback) callback(true, {});
}

void VirtualCurrencyPurchase::AdCanceled() {
    if (const Callback callback = CloseAd()) callback(false, adCanceledError);
}

void VirtualCurrencyPurchase::AdError() {
    if (const Callback callback = CloseAd()) callback(false, adErrorError);
}

// For a video pack, a shortfall replaces the pack's own amount, and its sign does not matter: -40
// and 40 both grant 40. With a shortfall of 0 the pack falls through and grants dynamicQuantity
// like a bought one.
void VirtualCurrencyPurchase::OnPurchase() {
    if (isAdReward && std::abs(shortfall) >= 1) {
        PlayPurchaseSound();
        VirtualCurrencyManager::SourceCurrency(currencyId, std::abs(shortfall), Source::RewardedVideo);
        return;
    }
    if (dynamicQuantity < 1) {
        engine::Log::Error("Currency pack with an amount below 1 grants nothing: " + GetGameObject()->GetName(), this);
        return;
    }
    PlayPurchaseSound();
    const InAppPurchase* product = inAppPurchase.Get();
    // The source type follows how the product is paid: virtual or custom currency counts as a
    // conversion, while other types, or no product at all, count as a purchase.
    const bool conversion = product && (product->currencyType == CurrencyType::VirtualCurrency ||
                                        product->currencyType == CurrencyType::Custom);
    VirtualCurrencyManager::SourceCurrency(currencyId, dynamicQuantity,
                                           conversion ? Source::Conversion : Source::Purchase);
}

InAppPurchase* VirtualCurrencyPurchase::GetInAppPurchase() const { return inAppPurchase.Get(); }

ShopItem* VirtualCurrencyPurchase::GetShopItem() const { return GetGameObject()->GetComponent<ShopItem>(); }

void VirtualCurrencyPurchase::ResetQuantity() { ChangeQuantity(quantity); }

// Changes only the runtime amount and leaves the scene's quantity alone, which is how
// ResetQuantity can go back to it. The product has to rebuild its description because that text
// contains the amount.
void VirtualCurrencyPurchase::ChangeQuantity(int newQuantity) {
    dynamicQuantity = newQuantity;
    if (InAppPurchase* product = inAppPurchase.Get()) product->UpdateDescription();
}

// additionalText is a localisation key whose text takes the formatted amount as its argument;
// without a key the amount stands alone.
std::string VirtualCurrencyPurchase::WithAdditionalText(const std::string& amountText) const {
    if (additionalText.empty()) return amountText;
    return LocalisationManager::GetLocalisedString(additionalText, {amountText});
}

std::string VirtualCurrencyPurchase::GetDescription() const {
    return WithAdditionalText(
        VirtualCurrencyManager::GetCurrencyIconShortPlural(currencyId, dynamicQuantity, true, quantityFormat));
}

std::string VirtualCurrencyPurchase::GetShortDescription() const {
    return WithAdditionalText(VirtualCurrencyManager::GetCurrencyIconValue(currencyId, dynamicQuantity, quantityFormat));
}

std::string VirtualCurrencyPurchase::GetCurrencyHeadingString() const {
    return VirtualCurrencyManager::GetCurrencyIconValueHeading(currencyId, dynamicQuantity);
}

// Formats the caller's value in this pack's currency and format; the pack's own amount plays no
// part.
std::string VirtualCurrencyPurchase::GetCurrencyIconString(int value) const {
    return VirtualCurrencyManager::GetCurrencyIconValue(currencyId, value, quantityFormat);
}

std::string VirtualCurrencyPurchase::GetCurrencyIconStringLong(int value) const {
    return VirtualCurrencyManager::GetCurrencyIconPlural(currencyId, value, true);
}

std::string VirtualCurrencyPurchase::GetCurrencyString(int value, bool includeValue) const {
    return VirtualCurrencyManager::GetCurrencyPlural(currencyId, value, includeValue, quantityFormat);
}

std::string VirtualCurrencyPurchase::GetCurrencyNameId() const {
    return VirtualCurrencyManager::GetCurrencyIconPluralId(currencyId);
}

std::string VirtualCurrencyPurchase::GetLocalisedCalloutText() const {
    return calloutText.empty() ? std::string{} : LocalisationManager::GetLocalisedString(calloutText);
}

void VirtualCurrencyPurchase::PlayPurchaseSound() {
    if (purchaseSound) SoundEffectManager::Play(purchaseSound.Get(), nullptr, 0.0f, 0);
}

}  // namespace zorvik
