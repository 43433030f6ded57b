/*
 * Declares the link between a reward case and the store product on its object: the case supplies
 * the description, and calloutText the optional callout.
 */
#pragma once

#include <functional>
#include <string>

#include "economy/IInAppPurchaseDescripter.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace zorvik {

class InAppPurchase;
class RewardCase;

// Names a reward case inside the description of the product beside it.
class RewardCasePurchase : public engine::Behaviour, public IInAppPurchaseDescripter {
public:
    using Callback = std::function<void(bool success, const std::string& error)>;

    InAppPurchase* GetInAppPurchase() const { return inAppPurchase.Get(); }
    std::string GetShortDescription() const;
    std::string GetDescription() const override;
    std::string GetDescriptionConnector() const override { return " "; }
    int GetDescriptionOrder() const override { return descriptionOder; }
    bool HasCalloutText() const { return !calloutText.empty(); }
    std::string GetLocalisedCalloutText() const;
    void InitiatePurchase(Callback callback, int shortfall, const std::string& overridePlacement);

    void Awake() override;
    void OnDestroy() override;

    // Scene data.
    engine::Ref<RewardCase> rewardCase;
    // A localisation key, not display text; GetLocalisedCalloutText looks it up, and an empty key
    // means no callout.
    std::string calloutText;
    int priority = 0;
    // Awake overwrites this with the component found on the same object, whatever was set before.
    engine::Ref<InAppPurchase> inAppPurchase;
    int descriptionOder = 0;
};

}  // namespace zorvik
