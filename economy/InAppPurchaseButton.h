#pragma once

#include <string>

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace engine {
class RichText;
}  // namespace engine

namespace zorvik {

class InAppPurchase;

// A buy button bound to a product by id: it shows the price and hands the product to the purchase
// dispatcher when tapped. Without a registered product it shows that there is no price and ignores
// taps.
class InAppPurchaseButton : public engine::Behaviour {
public:
    void OnClick();

    void OnEnable() override;

    // Scene data.
    std::string iapId;
    engine::Ref<engine::RichText> buttonText;

    // Runtime.
    engine::Ref<InAppPurchase> iap;
};

}  // namespace zorvik
