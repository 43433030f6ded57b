#include "combat/ExplosionWarhead.h"

#include <span>

#include "core/runtime/LayerManager.h"
#include "combat/WarheadAim.h"
#include "engine/core/Statics.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/reflect/Registration.h"

namespace zorvik {

std::vector<engine::RaycastHit> ExplosionWarhead::blockHitInfo;
std::vector<engine::Collider*> ExplosionWarhead::overlapColliders;

namespace {
const engine::ClassRegistration<ExplosionWarhead> registration{"ExplosionWarhead"};
constexpr size_t kFirstOverlapRoom = 64;

const engine::Statics::Registration reset{"ExplosionWarhead", [] {
    ExplosionWarhead::blockHitInfo.clear();
    ExplosionWarhead::overlapColliders.assign(kFirstOverlapRoom, nullptr);
}};

// Every collider in the sphere, however many: a full buffer may have cut the list short, so it
// grows and the query runs again.
std::span<engine::Collider* const> OverlapAll(const engine::Vector3& center, float radius, uint32_t mask) {
    std::vector<engine::Collider*>& buffer = ExplosionWarhead::overlapColliders;
    if (buffer.empty()) buffer.resize(kFirstOverlapRoom);
    for (;;) {
        const int count = engine::Physics::OverlapSphereNonAlloc(center, radius, buffer, mask);
        if (static_cast<size_t>(count) < buffer.size()) return {buffer.data(), static_cast<size_t>(count)};
        buffer.resize(buffer.size() * 2);
    }
}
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
    // Gathering is over before any target is hit, so a nested blast may reuse the buffer.
    const std::span<engine::Collider* const> colliders =
        OverlapAll(origin, reach, warhead_aim::MaskOf(LayerManager::explodableLayerMask));
    warhead_explosion::Gather(settings, projectileInfo, origin, reach, colliders, blockHitInfo, candidates);
    warhead_explosion::Apply(*this, settings, projectileInfo, origin, position, candidates);
}

}  // namespace zorvik
