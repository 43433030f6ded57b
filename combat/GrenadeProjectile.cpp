/*
 * Gives a physics body its launch velocity and afterwards runs two countdowns, one that puts the
 * grenade back on its own layer and one that detonates it. Both advance in the late update.
 * Touching a suitable target can detonate it earlier through OnCollisionEnter, and both routes end
 * in Detonate.
 */
#include "combat/GrenadeProjectile.h"

#include "combat/TrajectoryCalculator.h"
#include "combat/Warhead.h"
#include "combat/WarheadAim.h"
#include "core/runtime/LayerManager.h"
#include "core/runtime/LayerMaskUtility.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "engine/reflect/Registration.h"
#include "engine/render/TrailRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"

namespace zorvik {

namespace {
const engine::ClassRegistration<GrenadeProjectile> registration{"GrenadeProjectile"};
}  // namespace

void GrenadeProjectile::Awake() {
    Projectile::Awake();
    // Read before any launch changes the layer; DetectCollisions restores this value.
    defaultLayer = GetGameObject()->GetLayer();
}

void GrenadeProjectile::OnProjectileLaunched(WeaponProjectileInfo shot) {
    const engine::Vector3 position = GetTransform()->GetPosition();
    if (trailRenderer) {
        // A reused grenade would otherwise draw its trail from where its last flight ended.
        trailRenderer->Clear();
        trailRenderer->AddPosition(position);
    }
    if (rigidbody)
        rigidbody->SetVelocity(TrajectoryCalculator::GetLaunchVelocity(
            position, shot.targetingInfo.GetCurrentTargetPosition(), flightTime));
    if (LayerManager::bulletTravelLayer >= 0) GetGameObject()->SetLayer(LayerManager::bulletTravelLayer);
    // With the defaults, collisions return at 1.5 - 0.3 = 1.2 s and the blast comes at 1.5 + 0.5 =
    // 2 s. fullCollisionTime must not exceed flightTime: a negative start means not running, and
    // the layer would stay changed.
    detectCollisionTimer = flightTime - fullCollisionTime;
    detonateTimer = flightTime + extraDetonationTime;
}

void GrenadeProjectile::UpdateTimedEvents() {
    const float delta = engine::Time::DeltaTime();
    if (detectCollisionTimer >= 0.0f) {
        detectCollisionTimer -= delta;
        // Fires once, on the frame the timer crosses zero; after that the negative value skips the
        // block.
        if (detectCollisionTimer < 0.0f) DetectCollisions();
    }
    if (detonateTimer >= 0.0f) {
        detonateTimer -= delta;
        if (detonateTimer < 0.0f) Detonate();
    }
}

void GrenadeProjectile::DetectCollisions() { GetGameObject()->SetLayer(defaultLayer); }

void GrenadeProjectile::Detonate() {
    if (Warhead* warhead = projectileInfo.warhead.Get()) {
        const engine::Transform* transform = GetTransform();
        warhead->Detonate(projectileInfo, transform->GetPosition(), transform->GetRotation());
    }
    DestroyMe();
}

void GrenadeProjectile::OnCollisionEnter(const engine::Collision& collision) {
    // A pooled grenade keeps its body; its contacts set nothing off.
    if (destroyed) return;
    const int layer = warhead_aim::LayerOf(collision.collider);
    if (layer < 0) return;
    // Contact with any other layer is ignored, and the grenade flies on until its timer ends.
    if (LayerMaskUtility::Contains(warhead_aim::MaskOf(LayerManager::autoAimLayerMask), layer) ||
        LayerMaskUtility::Contains(warhead_aim::MaskOf(LayerManager::comboPropLayerMask), layer))
        Detonate();
}

}  // namespace zorvik
