#pragma once

#include <string>

#include "economy/IInAppPurchaseDescripter.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace zorvik {

class InAppPurchase;

// Ties the "RewardDoubler" product on its object to the doubler's unlock flag. It joins the
// product's description without adding any text.
class RewardDoublerPurchase : public engine::Behaviour, public IInAppPurchaseDescripter {
public:
    void OnPurchase();
    // Buys the product through the dispatcher; an owned durable product is not charged again.
    void InitiatePurcahse();
    InAppPurchase* GetInAppPurchase() const { return inAppPurchase.Get(); }

    std::string GetDescription() const override { return {}; }
    std::string GetDescriptionConnector() const override { return " "; }
    int GetDescriptionOrder() const override { return 0; }

    void Awake() override;
    void OnDestroy() override;

    // Runtime: the product on the same object.
    engine::Ref<InAppPurchase> inAppPurchase;
};

}  // namespace zorvik
