/*
 * Answers each onDetonate event with one search and at most one hurt target. A sphere sweep over
 * the always-hit layers comes first; only when it finds nothing is an assisted direction taken and
 * a plain ray sent over the shootable layers. Both queries leave their hits in the shared
 * PhysicsNoAllocHelper buffer, from which they are copied to hitInfos and sorted by distance. The
 * nearest hit gets the impact effect, and its Shootable, if it has one, gets the impact.
 */
#include "combat/LightningChainWarhead.h"

#include <algorithm>

#include "combat/Health.h"
#include "combat/Projectile.h"
#include "combat/Shootable.h"
#include "combat/WarheadAim.h"
#include "core/runtime/LayerManager.h"
#include "core/runtime/PhysicsNoAllocHelper.h"
#include "core/util/ProxyLayerMask.h"
#include "engine/io/Log.h"
#include "engine/physics/Collider.h"
#include "engine/reflect/Registration.h"
#include "engine/time/Time.h"

namespace zorvik {

namespace {
using W = LightningChainWarhead;
const engine::ClassRegistration<W> registration{"LightningChainWarhead", [](auto& c) {
    c.Field("radius", &W::radius)
        .Field("maxDistance", &W::maxDistance)
        .Field("bias", &W::bias)
        .Field("chainProjectile", &W::chainProjectile)
        .Field("chainWarhead", &W::chainWarhead)
        .Field("maxChainRadius", &W::maxChainRadius)
        .Field("hitsPerChain", &W::hitsPerChain)
        .Field("chainLayers", &W::chainLayers)
        .Field("chainCanBeBlocked", &W::chainCanBeBlocked)
        .Field("debugWarhead", &W::debugWarhead);
}};

// Copies the first `count` entries out of the shared buffer. It has to run before the next query,
// which writes over them.
void AppendResults(std::vector<engine::RaycastHit>& to, const int count) {
    to.insert(to.end(), PhysicsNoAllocHelper::raycastResults.begin(), PhysicsNoAllocHelper::raycastResults.begin() + count);
}

bool Nearer(const engine::RaycastHit& a, const engine::RaycastHit& b) { return a.distance < b.distance; }
}  // namespace

LightningChainWarhead::LightningChainWarhead() {
    // Space for two result sets of maxDepth hits. The two branches of OnDetonate exclude each
    // other, so one detonation appends a single set and does not allocate within that size.
    hitInfos.reserve(PhysicsNoAllocHelper::maxDepth * 2);
    onDetonate.Add(this, &LightningChainWarhead::OnDetonate);
}

// The handler is bound to one object, so a copy has to bind itself. hitInfos is not copied and
// starts empty.
LightningChainWarhead::LightningChainWarhead(const LightningChainWarhead& other)
    : Warhead(other),
      radius(other.radius),
      maxDistance(other.maxDistance),
      bias(other.bias),
      chainProjectile(other.chainProjectile),
      chainWarhead(other.chainWarhead),
      maxChainRadius(other.maxChainRadius),
      hitsPerChain(other.hitsPerChain),
      chainLayers(other.chainLayers),
      chainCanBeBlocked(other.chainCanBeBlocked),
      debugWarhead(other.debugWarhead) {
    hitInfos.reserve(PhysicsNoAllocHelper::maxDepth * 2);
    onDetonate.Add(this, &LightningChainWarhead::OnDetonate);
}

void LightningChainWarhead::OnDetonate(const WeaponProjectileInfo& projectileInfo, const engine::Vector3& position,
                                       const engine::Quaternion& rotation) {
    // A copy, because hitCount is raised below and the caller's info is const.
    WeaponProjectileInfo shot = projectileInfo;
    const engine::Vector3 shotDirection = shot.shotRay.direction.Normalized();
    const engine::Vector3 origin = position + shotDirection * bias;
    engine::Vector3 direction = shot.shotRay.direction;
    // Taking the bias off keeps the far end in place when the origin shifts. With the defaults and
    // a shotPower of 1, the origin lies 0.5 behind the detonation point and the length is 10.5, so
    // the search still ends 10 units past that point.
    const float length = maxDistance * static_cast<float>(shot.shotPower) - bias;

    hitInfos.clear();
    const int alwaysHit = PhysicsNoAllocHelper::SphereCastAll(origin, radius, direction, length,
                                                              warhead_aim::MaskOf(LayerManager::autoAimAlwaysHitLayerMask));
    if (alwaysHit > 0) {
        // A hit at the ray start has no direction to turn to.
        const engine::Vector3 turned = (PhysicsNoAllocHelper::raycastResults[0].point - origin).Normalized();
        // The hits are already found here, so the turned direction only shapes the impact's
        // direction further down.
        if (turned.SqrMagnitude() > 0.0f) direction = turned;
        AppendResults(hitInfos, alwaysHit);
    } else {
        // In this branch the new direction steers the ray as well as the impact.
        direction = warhead_aim::AssistedDirection(origin, direction, length, radius, false);
        AppendResults(hitInfos, PhysicsNoAllocHelper::RaycastAll(origin, direction, length,
                                                                 warhead_aim::MaskOf(LayerManager::heroShootableLayerMask)));
    }
    // With nothing found, the effect plays where the warhead went off and nobody is hurt.
    if (hitInfos.empty()) {
        SpawnWarheadEffect(shot, position, rotation);
        return;
    }

    // Equal distances keep the order in which the query returned them: of 4.0, 2.5 and 2.5, the
    // first 2.5 wins.
    std::stable_sort(hitInfos.begin(), hitInfos.end(), Nearer);
    const engine::RaycastHit nearest = hitInfos.front();
    const engine::Ref<Shootable> shootable = nearest.collider ? nearest.collider->GetComponent<Shootable>() : nullptr;
    // Only what comes after the first body counts as a power shot: the first is always hurt.
    const int32_t bodiesBefore = shot.hitCount;
    // Raised before the info is passed on, so the effect and the impact both see a count that
    // includes this body: 0 becomes 1 for the first.
    ++shot.hitCount;
    SpawnWarheadEffect(shot, nearest.point, engine::Quaternion::LookRotation(nearest.normal));
    if (!shootable) return;
    // Only the impact is skipped for an immune body; its effect has already been spawned above.
    if (bodiesBefore != 0 && shootable->immuneToPowerShots) return;

    impactInfo.Reset();
    impactInfo.point = nearest.point;
    impactInfo.surfaceNormal = nearest.normal;
    // Halfway between the flight from the launch point and the search direction: (1, 0, 0) and (0,
    // 0, 1) give about (0.71, 0, 0.71).
    impactInfo.direction = ((position - shot.launchPosition).Normalized() + direction.Normalized()).Normalized();
    impactInfo.weaponProjectileInfo = shot;
    impactInfo.type = shot.impactType;
    impactInfo.force = shot.impactForce;
    impactInfo.impactTime = static_cast<float>(engine::Time::GameTime());
    // A local copy, so the point and direction used after Impact hold even if impactInfo is
    // refilled meanwhile.
    const ImpactInfo hit = impactInfo;
    shootable->Impact(hit);
    // Tested again because Impact runs the target's own code, which may destroy it.
    if (shootable && shootable->Health)
        SpawnTargetAttachedEffect(shootable->TargetingTransform.Get(), hit.point, engine::Quaternion::LookRotation(hit.direction));
    engine::Log::Warning("Chain lighting needs re-implementing", this);
}

}  // namespace zorvik
