#pragma once

#include <string>

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace engine {
class RichText;
class Transform;
}  // namespace engine

namespace zorvik {

class InAppPurchase;
class UIButton;
class VirtualCurrencyPurchase;

// A store tile bound to a product by id: its price, its pack's amount and callout, and its icon; a
// tap buys the pack (or the product) and the tile follows the product's data changes.
class IAPStoreItem : public engine::Behaviour {
public:
    void UpdateDisplay();
    void OnClick();

    void Start() override;
    void OnDestroy() override;

    // Scene data.
    std::string storeItemId;
    engine::Ref<engine::RichText> description;
    engine::Ref<engine::RichText> price;
    engine::Ref<engine::Transform> iconParent;
    engine::Ref<engine::GameObject> callout;
    engine::Ref<engine::RichText> calloutText;
    engine::Ref<UIButton> button;

    // Runtime.
    engine::Ref<InAppPurchase> purchase;
    engine::Ref<VirtualCurrencyPurchase> vcp;
};

}  // namespace zorvik
