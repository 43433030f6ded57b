/*
 * Takes the hero through dying and coming back: picking the death animation, raising the events
 * and resetting what a new life needs. `RespawnStarted` sets `IsReviving` and runs `Respawn`;
 * `RespawnFinished` clears the flag and tells the armour the hero is alive. The blood pool is a
 * pooled object held in `bloodInstance`, which both placing a new one and respawning hand back
 * first.
 */
#include "hero/Hero.h"

#include "core/runtime/ObjectPoolManager.h"
#include "core/time/TimeController.h"
#include "debug/DebugSoakTest.h"
#include "engine/physics/CharacterController.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "hero/HeroArmourController.h"
#include "hero/HeroInvulnerability.h"

namespace zorvik {

namespace {
constexpr float kVehicleDeathTimeScale = 0.2f;
constexpr float kVehicleDeathBlendSpeed = 0.1f;
constexpr float kVehicleDeathSlowMotion = 0.3f;
constexpr float kRestoreBlendSpeed = 0.6f;
constexpr float kDeathCrossfade = 0.2f;
// A soak run forgets its automatic jumps every this many deaths.
constexpr int kSoakDeathsPerJumpReset = 5;

void Unparent(engine::Transform& transform) {
    transform.SetParent(nullptr, true);
    transform.SetLocalScale(engine::Vector3::One());
}
}  // namespace

void Hero::PlayDeathAnimation() {
    if (currentState == HeroAnimationStates::Death || currentState == HeroAnimationStates::VehicleDeath) return;
    if (gamePlayState == HeroGamePlayState::Vehicle) {
        // In a vehicle, time eases down to 0.2 and a delayed call named by string brings it back,
        // so renaming `RestoreTimeScale` means changing the string as well.
        TimeController::BlendToTimeScale(kVehicleDeathTimeScale, kVehicleDeathBlendSpeed);
        TriggerAnimationState(HeroAnimationStates::VehicleDeath, 0.0f, kDeathCrossfade);
        Invoke("RestoreTimeScale", kVehicleDeathSlowMotion);
        return;
    }
    TriggerAnimationState(Grounded() ? HeroAnimationStates::Death : HeroAnimationStates::FallDeath, 0.0f, kDeathCrossfade);
}

void Hero::RestoreTimeScale() { TimeController::BlendToTimeScale(1.0f, kRestoreBlendSpeed); }

void Hero::Death() {
    // The counter runs only in soak mode; the 5th, 10th and 15th deaths clear the list.
    if (DebugSoakTest::IsEnabled() && ++deathCounter % kSoakDeathsPerJumpReset == 0) autoJumpPositions.clear();
    onDeath.Raise();
}

void Hero::Hurt() { onHurt.Raise(); }

void Hero::Revive() { onRevive.Raise(); }

void Hero::RespawnStarted() {
    IsReviving = true;
    Respawn();
}

void Hero::Respawn() {
    DeathTrigger = false;
    Unparent(*GetTransform());
    // A negative parameter makes the next search in `Movement` cover the whole spline, since the
    // hero may reappear far from its last point.
    lastClosestPointParam = -1.0f;
    Move(engine::Vector3::Zero());
    if (const HeroArmourController* armour = ArmourController.Get())
        if (HeroInvulnerability* window = armour->invulnerability.Get()) window->Invulnerable();
    if (engine::CharacterController* characterController = controller.Get()) characterController->SetEnabled(true);
    isTriggerable = true;
    if (engine::GameObject* pool = bloodInstance.Get()) ObjectPoolManager::DestroyPooled(pool);
    // Dropping the reference keeps a later call from handing the same object back twice.
    bloodInstance.Reset();
    onRespawn.Raise();
}

void Hero::RespawnFinished() {
    IsReviving = false;
    if (HeroArmourController* armour = ArmourController.Get()) armour->IsAlive(true);
    Unparent(*GetTransform());
}

// A dead hero lying still bleeds where it lies.
void Hero::PlaceBloodPool() {
    if (engine::GameObject* pool = bloodInstance.Get()) ObjectPoolManager::DestroyPooled(pool);
    bloodInstance.Reset();
    if (!bloodEffect) return;
    engine::GameObject* pool =
        ObjectPoolManager::InstantiatePooled(bloodEffect.Get(), GetTransform()->GetPosition(), GetTransform()->GetRotation());
    if (!pool) return;
    pool->GetTransform()->SetParent(GetTransform(), true);
    bloodInstance = pool;
}

}  // namespace zorvik
