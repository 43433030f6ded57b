/*
 * Resolves a whole hitscan shot inside one detonation, in two passes. The first walks the sorted
 * ray hits, spawns effects, uses up the shot's pass-through power and records one entry per body
 * in the static table; the second deals the impacts from a local copy of it. Both passes depend on
 * nearest-first order, since depth, blocking and power-shot immunity follow from a body's place in
 * it.
 */
#include "combat/CameraRayWarhead.h"

#include "combat/Projectile.h"
#include "combat/Shootable.h"
#include "combat/WarheadAim.h"
#include "core/runtime/LayerManager.h"
#include "core/runtime/PhysicsNoAllocHelper.h"
#include "engine/core/Statics.h"
#include "engine/io/Log.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/reflect/Registration.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"

namespace zorvik {

int32_t CameraRayWarhead::hitInfoCount = 0;
std::array<engine::RaycastHit, CameraRayWarhead::kMaxHits> CameraRayWarhead::hitInfos;
int32_t CameraRayWarhead::shootablesHitCount = 0;
std::array<CameraRayWarhead::ShootableHitInfo, CameraRayWarhead::kMaxHits> CameraRayWarhead::shootableHitInfo;

namespace {
const engine::ClassRegistration<CameraRayWarhead> registration{"CameraRayWarhead"};
const engine::Statics::Registration reset{"CameraRayWarhead", [] {
    CameraRayWarhead::hitInfoCount = 0;
    CameraRayWarhead::hitInfos.fill({});
    CameraRayWarhead::shootablesHitCount = 0;
    CameraRayWarhead::shootableHitInfo.fill({});
}};

// Two shootables without a rigid body count as one body.
bool SameBody(const Shootable& a, const Shootable& b) { return a.Rigidbody.Get() == b.Rigidbody.Get(); }
}  // namespace

CameraRayWarhead::CameraRayWarhead() { onDetonate.Add(this, &CameraRayWarhead::OnDetonate); }

CameraRayWarhead::CameraRayWarhead(const CameraRayWarhead& other)
    : Warhead(other),
      radius(other.radius),
      maxDistance(other.maxDistance),
      bias(other.bias),
      debugWarhead(other.debugWarhead) {
    onDetonate.Add(this, &CameraRayWarhead::OnDetonate);
}

void CameraRayWarhead::OnDetonate(const WeaponProjectileInfo& projectileInfo, const engine::Vector3& position,
                                  const engine::Quaternion&) {
    // A copy, because the walk advances `hitCount`; the impacts later carry the final count.
    WeaponProjectileInfo shot = projectileInfo;
    const engine::Vector3 shotDirection = shot.shotRay.direction.Normalized();
    // A negative bias starts the ray behind the arrival point, so a surface exactly there is still
    // crossed.
    const engine::Vector3 origin = position + shotDirection * bias;
    engine::Vector3 direction = shot.shotRay.direction;
    const float length = static_cast<float>(shot.shotPower) * maxDistance - bias;

    const uint32_t shootableMask = warhead_aim::MaskOf(LayerManager::heroShootableLayerMask);
    hitInfoCount = engine::Physics::RaycastAll(origin, direction, hitInfos, length,
                                               warhead_aim::MaskOf(LayerManager::autoAimAlwaysHitLayerMask));
    if (hitInfoCount > 0) {
        PhysicsNoAllocHelper::SortByDistance(hitInfos.data(), hitInfoCount);
        // A hit at the ray start has no direction to turn to.
        const engine::Vector3 turned = (hitInfos[0].point - origin).Normalized();
        if (turned.SqrMagnitude() > 0.0f) direction = turned;
    } else {
        direction = warhead_aim::AssistedDirection(origin, direction, length, radius, true);
        hitInfoCount = engine::Physics::RaycastAll(origin, direction, hitInfos, length, shootableMask);
        PhysicsNoAllocHelper::SortByDistance(hitInfos.data(), hitInfoCount);
    }

    // Gather one entry per body, nearest first; `hitCount` is the running pass-through depth.
    shootablesHitCount = 0;
    engine::Vector3 lastPoint = position;
    for (int i = 0; i < hitInfoCount; ++i) {
        const engine::RaycastHit& hit = hitInfos[i];
        lastPoint = hit.point;
        Shootable* shootable = hit.collider ? hit.collider->GetComponent<Shootable>() : nullptr;
        if (!shootable) {
            // A collider without a Shootable, such as a wall, uses up one unit of power but gets
            // no entry.
            ++shot.hitCount;
        } else {
            int found = -1;
            for (int k = 0; k < shootablesHitCount; ++k) {
                const Shootable* recorded = shootableHitInfo[k].shootable.Get();
                if (recorded && SameBody(*recorded, *shootable)) {
                    found = k;
                    break;
                }
            }
            if (found >= 0) {
                ShootableHitInfo& entry = shootableHitInfo[found];
                Shootable* recorded = entry.shootable.Get();
                // A later collider of a recorded body takes over the entry only with a strictly
                // higher multiplier: a body at 1 followed by a head at 2 keeps the head, while
                // equal values keep the nearer hit. The slot stays the same and `hitCount` is not
                // raised, so further colliders of one body cost no power.
                if (recorded->damageMultiplier < shootable->damageMultiplier) {
                    entry = {shootable, shot.hitCount, hit.normal, hit.point};
                } else {
                    shootable = recorded;
                }
            } else if (shootablesHitCount < kMaxHits) {
                shootableHitInfo[shootablesHitCount++] = {shootable, shot.hitCount, hit.normal, hit.point};
                ++shot.hitCount;
            } else {
                // Only a body that cannot be recorded is lost.
                engine::Log::Error("Shootables array too small", this);
            }
        }
        SpawnWarheadEffect(shot, hit.point, warhead_aim::ImpactRotation(shotDirection));
        // Starting from a `hitCount` of 0, a shotPower of 2 ends the walk at the second body or
        // wall. An armour-piercing shot goes on through armour even with its power spent, and
        // stops at the next hit that is not armour.
        if (shot.hitCount >= shot.shotPower && !(shot.armourPiercing && shootable && shootable->isArmour())) break;
    }

    // `lastPoint` is where the walk stopped, so effect collisions are checked only along the
    // stretch the shot covered.
    if (hitInfoCount > 0)
        Projectile::CheckFXCollision(shot, position, lastPoint - position);
    else
        SpawnWarheadEffect(shot, position, warhead_aim::ImpactRotation(shotDirection));

    // A hit may set off another camera-ray warhead, which refills the shared table: apply from a copy.
    const int count = shootablesHitCount;
    const std::array<ShootableHitInfo, kMaxHits> bodies = shootableHitInfo;
    const engine::Vector3 rayDirection = direction.Normalized();
    const engine::Vector3 fromLaunch = (position - shot.launchPosition).Normalized();
    // Faces the effect along the flight, tipped slightly into the surface: flight (0, 0, 1) and
    // normal (0, 1, 0) give (0, -0.1, 1), about 6 degrees off.
    auto attach = [&](const ShootableHitInfo& entry) {
        Shootable* target = entry.shootable.Get();
        if (!target) return;
        SpawnTargetAttachedEffect(target->TargetingTransform.Get(), entry.hitPoint,
                                  engine::Quaternion::LookRotation((fromLaunch - entry.hitNormal * 0.1f).Normalized()));
    };
    int deepest = -1;
    for (int k = 0; k < count; ++k) {
        const ShootableHitInfo& entry = bodies[k];
        Shootable* target = entry.shootable.Get();
        if (!target) continue;
        // Immunity counts only behind the first entry, which is hit regardless. A skipped body
        // cannot stop the shot either, because the blocking check below is bypassed.
        if (k > 0 && target->immuneToPowerShots) continue;
        impactInfo.Reset();
        impactInfo.point = entry.hitPoint;
        impactInfo.surfaceNormal = entry.hitNormal;
        impactInfo.direction = rayDirection;
        impactInfo.weaponProjectileInfo = shot;
        impactInfo.type = shot.impactType;
        impactInfo.force = shot.impactForce;
        impactInfo.impactTime = static_cast<float>(engine::Time::GameTime());
        impactInfo.hitDepth = entry.hitDepth;
        // A detonation nested inside Impact may reset the member, so the target is given a local
        // copy.
        const ImpactInfo hit = impactInfo;
        const ImpactResult result = target->Impact(hit);
        if (!attachedEffectOnlyOnDeepestImpact) attach(entry);
        deepest = k;
        // Fetched again because the impact may have destroyed the target; a null one blocks
        // nothing.
        target = entry.shootable.Get();
        if (target && (result.wasKilled || result.isAlive) && target->blocksPowerShots &&
            !(shot.armourPiercing && target->isArmour()))
            break;
    }
    // `deepest` is the last body that took an impact and stays -1 when none did.
    if (attachedEffectOnlyOnDeepestImpact && deepest >= 0) attach(bodies[deepest]);
}

}  // namespace zorvik
