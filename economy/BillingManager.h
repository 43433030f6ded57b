#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/Behaviour.h"

namespace zorvik {

class InAppPurchase;

// The product registry and the one way to acquire a product. A game-currency product is paid
// through the wallet (its price taken first), an ad-view product is fulfilled at once; fulfilment
// counts the purchase, hands out the goods, answers the caller and saves once. Every dispatch
// answers its own caller exactly once.
class BillingManager : public engine::Behaviour {
public:
    using Callback = std::function<void(bool success, const std::string& error)>;

    static constexpr const char* unknownProductError = "Unknown product.";
    static constexpr const char* noPurchasePlatformError = "This product cannot be bought here.";

    static BillingManager* GetInstance();

    // Duplicate ids are allowed; a look-up finds the first live one.
    static void AddInAppPurchase(InAppPurchase* purchase);
    static void RemoveInAppPurchase(InAppPurchase* purchase);
    static InAppPurchase* GetInAppPurchase(const std::string& id);
    static std::vector<InAppPurchase*> GetInAppPurchases();

    static void InitiateInAppPurchase(InAppPurchase* puchaseItem, Callback callback, const std::string& metaData,
                                      int depth);
    static void InitiateInAppPurchase(const std::string& puchaseItemId, Callback callback,
                                      const std::string& metaData);
    // The transaction id labels the route: "ad_view" or "virtual_currency". Answers the dispatch
    // under way only when it was for this product.
    static void ForfillPurchase(InAppPurchase* purchase, const std::string& transactionId);

    void Awake() override;

    static void Reset();
};

}  // namespace zorvik
