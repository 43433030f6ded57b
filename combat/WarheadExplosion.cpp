#include "combat/WarheadExplosion.h"

#include <algorithm>
#include <cmath>

#include "audiofx/AttachedEffect.h"
#include "combat/Health.h"
#include "combat/ImpactInfo.h"
#include "combat/Shootable.h"
#include "combat/Warhead.h"
#include "combat/WarheadAim.h"
#include "core/runtime/LayerManager.h"
#include "core/runtime/LayerMaskUtility.h"
#include "core/runtime/PhysicsNoAllocHelper.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"

namespace zorvik::warhead_explosion {

namespace {

// A collider's world box, computed once per use.
struct Box {
    engine::Vector3 min, max;
    explicit Box(const engine::Collider& collider) { collider.GetBounds(min, max); }
    engine::Vector3 Center() const { return (min + max) * 0.5f; }
    engine::Vector3 Closest(const engine::Vector3& point) const {
        return {std::clamp(point.x, min.x, max.x), std::clamp(point.y, min.y, max.y),
                std::clamp(point.z, min.z, max.z)};
    }
};

bool InRange(const engine::Vector3& toCenter, const engine::Vector3& toClosest, float reach) {
    return toCenter.Magnitude() <= reach || toClosest.Magnitude() <= reach;
}

// Walks the hits between the blast and `target`, nearest first.
bool Blocked(const engine::Collider* target, const engine::Vector3& start, const engine::Vector3& direction,
             float length, std::vector<engine::RaycastHit>& blockHitInfo) {
    blockHitInfo.clear();
    const int count = PhysicsNoAllocHelper::RaycastAll(
        start, direction, length, warhead_aim::MaskOf(LayerManager::explosionBlockingLayerMask));
    blockHitInfo.insert(blockHitInfo.end(), PhysicsNoAllocHelper::raycastResults.begin(),
                        PhysicsNoAllocHelper::raycastResults.begin() + count);
    static constexpr auto byDistance = [](const engine::RaycastHit& a, const engine::RaycastHit& b) {
        return a.distance < b.distance;
    };
    std::stable_sort(blockHitInfo.begin(), blockHitInfo.end(), byDistance);
    for (const engine::RaycastHit& hit : blockHitInfo) {
        if (hit.collider == target) return false;
        if (!hit.collider) continue;
        const engine::Rigidbody* body = hit.collider->AttachedRigidbody();
        // Static scenery blocks unless it is on the see-through layer; a see-through collider with
        // no body and no shootable lets the blast through.
        if (warhead_aim::LayerOf(hit.collider) != LayerManager::transparentFXLayer && !body) return true;
        const Shootable* shootable = hit.collider->GetComponent<Shootable>();
        if (shootable && shootable->blocksExplosions) return true;
        if (!shootable && body && body->IsKinematic()) return true;
    }
    return false;
}

}  // namespace

float Reach(const ExplosionSettings& settings, const WeaponProjectileInfo& shot) {
    return shot.radius > 0.0f ? shot.radius : settings.radius;
}

void Gather(const ExplosionSettings& settings, const WeaponProjectileInfo& shot, const engine::Vector3& origin,
            float reach, std::span<engine::Collider* const> colliders, std::vector<engine::RaycastHit>& blockHitInfo,
            std::vector<ExplosionImpactInfo>& candidates) {
    candidates.clear();
    const engine::Vector3 shotDirection = shot.shotRay.direction.Normalized();
    const uint32_t alwaysHit = warhead_aim::MaskOf(LayerManager::autoAimAlwaysHitLayerMask);
    for (engine::Collider* collider : colliders) {
        if (!collider) continue;
        const Box box(*collider);
        const engine::Vector3 toCenter = box.Center() - origin;
        const engine::Vector3 dir = toCenter.Normalized();
        const engine::Vector3 rayStart = origin - dir * 0.1f;
        const float across = reach * settings.widthScalar;
        const float scaledRadius =
            across + (reach - across) * std::fabs(engine::Vector3::Dot(dir, shotDirection));
        const engine::Vector3 toClosest = box.Closest(origin) - origin;
        if (!InRange(toCenter, toClosest, scaledRadius)) continue;
        Shootable* shootable = collider->GetComponent<Shootable>();
        if (shootable && !InRange(toCenter, toClosest, scaledRadius * shootable->explosionRadusScalar)) continue;
        if (!settings.unblockable && !LayerMaskUtility::Contains(alwaysHit, warhead_aim::LayerOf(collider)) &&
            Blocked(collider, rayStart, dir, toCenter.Magnitude(), blockHitInfo))
            continue;

        engine::Rigidbody* body = shootable ? shootable->Rigidbody.Get() : nullptr;
        if (!body) {
            candidates.push_back({collider, nullptr, shootable, toCenter, rayStart, scaledRadius});
            continue;
        }
        // One entry per body, through its part with the highest multiplier; earlier parts win ties.
        bool bodySeen = false;
        for (ExplosionImpactInfo& candidate : candidates) {
            if (candidate.rigidbody.Get() != body) continue;
            bodySeen = true;
            const Shootable* recorded = candidate.shootable.Get();
            if (recorded && recorded->damageMultiplier < shootable->damageMultiplier) {
                candidate.collider = collider;
                candidate.shootable = shootable;
                candidate.direction = toCenter;
                candidate.scaledRadius = scaledRadius;
                break;
            }
        }
        if (!bodySeen) candidates.push_back({collider, body, shootable, toCenter, rayStart, scaledRadius});
    }
}

ImpactResult HitTarget(Warhead& owner, const WeaponProjectileInfo& shot, const engine::Vector3& direction, float force,
                       const engine::Vector3& point, Shootable& shootable, ImpactInfo& hit) {
    owner.impactInfo.Reset();
    owner.impactInfo.weaponProjectileInfo = shot;
    owner.impactInfo.direction = direction;
    owner.impactInfo.surfaceNormal = direction;
    owner.impactInfo.force = force;
    owner.impactInfo.point = point;
    owner.impactInfo.type = shot.impactType;
    owner.impactInfo.weaponProjectileInfo.impactType = shot.impactType;
    owner.impactInfo.impactTime = static_cast<float>(engine::Time::GameTime());
    hit = owner.impactInfo;
    return shootable.Impact(hit);
}

void DetonateDeathWarhead(Warhead& owner, const ExplosionSettings& settings, const WeaponProjectileInfo& shot,
                          const ImpactInfo& hit, const Shootable* shootable) {
    if (!settings.deathWarhead) return;
    WeaponProjectileInfo death = hit.weaponProjectileInfo;
    // A fresh id: the same-shot rule would otherwise swallow the chain's damage.
    death.Initialise();
    death.projectileTemplate = nullptr;
    death.warhead = settings.deathWarhead;
    death.warheadImpactEffect = settings.deathWarheadEffect;
    death.damage = settings.deathWarheadDamage;
    death.impactForce = static_cast<float>(settings.deathWarheadImpactForce);
    death.chainReaction = shot.chainReaction + 1;
    const engine::Rigidbody* body = shootable ? shootable->Rigidbody.Get() : nullptr;
    const engine::Vector3 at = body ? body->WorldCenterOfMass() : owner.GetTransform()->GetPosition();
    settings.deathWarhead->Detonate(death, at, owner.GetTransform()->GetRotation());
}

void SpawnAttachedEffect(Warhead& owner, const Shootable* shootable, engine::Rigidbody* body,
                         const engine::Vector3& direction) {
    if (owner.targetAttachedEffect && shootable && shootable->TargetingTransform && body &&
        !(!shootable->Health && body->IsKinematic()))
        owner.SpawnTargetAttachedEffect(shootable->TargetingTransform.Get(), body->WorldCenterOfMass(),
                                        engine::Quaternion::LookRotation(direction));
}

void Apply(Warhead& owner, const ExplosionSettings& settings, const WeaponProjectileInfo& shot,
           const engine::Vector3& origin, const engine::Vector3& effectPosition,
           const std::vector<ExplosionImpactInfo>& candidates) {
    for (const ExplosionImpactInfo& candidate : candidates) {
        const engine::Collider* collider = candidate.collider.Get();
        Shootable* shootable = candidate.shootable.Get();
        // Gone since gathering (a nested blast destroyed it): nothing left to hit.
        if (!collider || !shootable) continue;
        const Box box(*collider);
        const engine::Vector3 dir = (box.Center() - origin).Normalized();
        const float falloff =
            candidate.scaledRadius > 0.0f
                ? std::clamp(1.0f - candidate.direction.Magnitude() / candidate.scaledRadius, 0.2f, 1.0f)
                : 0.2f;

        ImpactInfo hit;
        const ImpactResult result = HitTarget(owner, shot, dir, falloff * shot.impactForce, box.Closest(origin), *shootable, hit);

        if (result.wasKilled) DetonateDeathWarhead(owner, settings, shot, hit, candidate.shootable.Get());
        SpawnAttachedEffect(owner, candidate.shootable.Get(), candidate.rigidbody.Get(), dir);
    }
    owner.SpawnWarheadEffect(shot, effectPosition, engine::Quaternion::LookRotation(engine::Vector3::Up(),
                                                                                    engine::Vector3::Back()));
}

}  // namespace zorvik::warhead_explosion
