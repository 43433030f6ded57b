/*
 * Ties a product's id to its title key, purchase counter and registry entry, and rebuilds its text
 * whenever a contributor or the language changes. Awake makes these links and OnDestroy undoes the
 * registration and the language subscription. A purchase starts in one of two ways: virtual
 * currency is charged here and then fulfilled through the billing manager, while the other
 * currency types go to the billing manager at once. Counting the purchase comes before its events,
 * so a listener that asks about ownership sees the new count.
 */
#include "economy/InAppPurchase.h"

#include <algorithm>
#include <cctype>

#include "core/save/StatCounter.h"
#include "economy/BillingManager.h"
#include "economy/VirtualCurrencyManager.h"
#include "engine/io/Log.h"
#include "engine/reflect/Registration.h"
#include "ui/localisation/LocalisationManager.h"

namespace zorvik {

namespace {
const engine::ClassRegistration<InAppPurchase> registration{"InAppPurchase"};
}  // namespace

engine::Event<InAppPurchase*> InAppPurchase::onPurchase;

// Dots become underscores and the rest is upper-cased, so "coins.small" gives
// "ID_TITLE_COINS_SMALL". The cast to unsigned char is needed because toupper is undefined for
// negative char values.
std::string InAppPurchase::MakeTitleId(const std::string& id) {
    std::string key = id;
    for (char& c : key) c = c == '.' ? '_' : static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return "ID_TITLE_" + key;
}

// Only scene data is copied. The copy has no listeners, counter, title key or description text of
// its own until Awake and UpdateDescription fill them in.
InAppPurchase::InAppPurchase(const InAppPurchase& other)
    : engine::Behaviour(other),
      IInAppPurchaseDescripter(other),
      id(other.id),
      productType(other.productType),
      currencyType(other.currencyType),
      USDCents(other.USDCents),
      virtualCurrencyId(other.virtualCurrencyId),
      virtualCurrencyPrice(other.virtualCurrencyPrice) {}

void InAppPurchase::SetId(const std::string& newId) {
    if (newId == id) return;
    id = newId;
    // Before Awake the id alone is enough, since Awake derives everything else from it.
    if (!IsAwake()) return;
    titleId = MakeTitleId(id);
    purchasedCount = StatCounter::GetStatCounter(id);
    BillingManager::RemoveInAppPurchase(this);
    BillingManager::AddInAppPurchase(this);
    UpdateDescription();
}

void InAppPurchase::AddDescripter(IInAppPurchaseDescripter* descripter) {
    if (!descripter) return;
    descripters.push_back(descripter);
    // The stable sort keeps contributors with equal order keys in the order they were added.
    std::stable_sort(descripters.begin(), descripters.end(), [](const auto* a, const auto* b) {
        return a->GetDescriptionOrder() < b->GetDescriptionOrder();
    });
    UpdateDescription();
}

void InAppPurchase::RemoveDescripter(IInAppPurchaseDescripter* descripter) {
    const auto it = std::find(descripters.begin(), descripters.end(), descripter);
    if (it == descripters.end()) return;
    descripters.erase(it);
    UpdateDescription();
}

void InAppPurchase::ClearDescripters() {
    descripters.clear();
    UpdateDescription();
}

void InAppPurchase::UpdateDescription() {
    std::string text;
    for (const IInAppPurchaseDescripter* d : descripters) {
        // The connector belongs to the part that follows it: "100 coins" and then "a hat" with
        // connector ", " give "100 coins, a hat". Leading parts that are empty leave no stray
        // connector.
        if (!text.empty()) text += d->GetDescriptionConnector();
        text += d->GetDescription();
    }
    description = std::move(text);
    OnDataUpdated();
}

void InAppPurchase::OnDataUpdated() { onDataUpdated.Raise(); }

// Contributors are asked again, because the stored description is finished text in the previous
// language.
void InAppPurchase::OnLanguageChanged(const std::string& /*language*/) { UpdateDescription(); }

std::string InAppPurchase::Title() const { return LocalisationManager::GetLocalisedString(titleId); }

std::string InAppPurchase::LocalizedPriceString() const {
    // Real money and custom prices both fall through to the "no price" text.
    if (currencyType == CurrencyType::VirtualCurrency)
        return VirtualCurrencyManager::GetCurrencyIconValue(virtualCurrencyId, virtualCurrencyPrice, "#,##0");
    return LocalisationManager::GetLocalisedString("ID_NO_PRICE");
}

bool InAppPurchase::Owned() const {
    // Works before Awake too: without a stored counter it looks one up by id, and does not keep it
    // because the method is const.
    const std::shared_ptr<StatCounter> counter = purchasedCount ? purchasedCount : StatCounter::GetStatCounter(id);
    return counter->IntValue() > 0;
}

bool InAppPurchase::OwnedAndNonConsumable() const { return Owned() && productType != ProductType::Consumable; }

void InAppPurchase::OnPurhased() {
    if (!purchasedCount) purchasedCount = StatCounter::GetStatCounter(id);
    // A durable product goes from 0 to 1 and stays there when this runs again, while a consumable
    // goes 1, 2, 3. The events are raised in either case.
    if (purchasedCount->IntValue() < 1 || productType == ProductType::Consumable) purchasedCount->Add(1);
    onPurchased.Raise();
    onPurchase.Raise(this);
}

void InAppPurchase::InitiatePurcahse() {
    if (OwnedAndNonConsumable()) {
        engine::Log::Error("InAppPurchase is already owned");
        return;
    }
    if (currencyType != CurrencyType::VirtualCurrency) {
        BillingManager::InitiateInAppPurchase(this, {}, {}, 0);
        return;
    }
    // The callback may run later, so it holds a Ref and checks it instead of capturing the raw
    // pointer.
    const engine::Ref<InAppPurchase> self{this};
    VirtualCurrencyManager::TryPurchaseWithVirtualCurrency(
        virtualCurrencyId, virtualCurrencyPrice, id,
        LocalisationManager::GetLocalisedString("[ID_PURCHASE_ITEM_INFO]", {description}),
        [self](bool success, const std::string& error) {
            if (!success) {
                engine::Log::Info(error);
                return;
            }
            // The price is already taken; fulfilment saves once.
            if (InAppPurchase* product = self.Get()) BillingManager::ForfillPurchase(product, "virtual_currency");
        },
        false, {}, false);
}

void InAppPurchase::Awake() {
    titleId = MakeTitleId(id);
    BillingManager::AddInAppPurchase(this);
    purchasedCount = StatCounter::GetStatCounter(id);
    LocalisationManager::onLanguageChanged.Add(this, &InAppPurchase::OnLanguageChanged);
    // Raised last, so that listeners read a product whose title key and counter are already set.
    OnDataUpdated();
}

void InAppPurchase::OnDestroy() {
    BillingManager::RemoveInAppPurchase(this);
    LocalisationManager::onLanguageChanged.Remove(this, &InAppPurchase::OnLanguageChanged);
}

}  // namespace zorvik
