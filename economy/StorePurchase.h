#pragma once

namespace engine {
class Component;
}  // namespace engine

namespace zorvik {

class InAppPurchase;

// The buy action of the store's tiles and buttons for a product that is not a currency pack. An
// ad-view product is never handed out without a watched video: it goes through its pack's video,
// and one without a video pack is refused with an error logged. Gives false when nothing started.
struct StorePurchase {
    // Through the product's own buy action.
    static bool Start(InAppPurchase* product);
    // Through the purchase dispatcher; a durable product already owned charges nothing.
    static bool Dispatch(InAppPurchase* product);
    // Something opened over the tile or button (the shortfall popup of its purchase, say): its
    // taps start nothing until that closes.
    static bool Covered(const engine::Component* source);
};

}  // namespace zorvik
