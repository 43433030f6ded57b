/*
 * Spawns the configured effect at the point carried by an impact message.
 */
#include "audiofx/TransperantFXCollision.h"

#include "audiofx/EffectManager.h"
#include "combat/ImpactInfo.h"
#include "engine/reflect/Registration.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace zorvik {

namespace {
const engine::ClassRegistration<TransperantFXCollision> registration{"TransperantFXCollision", [](auto& c) {
    c.Method("TriggerFXCollision", &TransperantFXCollision::TriggerFXCollision)
        .Field("impactEffect", &TransperantFXCollision::impactEffect);
}};
}  // namespace

// The rotation comes from this object and not from the impact, so the effect faces the same way
// whatever direction the shot came from.
void TransperantFXCollision::TriggerFXCollision(const ImpactInfo& impactInfo) {
    EffectManager::SpawnEffect(impactEffect.Get(), impactInfo.point, GetTransform()->GetRotation(), nullptr);
}

}  // namespace zorvik
