#include "combat/Warhead.h"

#include "audiofx/AttachedEffect.h"
#include "audiofx/EffectManager.h"
#include "combat/Shootable.h"
#include "engine/reflect/Registration.h"
#include "engine/scene/GameObject.h"

namespace zorvik {

namespace {
const engine::ClassRegistration<Warhead> registration{"Warhead"};
const engine::ClassRegistration<FXWarhead> fxRegistration{"FXWarhead"};
}  // namespace

Warhead::Warhead() : impactInfo(ImpactInfo::GetDefault()) {}

Warhead::Warhead(const Warhead& other)
    : engine::Behaviour(other),
      impactInfo(other.impactInfo),
      attachedEffectOnlyOnDeepestImpact(other.attachedEffectOnlyOnDeepestImpact),
      targetAttachedEffect(other.targetAttachedEffect) {}

void Warhead::Detonate(WeaponProjectileInfo projectileInfo, engine::Vector3 position, engine::Quaternion rotation) {
    onDetonate.Raise(projectileInfo, position, rotation);
}

void Warhead::SpawnWarheadEffect(const WeaponProjectileInfo& projectileInfo, const engine::Vector3& position,
                                 const engine::Quaternion& rotation) {
    if (engine::GameObject* effect = projectileInfo.warheadImpactEffect.Get())
        EffectManager::SpawnEffect(effect, position, rotation, nullptr);
}

void Warhead::SpawnTargetAttachedEffect(engine::Transform* attachTransform, const engine::Vector3& position,
                                        const engine::Quaternion& rotation) {
    if (AttachedEffect* effect = targetAttachedEffect.Get())
        EffectManager::SpawnEffect(effect, position, rotation, attachTransform);
}

FXWarhead::FXWarhead() { onDetonate.Add(this, &FXWarhead::OnDetonate); }

FXWarhead::FXWarhead(const FXWarhead& other) : Warhead(other) { onDetonate.Add(this, &FXWarhead::OnDetonate); }

void FXWarhead::OnDetonate(const WeaponProjectileInfo& projectileInfo, const engine::Vector3& position,
                           const engine::Quaternion& rotation) {
    if (Shootable* target = projectileInfo.targetingInfo.targetedShootable.Get())
        SpawnTargetAttachedEffect(target->TargetingTransform.Get(), position, rotation);
    SpawnWarheadEffect(projectileInfo, position, rotation);
}

}  // namespace zorvik
