/*
 * Keeps registered products in two parallel lists and carries one purchase dispatch at a time
 * through a pending product and its stored callback. InitiateInAppPurchase fills that slot and
 * branches on the currency type: a custom product goes straight to ForfillPurchase, a
 * virtual-currency one reaches it from the wallet's success answer, and real money ends in an
 * error. TakeCallbackFor empties the slot before an answer goes out, which is what prevents a
 * second answer. The state is static, so anything added to State must also be cleared in Reset.
 */
#include "economy/BillingManager.h"

#include <algorithm>
#include <utility>

#include "core/save/LoadSaveManager.h"
#include "core/save/StatID.h"
#include "economy/InAppPurchase.h"
#include "economy/VirtualCurrencyManager.h"
#include "engine/core/Statics.h"
#include "engine/io/Log.h"
#include "engine/reflect/Registration.h"
#include "engine/scene/Ref.h"
#include "ui/localisation/LocalisationManager.h"

namespace zorvik {

namespace {

struct State {
    engine::Ref<BillingManager> instance;
    // Parallel, in registration order. Handles, so a destroyed product is never returned.
    std::vector<engine::Ref<InAppPurchase>> inAppPurchases;
    std::vector<std::string> inAppPurchaseIds;
    // The caller of the dispatch under way and the product it asked for.
    engine::Ref<InAppPurchase> pendingProduct;
    BillingManager::Callback onSuccessfulPurchaseCallback;
};

// Built on the first call, so code that registers products during static initialisation cannot
// meet an unconstructed state.
State& S() {
    static State state;
    return state;
}

// Takes the stored callback when it belongs to this product.
BillingManager::Callback TakeCallbackFor(const InAppPurchase* product) {
    State& s = S();
    // Handles are compared as resolved pointers: a null product matches a pending product that has
    // been destroyed, so its caller can still be answered. Any other mismatch leaves the slot
    // untouched.
    if (!s.onSuccessfulPurchaseCallback || s.pendingProduct.Get() != product) return {};
    s.pendingProduct.Reset();
    return std::exchange(s.onSuccessfulPurchaseCallback, {});
}

const engine::ClassRegistration<BillingManager> registration{"BillingManager"};
const engine::Statics::Registration reset{"BillingManager", [] { BillingManager::Reset(); }};
}  // namespace

BillingManager* BillingManager::GetInstance() { return S().instance.Get(); }

void BillingManager::Awake() {
    S().instance = this;
    VirtualCurrencyManager::RegisterVirtualCurrency(StatID::CurrencyCoins);
    VirtualCurrencyManager::RegisterVirtualCurrency(StatID::CurrencyEnergy);
    VirtualCurrencyManager::RegisterVirtualCurrency(StatID::CurrencyGems);
}

void BillingManager::AddInAppPurchase(InAppPurchase* purchase) {
    if (!purchase) return;
    S().inAppPurchases.emplace_back(purchase);
    // The id is copied, so look-ups keep using this value even if the product's own id changes
    // later.
    S().inAppPurchaseIds.push_back(purchase->id);
}

void BillingManager::RemoveInAppPurchase(InAppPurchase* purchase) {
    State& s = S();
    // An erase shifts the next entry into slot i, so i advances only when nothing was removed.
    // With A, B, A registered and A to remove: slot 0 goes, B moves there and stays, then slot 1
    // goes, leaving B. Both lists must lose the same index, or ids would point at the wrong
    // products.
    for (size_t i = 0; i < s.inAppPurchases.size();) {
        // Destroyed products go too: their handles no longer resolve.
        if (!s.inAppPurchases[i] || s.inAppPurchases[i].Get() == purchase) {
            s.inAppPurchases.erase(s.inAppPurchases.begin() + static_cast<std::ptrdiff_t>(i));
            s.inAppPurchaseIds.erase(s.inAppPurchaseIds.begin() + static_cast<std::ptrdiff_t>(i));
        } else {
            ++i;
        }
    }
}

InAppPurchase* BillingManager::GetInAppPurchase(const std::string& id) {
    const State& s = S();
    for (size_t i = 0; i < s.inAppPurchaseIds.size(); ++i)
        if (s.inAppPurchaseIds[i] == id)
            if (InAppPurchase* product = s.inAppPurchases[i].Get()) return product;
    return nullptr;
}

std::vector<InAppPurchase*> BillingManager::GetInAppPurchases() {
    std::vector<InAppPurchase*> result;
    for (const engine::Ref<InAppPurchase>& ref : S().inAppPurchases)
        if (InAppPurchase* product = ref.Get()) result.push_back(product);
    return result;
}

void BillingManager::InitiateInAppPurchase(InAppPurchase* puchaseItem, Callback callback,
                                           const std::string& /*metaData*/, int /*depth*/) {
    // Borrows the callback by reference, so it is usable only until the callback is moved into the
    // state below.
    auto fail = [&callback](const std::string& error) {
        if (callback) callback(false, error);
    };
    if (!puchaseItem) {
        engine::Log::Error("Purchase of a missing product");
        fail(unknownProductError);
        return;
    }
    State& s = S();
    // A dispatch is answered before it returns, so no earlier caller can still be waiting here.
    s.pendingProduct = puchaseItem;
    s.onSuccessfulPurchaseCallback = std::move(callback);

    switch (puchaseItem->currencyType) {
        case CurrencyType::Custom:
            ForfillPurchase(puchaseItem, "ad_view");
            return;
        case CurrencyType::VirtualCurrency: {
            // The answer captures a handle instead of the raw pointer, so a product destroyed in
            // between resolves to null and does not dangle.
            const engine::Ref<InAppPurchase> product{puchaseItem};
            // The wallet takes the price before it answers; fulfilment then saves once.
            VirtualCurrencyManager::TryPurchaseWithVirtualCurrency(
                puchaseItem->virtualCurrencyId, puchaseItem->virtualCurrencyPrice, puchaseItem->id,
                LocalisationManager::GetLocalisedString("ID_PURCHASE_CURRENCY_INFO", {puchaseItem->GetDescription()}),
                [product](bool success, const std::string& error) {
                    InAppPurchase* p = product.Get();
                    if (success && p) {
                        ForfillPurchase(p, "virtual_currency");
                        return;
                    }
                    if (Callback k = TakeCallbackFor(p)) k(false, error);
                },
                false, {}, false);
            // Whatever the wallet did, this dispatch's caller is answered by now.
            if (Callback k = TakeCallbackFor(puchaseItem)) k(false, unknownProductError);
            return;
        }
        case CurrencyType::RealMoney:
            break;
    }
    engine::Log::Error("No purchase platform for product " + puchaseItem->id);
    if (Callback k = TakeCallbackFor(puchaseItem)) k(false, noPurchasePlatformError);
}

void BillingManager::InitiateInAppPurchase(const std::string& puchaseItemId, Callback callback,
                                           const std::string& metaData) {
    InAppPurchase* product = GetInAppPurchase(puchaseItemId);
    if (!product) {
        engine::Log::Error("No product registered with the id " + puchaseItemId);
        if (callback) callback(false, unknownProductError);
        return;
    }
    InitiateInAppPurchase(product, std::move(callback), metaData, 0);
}

void BillingManager::ForfillPurchase(InAppPurchase* purchase, const std::string& transactionId) {
    if (!purchase) return;
    engine::Log::Info("Purchase of " + purchase->id + " fulfilled (" + transactionId + ")");
    // Taken first: a goods handler that starts another purchase must not receive this answer.
    Callback callback = TakeCallbackFor(purchase);
    // The goods come before the callback, so the caller finds them already handed out; saving last
    // lets the save include changes made by either.
    purchase->OnPurhased();
    if (callback) callback(true, {});
    LoadSaveManager::Save();
}

void BillingManager::Reset() {
    State& s = S();
    s.instance.Reset();
    s.inAppPurchases.clear();
    s.inAppPurchaseIds.clear();
    s.pendingProduct.Reset();
    // A caller still waiting is forgotten, not answered.
    s.onSuccessfulPurchaseCallback = {};
}

}  // namespace zorvik
