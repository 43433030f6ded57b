/*
 * Makes an object hittable and targetable. Impact turns an incoming hit into a result, passes it
 * through health, effects, listeners, physics and the combo counter in that order, and returns it.
 * Alongside, OnEnable enters the object in shared target lists, and UpdateMovingTargets samples
 * the listed movers so that Velocity can estimate the speed of those physics does not move.
 */
#include "combat/Shootable.h"

#include <algorithm>

#include "combat/Health.h"
#include "combat/ShootableImpactEffects.h"
#include "core/runtime/LayerManager.h"
#include "core/runtime/LayerMaskUtility.h"
#include "debug/DebugSoakTest.h"
#include "core/time/TimeController.h"
#include "core/util/ProxyLayerMask.h"
#include "enemies/Enemy.h"
#include "engine/core/Statics.h"
#include "engine/io/Log.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/reflect/Registration.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "missions/ComboCounter.h"

namespace zorvik {

std::vector<engine::Ref<Shootable>> Shootable::targets;
std::vector<engine::Ref<Shootable>> Shootable::movingTargets;
int32_t Shootable::newTargetingIndex = 0;

namespace {
// Reserved room, not a limit: the lists grow past it by reallocating.
constexpr size_t kTargetsRoom = 100;
constexpr size_t kMovingTargetsRoom = 40;

void MakeRoom() {
    Shootable::targets.reserve(kTargetsRoom);
    Shootable::movingTargets.reserve(kMovingTargetsRoom);
}

// A speed-pooled shot stays active, so its reuse is announced by the enable message: it must list
// itself again after a scene load has emptied the lists.
const engine::ClassRegistration<Shootable> registration{"Shootable", [](auto& c) {
    // TriggerFXCollision is registered by name because Projectile::CheckFXCollision reaches it as
    // a message.
    c.Method("TriggerFXCollision", &Shootable::TriggerFXCollision).Method("OnEnable", &Shootable::OnEnable);
}};
const engine::Statics::Registration reset{"Shootable", [] {
    Shootable::targets.clear();
    Shootable::movingTargets.clear();
    Shootable::newTargetingIndex = 0;
    MakeRoom();
}};

uint32_t MaskOf(const engine::Ref<ProxyLayerMask>& proxy) {
    const ProxyLayerMask* mask = proxy.Get();
    return mask ? mask->layerMask : 0u;
}

// A reference that should have been set in the scene, found by looking it up.
template <class T>
void LookUp(engine::Ref<T>& reference, const Shootable& owner, const char* kind) {
    // The error is logged only when the search succeeds; finding nothing stays silent and leaves
    // the reference empty.
    if (reference) return;
    reference = owner.GetComponentInParent<T>(true);
    if (reference)
        engine::Log::Error(owner.GetGameObject()->GetName() + " Shootable GetComponentInParent " + kind +
                               ": set the reference in the scene",
                           owner.GetGameObject());
}
}  // namespace

ImpactResult Shootable::Impact(const ImpactInfo& impactInfo) {
    ImpactResult result(impactInfo);
    const WeaponProjectileInfo& shot = impactInfo.weaponProjectileInfo;
    // A refused friendly hit causes no damage, effects, event or force.
    if (isFriendly && !shot.hurtsFriendly) return result;

    zorvik::Health* health = Health.Get();
    // Decided before any damage: a dead (or Health-less) prop still chains when it says so.
    const bool countsForCombo = Chainable() && (health ? health->IsAlive() || chainWhenDead : chainWhenDead);

    // The multiplier can only reduce: 20 damage becomes 10 at 0.5 but stays 20 at 3. A living
    // enemy head then adds its bonus unscaled, so a bonus of 5 makes that 10 into 16.
    result.damage = shot.damage * std::min(1.0f, damageMultiplier);
    if (victomType == VictomType::EnemyHead && health && health->IsAlive())
        result.damage += shot.headshotDamageBonus + 1.0f;
    result.force = impactInfo.force * impactForceMultiplier;

    engine::Rigidbody* body = Rigidbody.Get();
    // Sampled before damage and listeners run, because once the body is released Velocity reads
    // the body instead of the tracked positions.
    const engine::Vector3 sampledVelocity = Velocity();
    const bool wasKinematic = !body || body->IsKinematic();
    result.victomType = victomType;

    float removed = 0.0f;
    bool killed = false;
    if (health) {
        const bool wasAlive = health->IsAlive();
        removed = health->Damage(result);
        // True only for the hit that takes the health from alive to dead, so later hits on the
        // corpse don't repeat the death effects or the detaching.
        killed = wasAlive && !health->IsAlive();
        if (killed) {
            targetType.target = false;
            targetType.priorityTarget = false;
        }
        result.isAlive = health->IsAlive();
        result.wasKilled = killed;
    }

    if (const ShootableImpactEffects* effects = impactEffects.Get()) {
        // The death effects replace the normal ones, and are used only when normal ones are set
        // too.
        const ShootableImpactEffects* deathEffects = deathImpactOverrideEffects.Get();
        (killed && deathEffects ? deathEffects : effects)->SpawnImpactEffect(impactInfo);
    }

    onImpact.Raise(result);

    // Read again: a listener may have removed the body or the Health at once.
    body = Rigidbody.Get();
    if (body) {
        // Released before the kinematic test below, so the hit that frees a body also pushes it.
        if (setNotIsKinematicOnImpact || (killed && setNotIsKinematicOnDeath)) body->SetIsKinematic(false);
        if (killed && detachOnDeath) body->GetTransform()->SetParent(nullptr, true);
        if (standardPhysics && !body->IsKinematic()) {
            body->AddForceAtPosition(impactInfo.direction * result.force, impactInfo.point, engine::ForceMode::Impulse);
            // A body released by this hit keeps the motion it had.
            if (wasKinematic) body->AddForce(sampledVelocity, engine::ForceMode::VelocityChange);
        }
    }

    health = Health.Get();
    // Counts the health actually removed, not the damage asked for.
    if (countsForCombo && health && removed > 0.0f && !health->Invincible) ComboCounter::AddHit(removed);
    return result;
}

void Shootable::TriggerFXCollision(const ImpactInfo& impactInfo) {
    if (const ShootableImpactEffects* effects = impactEffects.Get()) effects->SpawnImpactEffect(impactInfo);
}

engine::Vector3 Shootable::Velocity() const {
    // A body moved by physics knows its velocity; others use the last two samples, so 0.1 units at
    // an inverse step of 50 gives 5 per second.
    if (const engine::Rigidbody* body = Rigidbody.Get(); body && !body->IsKinematic()) return body->GetVelocity();
    if (IsMovingTarget() && lastInverseTimeDelta > 0.0f) return (position - lastPosition) * lastInverseTimeDelta;
    return engine::Vector3::Zero();
}

bool Shootable::IsMovingTarget() const {
    return (enemy || Health || standardPhysics) && (movingTarget || Rigidbody);
}

bool Shootable::Chainable() const {
    return LayerMaskUtility::Contains(MaskOf(LayerManager::comboPropLayerMask), GetGameObject()->GetLayer());
}

engine::Vector3 Shootable::TargetingPosition() const {
    const engine::Transform* at = TargetingTransform.Get();
    return (at ? at : GetTransform())->GetPosition();
}

void Shootable::UpdateVelocity(float inverseTimeDelta) {
    lastInverseTimeDelta = inverseTimeDelta;
    // The old position must be saved before it is overwritten, or the difference would always be
    // zero.
    lastPosition = position;
    position = TargetingPosition();
}

int32_t Shootable::NewTargetingIndex() { return ++newTargetingIndex; }

void Shootable::ClearAllTargets() {
    // The flags are cleared with the lists, since OnEnable skips an object whose flag is still
    // set.
    for (const auto& ref : targets)
        if (Shootable* target = ref.Get()) target->targetAdded = false;
    targets.clear();
    for (const auto& ref : movingTargets)
        if (Shootable* target = ref.Get()) target->movingTargetAdded = false;
    movingTargets.clear();
}

void Shootable::UpdateMovingTargets() {
    // A zero time step gives 0 instead of a division, and Velocity then reports no tracked motion.
    const float inverseTimeDelta = TimeController::deltaTime() > 0.0f ? TimeController::inverseDeltaTime : 0.0f;
    for (const auto& ref : movingTargets)
        if (Shootable* target = ref.Get(); target && target->IsActiveAndEnabled()) target->UpdateVelocity(inverseTimeDelta);
}

void Shootable::Awake() {
    LookUp(Collider, *this, "Collider");
    if (setNotIsKinematicOnDeath || detachOnDeath || standardPhysics) LookUp(Rigidbody, *this, "Rigidbody");
    LookUp(Health, *this, "Health");
    GenerateTargetingIndex();
    // Must precede SamplePosition, which reads the position through this transform.
    TargetingTransform = transformOverride ? transformOverride.Get() : GetTransform();
    SamplePosition();
}

void Shootable::OnEnable() {
    // Both samples restart at the current place, so a reused object doesn't appear to have raced
    // there from its old one.
    SamplePosition();
    targetType.target = !isFriendly && Health;
    // A soak target gets priority even when it is friendly or has no health.
    targetType.priorityTarget = targetType.target || soakTarget;
    targetType.shootable = true;
    if (DebugSoakTest::IsEnabled() &&
        LayerMaskUtility::Contains(MaskOf(LayerManager::autoAimAlwaysHitLayerMask), GetGameObject()->GetLayer()))
        targetType = {true, true, true};
    // The flag keeps an object that is enabled repeatedly from being listed twice.
    if (!movingTargetAdded && IsMovingTarget()) {
        movingTargets.emplace_back(this);
        movingTargetAdded = true;
    }
    if (!targetAdded && isTarget) {
        targets.emplace_back(this);
        targetAdded = true;
    }
}

void Shootable::SamplePosition() {
    position = lastPosition = TargetingPosition();
    lastInverseTimeDelta = TimeController::inverseDeltaTime;
}

}  // namespace zorvik
