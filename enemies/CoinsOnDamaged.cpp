/*
 * Turns lost hit points into coins flying to the HUD counter. Awake subscribes to the health's
 * damage and reset events, OnDamage compares the current whole health with lastHealth and pays the
 * difference, and OnReset puts lastHealth back to the maximum.
 */
#include "enemies/CoinsOnDamaged.h"

#include "combat/Health.h"
#include "enemies/Coin.h"
#include "enemies/CoinTweenTarget.h"
#include "engine/reflect/Registration.h"
#include "engine/render/Camera.h"
#include "engine/scene/Transform.h"

namespace zorvik {

namespace {
const engine::ClassRegistration<CoinsOnDamaged> registration{"CoinsOnDamaged", [](auto& c) {
    c.Field("coinsPerHealthPoint", &CoinsOnDamaged::coinsPerHealthPoint)
        .Field("spawnAfterDeath", &CoinsOnDamaged::spawnAfterDeath);
}};
constexpr float kDelayPerCoin = 0.05f;
}  // namespace

void CoinsOnDamaged::Awake() {
    if (!spawnPoint) spawnPoint = GetTransform();
    Health* own = health.Get();
    if (!own) return;
    own->onDamaged.Add(this, &CoinsOnDamaged::OnDamage);
    own->onReset.Add(this, &CoinsOnDamaged::OnReset);
    // Sets lastHealth from the maximum at once, so the first hit is measured correctly even if no
    // reset event comes before it.
    OnReset();
}

void CoinsOnDamaged::OnDestroy() {
    if (Health* own = health.Get()) {
        own->onDamaged.Remove(this, &CoinsOnDamaged::OnDamage);
        own->onReset.Remove(this, &CoinsOnDamaged::OnReset);
    }
}

void CoinsOnDamaged::OnReset() {
    if (const Health* own = health.Get()) lastHealth = static_cast<int>(own->MaxHealth());
}

void CoinsOnDamaged::OnDamage() {
    const Health* own = health.Get();
    // The killing hit pays nothing unless spawnAfterDeath is set.
    if (!own || (!own->IsAlive() && !spawnAfterDeath)) return;
    // Losses are counted in whole points: with lastHealth 5, a drop to 3 and coinsPerHealthPoint 2
    // give 4 coins. Healing does not raise lastHealth, so points lost again after healing are not
    // paid twice.
    const int lost = lastHealth - own->CurrentHealthInt();
    if (lost < 1) return;
    if (const Coin* coin = coinTemplate.Get(); coin && spawnPoint)
        coin->SpawnCoins(CoinTweenTarget::HudCoinTweenTarget(), spawnPoint->GetPosition(), lost * coinsPerHealthPoint,
                         kDelayPerCoin, true, engine::Camera::Main(), false);
    lastHealth = own->CurrentHealthInt();
}

}  // namespace zorvik
