/*
 * Chooses an effect for the kind of a hit and spawns it at the point of impact. Control runs one
 * way: the pick reads the scene references, the spawn turns the surface normal into a rotation,
 * and the effect manager does the rest. Nothing is stored between hits.
 */
#include "combat/ShootableImpactEffects.h"

#include "audiofx/EffectDefinition.h"
#include "audiofx/EffectManager.h"
#include "engine/reflect/Registration.h"
#include "engine/scene/GameObject.h"

namespace zorvik {

namespace {
const engine::ClassRegistration<ShootableImpactEffects> registration{"ShootableImpactEffects"};
}  // namespace

ShootableImpactEffects::Pick ShootableImpactEffects::PickImpactEffect(ImpactType type) const {
    Pick pick;
    switch (type) {
        case ImpactType::Bullet: pick = {bulletImpactEffect.Get(), bulletImpact.Get()}; break;
        case ImpactType::Explosion: pick = {explosionImpactEffect.Get(), explosionImpact.Get()}; break;
        case ImpactType::Plasma: pick = {plasmaImpactEffect.Get(), plasmaImpact.Get()}; break;
        case ImpactType::Lightning: pick = {lightningImpactEffect.Get(), lightningImpact.Get()}; break;
        case ImpactType::Pin: pick = {projectileImpactEffect.Get(), projectileImpact.Get()}; break;
        // Leaves at once with an empty pick, since a `break` would go on to the generic fallback
        // below.
        case ImpactType::Flame: return pick;
        // Kinds without entries of their own get the generic effect.
        default: break;
    }
    // The generic entries step in only when the kind has neither of its own: with just
    // `plasmaImpactEffect` set, a Plasma hit keeps that template even if `genericImpact` is set.
    if (!pick.effectTemplate && !pick.definition) {
        pick.definition = genericImpact.Get();
        if (!pick.definition) pick.effectTemplate = genericImpactEffect.Get();
    }
    return pick;
}

void ShootableImpactEffects::SpawnImpactEffect(const ImpactInfo& impactInfo) const {
    const Pick pick = PickImpactEffect(impactInfo.type);
    const engine::Quaternion rotation = engine::Quaternion::LookRotation(impactInfo.surfaceNormal);
    if (pick.definition)
        InstantiateEffect(pick.definition, impactInfo.point, rotation);
    else if (pick.effectTemplate)
        InstantiateEffect(pick.effectTemplate, impactInfo.point, rotation);
}

void ShootableImpactEffects::InstantiateEffect(EffectDefinition* effect, const engine::Vector3& position,
                                               const engine::Quaternion& rotation) {
    if (effect) EffectManager::SpawnEffect(effect, position, rotation, nullptr);
}

void ShootableImpactEffects::InstantiateEffect(engine::GameObject* effect, const engine::Vector3& position,
                                               const engine::Quaternion& rotation) {
    if (effect) EffectManager::SpawnEffect(effect, position, rotation, nullptr);
}

}  // namespace zorvik
