#pragma once

#include <functional>

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace engine {
class Renderer;
class RichText;
class Transform;
}  // namespace engine

namespace zorvik {

class ScrollingMenuElement;
class UIButton;
class VirtualCurrencyPurchase;

// One pack button of the options popup: the pack's amount, its price (or free for an ad pack) and
// the popup's handler for a press.
class NotEnoughCurrencyOptionButton : public engine::Behaviour {
public:
    using Pressed = std::function<void(VirtualCurrencyPurchase*)>;

    void Initialise(VirtualCurrencyPurchase* vcp, Pressed callback, int shortfall);
    void UpdateDisplay();
    void OnPressed();

    void OnDestroy() override;

    // Scene data.
    engine::Ref<engine::RichText> title;
    engine::Ref<engine::RichText> buttonText;
    engine::Ref<engine::Transform> iconParent;
    // Take the text materials of the pack's shop item.
    bool customFont = true;
    engine::Ref<engine::GameObject> callout;
    engine::Ref<engine::RichText> calloutText;
    engine::Ref<engine::Renderer> itemBackgroundRenderer;
    engine::Ref<ScrollingMenuElement> scrollingMenuElement;
    engine::Ref<UIButton> button;

    // Runtime.
    engine::Ref<engine::GameObject> icon;
    engine::Ref<VirtualCurrencyPurchase> purchase;
    Pressed onPressed;

private:
    void Unsubscribe();
    void ShowIcon(VirtualCurrencyPurchase& vcp);
};

}  // namespace zorvik
