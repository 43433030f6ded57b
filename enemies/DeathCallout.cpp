/*
 * Spawns a pooled callout at a chosen transform when the linked health dies. Awake subscribes
 * OnDeath and OnDestroy unsubscribes it, so the health does not call an object that is gone.
 */
#include "enemies/DeathCallout.h"

#include "combat/Health.h"
#include "core/runtime/ObjectPoolManager.h"
#include "engine/reflect/Registration.h"
#include "engine/scene/Transform.h"
#include "screens/Callout.h"

namespace zorvik {

namespace {
const engine::ClassRegistration<DeathCallout> registration{"DeathCallout", [](auto& c) {
    c.Field("callout", &DeathCallout::callout)
        .Field("health", &DeathCallout::health)
        .Field("offest", &DeathCallout::offest)
        .Field("spawnTransform", &DeathCallout::spawnTransform);
}};
}  // namespace

void DeathCallout::Awake() {
    // Resolved once here; OnDeath falls back to the own transform again in case the chosen one no
    // longer exists by then.
    if (!spawnTransform) spawnTransform = GetTransform();
    if (Health* own = health.Get()) own->onDeath.Add(this, &DeathCallout::OnDeath);
}

void DeathCallout::OnDestroy() {
    if (Health* own = health.Get()) own->onDeath.Remove(this, &DeathCallout::OnDeath);
}

void DeathCallout::OnDeath() {
    const Callout* shown = callout.Get();
    if (!shown) return;
    const engine::Transform* at = spawnTransform ? spawnTransform.Get() : GetTransform();
    // The offset is added in world axes, so the rotation of the spawn transform does not turn it,
    // and the callout appears unrotated.
    ObjectPoolManager::InstantiatePooled(shown, at->GetPosition() + offest, engine::Quaternion::Identity());
}

}  // namespace zorvik
