#pragma once

#include <memory>
#include <string>

#include "core/save/StatID.h"
#include "engine/scene/Behaviour.h"

namespace zorvik {

class StatCounter;

// How a product's price is paid.
enum class CurrencyType { RealMoney = 0, VirtualCurrency = 1, Custom = 2 };

// A product: its id, price and description. For now only what paying in game currency reads.
class InAppPurchase : public engine::Behaviour {
public:
    // The purchase platform's product kind; a durable kind can be owned only once.
    enum class ProductType { Consumable = 0, NonConsumable = 1, Subscription = 2 };

    std::string GetDescription() const { return description; }
    // The purchase counter is above 0.
    bool Owned() const;
    bool OwnedAndNonConsumable() const;

    void Awake() override;

    // Scene data.
    std::string id;
    ProductType productType = ProductType::Consumable;
    CurrencyType currencyType = CurrencyType::VirtualCurrency;
    StatID virtualCurrencyId = StatID::CurrencyCoins;
    int virtualCurrencyPrice = 100;

    // Runtime.
    std::shared_ptr<StatCounter> purchasedCount;
    std::string description;
};

}  // namespace zorvik
