/*
 * Spawns a fixed burst of coins when the linked health dies. Awake fills the token pool, resolves
 * the spawn point and health, and subscribes OnDeath; OnDestroy takes the subscription back.
 */
#include "enemies/CoinsOnDeath.h"

#include "combat/Health.h"
#include "core/runtime/ObjectPoolManager.h"
#include "enemies/Coin.h"
#include "enemies/CoinTweenTarget.h"
#include "engine/io/Log.h"
#include "engine/reflect/Registration.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace zorvik {

namespace {
const engine::ClassRegistration<CoinsOnDeath> registration{"CoinsOnDeath", [](auto& c) {
    c.Field("coinTemplate", &CoinsOnDeath::coinTemplate).Field("quantity", &CoinsOnDeath::quantity).Count(100);
}};
constexpr float kDelayPerCoin = 0.05f;
}  // namespace

void CoinsOnDeath::Awake() {
    // Tokens are made ahead of time so that the death itself does not have to create them.
    if (const Coin* coin = coinTemplate.Get())
        ObjectPoolManager::PreAllocatePool(coin->GetGameObject(), preAllocateCount, false);
    if (!spawnPoint) spawnPoint = GetTransform();
    // The health is looked up on this object when the scene data names none; the warning points at
    // the object that needs the link.
    if (!health) {
        engine::Log::Warning(GetGameObject()->GetName() + " GetComponent<Health>.", GetGameObject());
        health = GetComponent<Health>();
    }
    if (Health* own = health.Get()) own->onDeath.Add(this, &CoinsOnDeath::OnDeath);
}

void CoinsOnDeath::OnDestroy() {
    if (Health* own = health.Get()) own->onDeath.Remove(this, &CoinsOnDeath::OnDeath);
}

void CoinsOnDeath::OnDeath() {
    const Coin* coin = coinTemplate.Get();
    if (!coin || !spawnPoint) return;
    // With the default camera and HUD target, tokens leave 0.05 s apart, so a quantity of 10
    // spreads the departures over 0.45 s.
    coin->SpawnCoins(CoinTweenTarget::HudCoinTweenTarget(), spawnPoint->GetPosition(), quantity, kDelayPerCoin, true,
                     engine::Camera::Main(), false);
}

}  // namespace zorvik
