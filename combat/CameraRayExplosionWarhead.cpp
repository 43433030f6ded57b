/*
 * Casts a ray from near the detonation point to find one landing point, then hands the colliders
 * around it to the shared explosion code. The ray query takes one of two forms and its nearest hit
 * sets the landing; Gather then turns the overlapped colliders into candidates and Apply works
 * through them. Query results arrive in static helper arrays, so the ray hits are copied into
 * `hitInfos` straight after each query.
 */
#include "combat/CameraRayExplosionWarhead.h"

#include <algorithm>
#include <span>

#include "combat/WarheadAim.h"
#include "core/runtime/LayerManager.h"
#include "core/runtime/PhysicsNoAllocHelper.h"
#include "engine/core/Statics.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/reflect/Registration.h"

namespace zorvik {

std::vector<engine::RaycastHit> CameraRayExplosionWarhead::blockHitInfo;

namespace {
const engine::ClassRegistration<CameraRayExplosionWarhead> registration{"CameraRayExplosionWarhead"};
const engine::Statics::Registration reset{"CameraRayExplosionWarhead",
                                          [] { CameraRayExplosionWarhead::blockHitInfo.clear(); }};

void AppendResults(std::vector<engine::RaycastHit>& to, int count) {
    to.insert(to.end(), PhysicsNoAllocHelper::raycastResults.begin(),
              PhysicsNoAllocHelper::raycastResults.begin() + count);
}
}  // namespace

CameraRayExplosionWarhead::CameraRayExplosionWarhead() {
    hitInfos.reserve(PhysicsNoAllocHelper::maxDepth * 2);
    onDetonate.Add(this, &CameraRayExplosionWarhead::OnDetonate);
}

// The clone binds the handler to itself and starts with an empty, newly reserved `hitInfos`,
// because hits belong to one detonation.
CameraRayExplosionWarhead::CameraRayExplosionWarhead(const CameraRayExplosionWarhead& other)
    : Warhead(other),
      rayRadius(other.rayRadius),
      maxDistance(other.maxDistance),
      bias(other.bias),
      debugWarhead(other.debugWarhead),
      unblockable(other.unblockable),
      radius(other.radius),
      widthScalar(other.widthScalar),
      deathWarhead(other.deathWarhead),
      deathWarheadEffect(other.deathWarheadEffect),
      deathWarheadDamage(other.deathWarheadDamage),
      deathWarheadImpactForce(other.deathWarheadImpactForce) {
    hitInfos.reserve(PhysicsNoAllocHelper::maxDepth * 2);
    onDetonate.Add(this, &CameraRayExplosionWarhead::OnDetonate);
}

void CameraRayExplosionWarhead::OnDetonate(const WeaponProjectileInfo& projectileInfo,
                                           const engine::Vector3& position, const engine::Quaternion&) {
    const engine::Vector3 shotDirection = projectileInfo.shotRay.direction.Normalized();
    const engine::Vector3 origin = position + shotDirection * bias;
    engine::Vector3 direction = projectileInfo.shotRay.direction;
    // Subtracting the bias keeps the reach measured from the arrival point: with maxDistance 10,
    // shotPower 2 and bias -0.5 the ray starts 0.5 behind it, runs 20.5 and ends 20 past it.
    const float length = maxDistance * static_cast<float>(projectileInfo.shotPower) - bias;

    hitInfos.clear();
    const int alwaysHit = PhysicsNoAllocHelper::RaycastAll(
        origin, direction, length, warhead_aim::MaskOf(LayerManager::autoAimAlwaysHitLayerMask));
    // One always-hit collider is enough to settle the landing, and the hero-shootable query is
    // then skipped. Aim assist may turn the ray only after a miss here.
    if (alwaysHit > 0) {
        AppendResults(hitInfos, alwaysHit);
    } else {
        direction = warhead_aim::AssistedDirection(origin, direction, length, rayRadius, false);
        AppendResults(hitInfos,
                      PhysicsNoAllocHelper::RaycastAll(origin, direction, length,
                                                       warhead_aim::MaskOf(LayerManager::heroShootableLayerMask)));
    }
    // The landing is read from the front, so the nearest hit has to come first.
    std::stable_sort(hitInfos.begin(), hitInfos.end(),
                     [](const engine::RaycastHit& a, const engine::RaycastHit& b) { return a.distance < b.distance; });
    // With no hit at all the blast goes off at the arrival point.
    const engine::Vector3 landing = hitInfos.empty() ? position : hitInfos.front().point;

    const warhead_explosion::ExplosionSettings settings{unblockable,  radius,
                                                        widthScalar,  deathWarhead,
                                                        deathWarheadEffect, deathWarheadDamage,
                                                        deathWarheadImpactForce};
    std::vector<ExplosionImpactInfo> candidates;
    candidates.reserve(PhysicsNoAllocHelper::maxOverlaps);
    // Pulled 0.1 back along the shot so the blast centre sits just before the struck surface;
    // Apply still receives the true landing point.
    const engine::Vector3 explosionOrigin = landing - shotDirection * 0.1f;
    const float reach = warhead_explosion::Reach(settings, projectileInfo);
    const int count = PhysicsNoAllocHelper::OverlapSphere(explosionOrigin, reach,
                                                          warhead_aim::MaskOf(LayerManager::explodableLayerMask));
    const std::span<engine::Collider* const> colliders(PhysicsNoAllocHelper::overlapResults.data(),
                                                       static_cast<size_t>(count));
    // Gather finishes with the shared overlap array before Apply runs, and `candidates` is local,
    // so a detonation nested in Apply cannot change this list.
    warhead_explosion::Gather(settings, projectileInfo, explosionOrigin, reach, colliders, blockHitInfo, candidates);
    warhead_explosion::Apply(*this, settings, projectileInfo, explosionOrigin, landing, candidates);
}

}  // namespace zorvik
