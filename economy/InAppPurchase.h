#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/save/StatID.h"
#include "economy/IInAppPurchaseDescripter.h"
#include "engine/events/Event.h"
#include "engine/scene/Behaviour.h"

namespace zorvik {

class StatCounter;

// How a product's price is paid.
enum class CurrencyType { RealMoney = 0, VirtualCurrency = 1, Custom = 2 };

// A product: its id, price and description. What it gives is not its own business: components
// beside it subscribe to onPurchased and contribute to the description.
class InAppPurchase : public engine::Behaviour, public IInAppPurchaseDescripter {
public:
    // The purchase platform's product kind; a durable kind can be owned only once.
    enum class ProductType { Consumable = 0, NonConsumable = 1, Subscription = 2 };

    InAppPurchase() = default;
    // A copy (an offer's display copy) starts without contributors: those of the original belong to it.
    InAppPurchase(const InAppPurchase& other);

    // Renames the product; a created one takes its new title, counter and registry entry.
    void SetId(const std::string& newId);

    void AddDescripter(IInAppPurchaseDescripter* descripter);
    // Drops one contributor, for one that is destroyed before the product.
    void RemoveDescripter(IInAppPurchaseDescripter* descripter);
    void ClearDescripters();
    void UpdateDescription();
    void OnDataUpdated();
    void OnLanguageChanged(const std::string& language);

    std::string Title() const;
    std::string GetDescription() const override { return description; }
    std::string GetDescriptionConnector() const override { return {}; }
    int GetDescriptionOrder() const override { return 0; }
    std::string LocalizedPriceString() const;
    // The purchase counter is above 0.
    bool Owned() const;
    bool OwnedAndNonConsumable() const;

    // Counts the purchase (a durable product once) and raises the events.
    void OnPurhased();
    // The product's own buy action.
    void InitiatePurcahse();

    static std::string MakeTitleId(const std::string& id);

    void Awake() override;
    void OnDestroy() override;

    // Scene data.
    std::string id;
    ProductType productType = ProductType::Consumable;
    CurrencyType currencyType = CurrencyType::VirtualCurrency;
    int USDCents = 99;
    StatID virtualCurrencyId = StatID::CurrencyCoins;
    int virtualCurrencyPrice = 100;

    engine::Event<> onPurchased;
    engine::Event<> onDataUpdated;
    // After every product's onPurchased.
    static engine::Event<InAppPurchase*> onPurchase;

    // Runtime.
    std::vector<IInAppPurchaseDescripter*> descripters;
    std::shared_ptr<StatCounter> purchasedCount;
    std::string description;
    std::string titleId;
};

}  // namespace zorvik
