/*
 * Hits targets by their place on the screen, with a distance limit only for flagged ones.
 * Construction hooks OnDetonate onto the warhead's own event. OnDetonate first gathers candidates,
 * at most one per rigid body, and then hits them one after another through the shared explosion
 * helpers, which also handle death warheads and attached effects. The warhead's own effect is
 * spawned last.
 */
#include "combat/ExplosionScreenWarhead.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "combat/Health.h"
#include "combat/Shootable.h"
#include "combat/WarheadExplosion.h"
#include "core/runtime/LayerManager.h"
#include "core/util/CameraExtensions.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/reflect/Registration.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "hero/Hero.h"
#include "hero/HeroCamera.h"

namespace zorvik {

namespace {
const engine::ClassRegistration<ExplosionScreenWarhead> registration{"ExplosionScreenWarhead", [](auto& c) {
    c.Field("deathWarhead", &ExplosionScreenWarhead::deathWarhead)
        .Field("deathWarheadEffect", &ExplosionScreenWarhead::deathWarheadEffect)
        .Field("deathWarheadDamage", &ExplosionScreenWarhead::deathWarheadDamage)
        .Field("deathWarheadImpactForce", &ExplosionScreenWarhead::deathWarheadImpactForce)
        .Field("minForceDistance", &ExplosionScreenWarhead::minForceDistance)
        .Field("radius", &ExplosionScreenWarhead::radius)
        .Field("widthScalar", &ExplosionScreenWarhead::widthScalar);
}};

// A target's world box: its collider's, or a point at its aim point without one.
struct Box {
    engine::Vector3 min, max;
    Box(const engine::Collider* collider, const engine::Vector3& fallback) : min(fallback), max(fallback) {
        if (collider) collider->GetBounds(min, max);
    }
    engine::Vector3 Center() const { return (min + max) * 0.5f; }
    // Clamping each axis by itself gives the nearest point of the box: for a box from 0 to 2 on
    // each axis, (5, 1, -1) gives (2, 1, 0). A point inside comes back unchanged.
    engine::Vector3 Closest(const engine::Vector3& point) const {
        return {std::clamp(point.x, min.x, max.x), std::clamp(point.y, min.y, max.y), std::clamp(point.z, min.z, max.z)};
    }
};

// The hero's own shootables sit on his hit colliders under his object, not only on it.
bool IsHeros(const Shootable& target, const Hero* hero) {
    if (!hero) return false;
    if (&target == hero->Shootable.Get()) return true;
    return target.GetTransform()->IsChildOf(hero->GetTransform());
}
}  // namespace

ExplosionScreenWarhead::ExplosionScreenWarhead() { onDetonate.Add(this, &ExplosionScreenWarhead::OnDetonate); }

// The copy has to subscribe itself, since the handler is bound to `this`. A new tuned field must
// be added to this list as well, or copies start with its default.
ExplosionScreenWarhead::ExplosionScreenWarhead(const ExplosionScreenWarhead& other)
    : Warhead(other),
      deathWarhead(other.deathWarhead),
      deathWarheadEffect(other.deathWarheadEffect),
      deathWarheadDamage(other.deathWarheadDamage),
      deathWarheadImpactForce(other.deathWarheadImpactForce),
      minForceDistance(other.minForceDistance),
      radius(other.radius),
      widthScalar(other.widthScalar) {
    onDetonate.Add(this, &ExplosionScreenWarhead::OnDetonate);
}

void ExplosionScreenWarhead::OnDetonate(const WeaponProjectileInfo& projectileInfo, const engine::Vector3& position,
                                        const engine::Quaternion&) {
    const engine::Vector3 shotDirection = projectileInfo.shotRay.direction.Normalized();
    // Pulled back slightly against the shot, so that a blast on a surface is measured from just in
    // front of it.
    const engine::Vector3 origin = position - shotDirection * 0.1f;
    const HeroCamera* rig = HeroCamera::Instance();
    const engine::Camera* aimCamera = rig ? rig->aimCamera.Get() : nullptr;
    Hero* hero = Hero::GetHero();

    // Gathered in full before the first hit, because hits can set off further blasts while the
    // list of targets would still be walked.
    std::vector<ExplosionImpactInfo> candidates;
    candidates.reserve(10);
    for (const engine::Ref<Shootable>& entry : Shootable::Targets()) {
        Shootable* target = entry.Get();
        if (!target || !target->IsActiveAndEnabled() || target->GetGameObject()->GetLayer() == LayerManager::disabledLayer)
            continue;
        const engine::Vector3 aimPoint = target->TargetingPosition();
        const engine::Vector3 toTarget = aimPoint - origin;
        const engine::Vector3 dir = toTarget.Normalized();
        // Without a camera rig there is no view to test against, so nothing is gathered; the
        // warhead's effect at the end still plays.
        if (!rig) continue;
        if (CameraExtensions::OutsideViewportFactor(aimCamera, aimPoint) > screenMargin) continue;
        if (IsHeros(*target, hero)) continue;
        engine::Collider* collider = target->Collider.Get();
        // Flagged targets are hit only within reach of the blast; for the others the screen test
        // is enough, however far away they are.
        if (target->immuneToScreenExplosions) {
            const float across = radius * widthScalar;
            // The reach blends from the width across the shot to the full radius along it. With
            // radius 10 and a width scalar of 0.5 it is 5 sideways, 10 straight ahead or behind
            // and 7.5 at 60 degrees, before the target's own scalar.
            const float reach = (across + (radius - across) * std::fabs(engine::Vector3::Dot(dir, shotDirection))) *
                                target->explosionRadusScalar;
            const engine::Vector3 toClosest = Box(collider, aimPoint).Closest(origin) - origin;
            // One of the two points within reach is enough, so a large target is hit by its near
            // side even when its aim point is too far.
            if (toTarget.Magnitude() > reach && toClosest.Magnitude() > reach) continue;
        }
        engine::Rigidbody* body = target->Rigidbody.Get();
        const ExplosionImpactInfo found{collider, body, target, toTarget, origin - dir * 0.1f};
        // With no body to group by, such a target gets an entry of its own.
        if (!body) {
            candidates.push_back(found);
            continue;
        }
        // One entry per body, through its part with the highest multiplier; earlier parts win ties.
        bool bodySeen = false;
        for (ExplosionImpactInfo& candidate : candidates) {
            if (candidate.rigidbody.Get() != body) continue;
            bodySeen = true;
            const Shootable* recorded = candidate.shootable.Get();
            // Parts of one body with multipliers 1, 3 and 3 leave the second part in the entry.
            if (recorded && recorded->damageMultiplier < target->damageMultiplier) {
                candidate.collider = collider;
                candidate.shootable = target;
                candidate.direction = toTarget;
                break;
            }
        }
        if (!bodySeen) candidates.push_back(found);
    }

    const warhead_explosion::ExplosionSettings settings{false, radius, widthScalar, deathWarhead, deathWarheadEffect,
                                                        deathWarheadDamage, deathWarheadImpactForce};
    bool comboPropKilled = false;
    for (const ExplosionImpactInfo& candidate : candidates) {
        Shootable* target = candidate.shootable.Get();
        // Gone since gathering (a nested blast destroyed it): nothing left to hit.
        if (!target) continue;
        const Box box(candidate.collider.Get(), target->TargetingPosition());
        const engine::Vector3 dir = (box.Center() - origin).Normalized();
        // Weakens the force only, not the damage. With a `minForceDistance` of 20, a target 5 away
        // gets 0.75, and one 18 away gets the floor of 0.2 instead of 0.1. A distance of zero or
        // less takes the floor and avoids the division.
        const float falloff = minForceDistance > 0.0f
                                  ? std::clamp(1.0f - candidate.direction.Magnitude() / minForceDistance, 0.2f, 1.0f)
                                  : 0.2f;
        // A fresh copy for each target, so that damage raised for one does not carry over to the
        // next.
        WeaponProjectileInfo shot = projectileInfo;
        // At least the target's hit points, so that one impact kills whatever takes full damage.
        if (const zorvik::Health* health = target->Health.Get()) shot.damage = std::max(shot.damage, health->CurrentHealth());
        ImpactInfo hit;
        const ImpactResult result =
            warhead_explosion::HitTarget(*this, shot, dir, falloff * shot.impactForce, box.Closest(origin), *target, hit);
        // Read again through the reference, because the impact may have destroyed the target and
        // left the earlier pointer stale.
        target = candidate.shootable.Get();
        if (!comboPropKilled && result.wasKilled && target && target->Chainable()) comboPropKilled = true;
        // Passes on the original record, not `shot` with its raised damage.
        if (result.wasKilled) warhead_explosion::DetonateDeathWarhead(*this, settings, projectileInfo, hit, target);
        // Resolved once more, since the death warhead may have removed the target or its body.
        warhead_explosion::SpawnAttachedEffect(*this, candidate.shootable.Get(), candidate.rigidbody.Get(), dir);
    }
    // One call per blast, however many chainable targets it killed.
    if (comboPropKilled && hero) hero->DelayedExcitement(excitementDelay);
    // The effect faces straight up whatever the shot's direction. The second axis only fixes the
    // roll and must not be parallel to the first.
    SpawnWarheadEffect(projectileInfo, position,
                       engine::Quaternion::LookRotation(engine::Vector3::Up(), engine::Vector3::Back()));
}

}  // namespace zorvik
