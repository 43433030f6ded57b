/*
 * Pays out a coin pickup by launching a burst of tokens from its position. Awake links the pickup,
 * searching its own object if none is set, and subscribes OnPickedUp; OnDestroy removes the
 * subscription.
 */
#include "enemies/CoinsPickup.h"

#include "enemies/Coin.h"
#include "enemies/CoinTweenTarget.h"
#include "enemies/Pickup.h"
#include "engine/reflect/Registration.h"
#include "engine/render/Camera.h"
#include "engine/scene/Transform.h"

namespace zorvik {

namespace {
const engine::ClassRegistration<CoinsPickup> registration{"CoinsPickup", [](auto& c) {
    c.Field("coinTemplate", &CoinsPickup::coinTemplate).Field("quantity", &CoinsPickup::quantity).Count(1000);
}};
// Tokens follow each other closely: the default quantity of 10 departs within 9 * 0.025 = 0.225 s.
constexpr float kDelayPerCoin = 0.025f;
}  // namespace

void CoinsPickup::Awake() {
    if (!pickup) pickup = GetComponent<Pickup>();
    if (Pickup* own = pickup.Get()) own->onPickedUp.Add(this, &CoinsPickup::OnPickedUp);
}

void CoinsPickup::OnDestroy() {
    if (Pickup* own = pickup.Get()) own->onPickedUp.Remove(this, &CoinsPickup::OnPickedUp);
}

void CoinsPickup::OnPickedUp() {
    if (const Coin* coin = coinTemplate.Get())
        coin->SpawnCoins(CoinTweenTarget::HudCoinTweenTarget(), GetTransform()->GetPosition(), quantity, kDelayPerCoin,
                         true, engine::Camera::Main(), false);
}

}  // namespace zorvik
