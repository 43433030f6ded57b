#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "combat/ImpactInfo.h"
#include "combat/ImpactResult.h"
#include "combat/WeaponProjectileInfo.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Ref.h"

namespace engine {
class Collider;
class GameObject;
class Rigidbody;
}  // namespace engine

namespace zorvik {

class Shootable;
class Warhead;

// The area explosion shared by the explosion warheads.
namespace warhead_explosion {

// One candidate target of an explosion.
struct ExplosionImpactInfo {
    engine::Ref<engine::Collider> collider;
    engine::Ref<engine::Rigidbody> rigidbody;
    engine::Ref<Shootable> shootable;
    // Bounding-box centre minus the explosion origin, not normalised.
    engine::Vector3 direction;
    engine::Vector3 impactPoint;
    // The ellipsoid reach toward this collider, before the shootable's own scale.
    float scaledRadius = 0.0f;
};

struct ExplosionSettings {
    bool unblockable = false;
    // The configured reach; a positive record radius replaces it for one detonation only.
    float radius = 10.0f;
    float widthScalar = 1.0f;
    engine::Ref<Warhead> deathWarhead;
    engine::Ref<engine::GameObject> deathWarheadEffect;
    float deathWarheadDamage = 1.0f;
    int32_t deathWarheadImpactForce = 1;
};

// The reach of one detonation: the record's radius when positive, else the configured one.
float Reach(const ExplosionSettings& settings, const WeaponProjectileInfo& shot);

// Gathers the colliders in reach around `origin` that the blast can see, one per body, into
// `candidates` (cleared first). `blockHitInfo` is the owner's reused line-of-sight list.
void Gather(const ExplosionSettings& settings, const WeaponProjectileInfo& shot, const engine::Vector3& origin,
            float reach, std::span<engine::Collider* const> colliders, std::vector<engine::RaycastHit>& blockHitInfo,
            std::vector<ExplosionImpactInfo>& candidates);

// One explosion hit through the owner's scratch record, a copy of `shot` along `direction`; `hit`
// receives the record handed to the target.
ImpactResult HitTarget(Warhead& owner, const WeaponProjectileInfo& shot, const engine::Vector3& direction, float force,
                       const engine::Vector3& point, Shootable& shootable, ImpactInfo& hit);
// Sets off the death warhead (when there is one) where `shootable`, just killed by `hit`, was: the
// killing record with a fresh id, one more chain link and the death warhead's own numbers.
void DetonateDeathWarhead(Warhead& owner, const ExplosionSettings& settings, const WeaponProjectileInfo& shot,
                          const ImpactInfo& hit, const Shootable* shootable);
// The owner's target-attached effect on a hit body, unless it is a kinematic body without a Health.
void SpawnAttachedEffect(Warhead& owner, const Shootable* shootable, engine::Rigidbody* body,
                         const engine::Vector3& direction);

// Hits every candidate with a force falling off with distance and full damage, sets off the death
// warhead for each kill, then spawns the record's impact effect once at `effectPosition`.
void Apply(Warhead& owner, const ExplosionSettings& settings, const WeaponProjectileInfo& shot,
           const engine::Vector3& origin, const engine::Vector3& effectPosition,
           const std::vector<ExplosionImpactInfo>& candidates);

}  // namespace warhead_explosion
}  // namespace zorvik
