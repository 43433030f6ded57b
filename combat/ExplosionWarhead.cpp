#include "combat/ExplosionWarhead.h"

#include "core/runtime/LayerManager.h"
#include "combat/WarheadAim.h"
#include "engine/core/Statics.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/reflect/Registration.h"

namespace zorvik {

std::vector<engine::RaycastHit> ExplosionWarhead::blockHitInfo;

namespace {
const engine::ClassRegistration<ExplosionWarhead> registration{"ExplosionWarhead"};
const engine::Statics::Registration reset{"ExplosionWarhead", [] { ExplosionWarhead::blockHitInfo.clear(); }};
}  // namespace

ExplosionWarhead::ExplosionWarhead() { onDetonate.Add(this, &ExplosionWarhead::OnDetonate); }

ExplosionWarhead::ExplosionWarhead(const ExplosionWarhead& other)
    : Warhead(other),
      unblockable(other.unblockable),
      radius(other.radius),
      widthScalar(other.widthScalar),
      deathWarhead(other.deathWarhead),
      deathWarheadEffect(other.deathWarheadEffect),
      deathWarheadDamage(other.deathWarheadDamage),
      deathWarheadImpactForce(other.deathWarheadImpactForce) {
    onDetonate.Add(this, &ExplosionWarhead::OnDetonate);
}

void ExplosionWarhead::OnDetonate(const WeaponProjectileInfo& projectileInfo, const engine::Vector3& position,
                                  const engine::Quaternion&) {
    const warhead_explosion::ExplosionSettings settings{unblockable,  radius,
                                                        widthScalar,  deathWarhead,
                                                        deathWarheadEffect, deathWarheadDamage,
                                                        deathWarheadImpactForce};
    // The list lives on the heap, so nested death blasts do not grow the stack with it.
    std::vector<ExplosionImpactInfo> candidates;
    candidates.reserve(10);
    const engine::Vector3 origin = position - projectileInfo.shotRay.direction.Normalized() * 0.1f;
    const float reach = warhead_explosion::Reach(settings, projectileInfo);
    const std::vector<engine::Collider*> colliders = engine::Physics::OverlapSphere(
        origin, reach, warhead_aim::MaskOf(LayerManager::explodableLayerMask));
    warhead_explosion::Gather(settings, projectileInfo, origin, reach, colliders, blockHitInfo, candidates);
    warhead_explosion::Apply(*this, settings, projectileInfo, origin, position, candidates);
}

}  // namespace zorvik
