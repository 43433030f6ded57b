/*
 * Runs a motorcycle that a hero mounts, rides, leaves or dies on. Mount links the two through the
 * hero's events, and RideRoutine starts the engine and feeds its sound each frame. Dismount
 * triggers the animations and schedules ThrowHero, which releases the hero and may crash the bike.
 * On a death the link is kept, so that OnHeroRespawn can park the bike and resume. Update handles
 * dust on its own, whether or not anyone is riding.
 */
#include "hero/Motorcycle.h"

#include <algorithm>

#include "audiofx/EffectManager.h"
#include "audiofx/EngineAudio.h"
#include "audiofx/SharedParticleEmitter.h"
#include "audiofx/SoundEffectManager.h"
#include "combat/Weapon.h"
#include "core/runtime/GlobalSettings.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/reflect/Registration.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/spline/Spline.h"
#include "engine/time/Time.h"
#include "hero/Hero.h"
#include "hero/HeroAnimationHelper.h"
#include "hero/HeroAudioController.h"
#include "hero/VehicalSpringPhysics.h"
#include "levels/HeroMovementStateTrigger.h"
#include "missions/Objective.h"

namespace zorvik {

namespace {
const engine::ClassRegistration<Motorcycle> registration{
    "Motorcycle", [](auto& c) {
        using M = Motorcycle;
        // ThrowHero is also the string that Dismount, OnHeroDeath and OnHeroRespawn use to
        // schedule or cancel the call, so a rename has to cover them all.
        c.Method("Dismount", &M::Dismount)
            .Method("ThrowHero", &M::ThrowHero)
            .Method("ResetBike", &M::ResetBike)
            .Field("body", &M::body)
            .Field("bodyCollider", &M::bodyCollider)
            .Field("animator", &M::animator)
            .Field("heroMovementTrigger", &M::heroMovementTrigger)
            .Field("mountedAnimation", &M::mountedAnimation)
            .Field("heroMountAnimation", &M::heroMountAnimation)
            .Field("dismountAnimation", &M::dismountAnimation)
            .Field("respawnHeroAnimation", &M::respawnHeroAnimation)
            .Field("crashOnDismount", &M::crashOnDismount)
            .Field("mountedWeapon", &M::mountedWeapon)
            .Field("frontEmitter", &M::frontEmitter)
            .Field("backEmitter", &M::backEmitter)
            .Field("idleEmitter", &M::idleEmitter)
            .Field("lockEmittersToGroundHeight", &M::lockEmittersToGroundHeight)
            .Field("emitterGroundHeight", &M::emitterGroundHeight)
            .Field("crashEffect", &M::crashEffect)
            .Field("explosionEffect", &M::explosionEffect)
            .Field("rideSpecificObjective", &M::rideSpecificObjective)
            .Field("crashSpecificObjective", &M::crashSpecificObjective)
            .Field("jumpSound", &M::jumpSound)
            .Field("engineAudio", &M::engineAudio)
            .Field("vehicalSpringPhysics", &M::vehicalSpringPhysics)
            .Field("explodeOnCollision", &M::explodeOnCollision);
    }};
const engine::ClassRegistration<MotorcycleCollisionRelay> relayRegistration{
    "MotorcycleCollisionRelay",
    [](auto& c) { c.Field("motorcycle", &MotorcycleCollisionRelay::motorcycle); }};

// The crash throws the bike aside, whatever it weighs.
constexpr engine::Vector3 kCrashVelocityChange{2.0f, 0.0f, 10.0f};
constexpr float kThrowEarly = 0.1f;
constexpr float kFallCrossfade = 0.2f;
constexpr float kMovingScroll = 0.1f;

float LengthOf(const engine::Ref<engine::AnimationClip>& clip) {
    // A clip that is not set counts as 0 seconds, so the waits built on it end at once.
    return clip ? clip->GetLength() : 0.0f;
}

// Waits `seconds` of game time, counted down by the frames after the call.
engine::Task CountDown(float seconds) {
    // Zero or less returns without giving up a frame. The last frame may overshoot: 0.05 seconds
    // at 0.02 per frame takes three frames.
    while (seconds > 0.0f) {
        co_await engine::NextFrame{};
        seconds -= engine::Time::DeltaTime();
    }
}
}  // namespace

void Motorcycle::Awake() {
    if (!engineAudio) engineAudio = GetComponentInChildren<EngineAudio>();
    if (!vehicalSpringPhysics) vehicalSpringPhysics = GetComponentInChildren<VehicalSpringPhysics>();
    if (HeroMovementStateTrigger* trigger = heroMovementTrigger.Get())
        trigger->overrideReviveState = respawnHeroAnimation;
}

Hero* Motorcycle::Rider() const {
    return hero.Get();
}

void Motorcycle::OnDestroy() {
    // Has to precede the reset, because Unsubscribe finds the rider through hero.
    Unsubscribe();
    hero.Reset();
    mounted = false;
}

void Motorcycle::Subscribe(Hero& rider) {
    rider.onJump.Add(this, &Motorcycle::OnHeroJump);
    rider.onDeath.Add(this, &Motorcycle::OnHeroDeath);
    rider.onRespawn.Add(this, &Motorcycle::OnHeroRespawn);
}

void Motorcycle::Unsubscribe() {
    Hero* rider = hero.Get();
    if (!rider) return;
    rider->onJump.Remove(this, &Motorcycle::OnHeroJump);
    rider->onDeath.Remove(this, &Motorcycle::OnHeroDeath);
    rider->onRespawn.Remove(this, &Motorcycle::OnHeroRespawn);
}

void Motorcycle::Mount(Hero* newHero, const HeroAnimationStates mountState) {
    if (!newHero) return;
    Objective::TriggerObjectiveEvent("RideVehicle", 1.0f);
    Objective::TriggerObjectiveEvent(rideSpecificObjective, 1.0f);
    // Set before the trigger acts on the hero, so the rider's controller and the bike's body do
    // not push each other.
    engine::Physics::IgnoreCollision(newHero->controller.Get(), bodyCollider.Get(), true);
    // StopAllTasks ends the ride loop of an earlier mount, so two never run at once. Unsubscribe
    // must come before hero changes, or the old rider would stay subscribed.
    StopAllTasks();
    Unsubscribe();
    hero = newHero;
    Subscribe(*newHero);
    if (Weapon* weapon = mountedWeapon.Get()) newHero->OverrideWeapon(weapon->GetGameObject(), false);
    mounted = true;
    if (HeroMovementStateTrigger* trigger = heroMovementTrigger.Get()) {
        trigger->triggerState = mountState;
        trigger->OnTrigger(newHero);
        // A later respawn through this trigger rides on.
        trigger->triggerState = respawnHeroAnimation;
    }
    StartTask(RideRoutine());
}

engine::Task Motorcycle::RideRoutine() {
    dismounting = false;
    onMountStarted.Raise(hero.Get());
    if (engine::Animator* bikeAnimator = animator.Get()) bikeAnimator->SetEnabled(true);
    // The ridden body detects no collisions until CrashBody or ParkBody turns them on again.
    if (engine::Rigidbody* bikeBody = body.Get()) bikeBody->SetDetectCollisions(false);
    // The wait is split so the engine starts midway: a 1.2 second clip starts it at about 0.6 and
    // sets the mounted trigger at about 1.2.
    const float half = LengthOf(heroMountAnimation) * 0.5f;
    co_await CountDown(half);
    if (EngineAudio* engine = engineAudio.Get()) engine->StartEngine();
    co_await CountDown(half);
    if (engine::Animator* bikeAnimator = animator.Get())
        bikeAnimator->SetTrigger(MotobikeAnimationHelper::Hash(mountedAnimation));
    // Keeps running after a dismount, when hero is empty and the engine gets no throttle; it ends
    // when the engine audio is gone or the tasks are stopped.
    while (EngineAudio* engine = engineAudio.Get()) {
        if (const Hero* rider = hero.Get()) {
            engine->Throttle();
            engine->Grounded = !rider->JumpState;
        } else {
            engine->Grounded = true;
        }
        co_await engine::NextFrame{};
    }
}

void Motorcycle::OnHeroJump() {
    if (engine::Animator* bikeAnimator = animator.Get())
        bikeAnimator->SetTrigger(MotobikeAnimationHelper::Hash(MotorbikeAnimationState::Jump));
    if (VehicalSpringPhysics* spring = vehicalSpringPhysics.Get()) spring->Jump();
    if (jumpSound) SoundEffectManager::Play(jumpSound.Get(), GetGameObject());
}

void Motorcycle::Dismount() {
    Hero* rider = hero.Get();
    // The throw needs the hero, and one throw at a time.
    if (!rider || IsInvoking("ThrowHero")) return;
    // OnHeroRespawn reads this to restart a dismount that a death interrupted.
    dismounting = true;
    if (EngineAudio* engine = engineAudio.Get()) engine->SetGear(2);
    if (engine::Animator* bikeAnimator = animator.Get()) {
        // A zero-second update makes the animator catch up without moving time on, before the
        // trigger is set.
        bikeAnimator->Update(0.0f);
        bikeAnimator->SetTrigger(MotobikeAnimationHelper::Hash(MotorbikeAnimationState::RampDismount));
    }
    if (engine::Animator* heroAnimator = rider->GetAnimator()) {
        heroAnimator->Update(0.0f);
        heroAnimator->SetTrigger(HeroAnimationHelper::Hash(HeroAnimationProperty::MotorcycleDismount));
    }
    // The throw comes 0.1 seconds before the clip ends: 1.5 seconds gives 1.4, and a clip shorter
    // than 0.1 gives 0.
    Invoke("ThrowHero", std::max(0.0f, LengthOf(dismountAnimation) - kThrowEarly));
}

void Motorcycle::ThrowHero() {
    // Both flags are cleared even if the rider is already gone.
    dismounting = false;
    mounted = false;
    Hero* rider = hero.Get();
    if (!rider) return;
    // Gives the hero its own weapon back first. The override slot is then empty, so SetWeaponHands
    // can no longer pull the bike's gun back into the hero's hands after it is detached.
    rider->RemoveOverrideWeapon();
    // The bike's gun goes back to the bike.
    if (Weapon* weapon = mountedWeapon.Get()) weapon->DetachTransformsTo(weapon->GetTransform());
    if (HeroAudioController* audio = rider->heroAudio.Get()) audio->OnJump();
    rider->SetAttachPoint(nullptr);
    const HeroMovementStateTrigger* trigger = heroMovementTrigger.Get();
    rider->SetFollowSpline(trigger ? trigger->followSpline.Get() : nullptr);
    rider->HeroSpeedState(HeroSpeedState::Run);
    rider->TriggerAnimationState(HeroAnimationStates::Fall, 0.0f, kFallCrossfade);
    // From here the rider's jumps, death and respawn no longer reach the bike. Unsubscribe needs
    // hero, so the reset follows it.
    Unsubscribe();
    hero.Reset();
    if (!crashOnDismount) return;
    EffectManager::SpawnEffect(crashEffect.Get(), BikePosition(), engine::Quaternion::Identity(), nullptr);
    CrashBody();
}

void Motorcycle::CrashBody() {
    if (engine::Rigidbody* bikeBody = body.Get()) {
        bikeBody->SetDetectCollisions(true);
        // Must come before AddForce, as a kinematic body does not respond to forces.
        bikeBody->SetIsKinematic(false);
        bikeBody->SetInterpolation(true);
        bikeBody->AddForce(kCrashVelocityChange, engine::ForceMode::VelocityChange);
    }
    // Keeps the animator from posing the bike while physics moves it; a mount, respawn or reset
    // switches it on again.
    if (engine::Animator* bikeAnimator = animator.Get()) bikeAnimator->SetEnabled(false);
    Objective::TriggerObjectiveEvent("CrashVehicle", 1.0f);
    Objective::TriggerObjectiveEvent(crashSpecificObjective, 1.0f);
}

// The bike stays subscribed: the hero's respawn puts it back.
void Motorcycle::OnHeroDeath() {
    // A pending throw would release the hero and unsubscribe, and the respawn would then not reach
    // the bike. The dismounting flag stays set, so the dismount starts over after the respawn.
    CancelInvoke("ThrowHero");
    if (EngineAudio* engine = engineAudio.Get()) engine->StopEngine();
    const engine::Vector3 at = BikePosition();
    EffectManager::SpawnEffect(explosionEffect.Get(), at, engine::Quaternion::Identity(), nullptr);
    EffectManager::SpawnEffect(crashEffect.Get(), at, engine::Quaternion::Identity(), nullptr);
    if (Hero* rider = hero.Get()) {
        rider->SetAttachPoint(nullptr);
        rider->InheritGlobalMovement = true;
        rider->DeathTrigger = true;
    }
    CrashBody();
}

// Undoes CrashBody's physics settings and puts the body back at its parent's origin, held there as
// kinematic.
void Motorcycle::ParkBody() {
    engine::Rigidbody* bikeBody = body.Get();
    if (!bikeBody) return;
    bikeBody->SetDetectCollisions(true);
    bikeBody->SetIsKinematic(true);
    bikeBody->SetInterpolation(false);
    bikeBody->GetTransform()->SetLocalPosition(engine::Vector3::Zero());
    bikeBody->GetTransform()->SetLocalRotation(engine::Quaternion::Identity());
}

void Motorcycle::OnHeroRespawn() {
    // Dismount returns at once while a throw is pending, so this must be cleared for the call at
    // the end to work.
    CancelInvoke("ThrowHero");
    ParkBody();
    if (engine::Animator* bikeAnimator = animator.Get()) {
        bikeAnimator->SetEnabled(true);
        bikeAnimator->SetTrigger(MotobikeAnimationHelper::Hash(mountedAnimation));
    }
    if (EngineAudio* engine = engineAudio.Get()) {
        engine->SetGear(1);
        engine->SetEngineRunning();
    }
    if (dismounting) Dismount();
}

void Motorcycle::ResetBike() {
    // Ends the ride loop as well, but the link to the hero is kept, so a rider still present goes
    // through the trigger again below.
    StopAllTasks();
    ParkBody();
    if (engine::Animator* bikeAnimator = animator.Get()) {
        bikeAnimator->SetEnabled(true);
        bikeAnimator->Play(MotobikeAnimationHelper::Name(MotorbikeAnimationState::Idle), 0, 0.0f);
    }
    if (EngineAudio* engine = engineAudio.Get()) engine->SetGear(1);
    if (HeroMovementStateTrigger* trigger = heroMovementTrigger.Get())
        if (Hero* rider = hero.Get()) trigger->OnTrigger(rider);
}

void Motorcycle::OnBodyCollision(const engine::Collision& collision) {
    const engine::Rigidbody* bikeBody = body.Get();
    // Only a loose, riderless bike counts. After a death hero is still set, so hits from that
    // crash are ignored here.
    if (!bikeBody || bikeBody->IsKinematic() || hero) return;
    if (!explodeOnCollision || crashCount >= CountedCollisions) return;
    // Slow hits use up the count as well as fast ones.
    ++crashCount;
    if (collision.relativeVelocity.Magnitude() > ExplodingCollisionSpeed)
        EffectManager::SpawnEffect(explosionEffect.Get(), BikePosition(), engine::Quaternion::Identity(),
                                   nullptr);
}

engine::Vector3 Motorcycle::BikePosition() const {
    const engine::Rigidbody* bikeBody = body.Get();
    return bikeBody ? bikeBody->GetTransform()->GetPosition() : GetTransform()->GetPosition();
}

void Motorcycle::Update() {
    // At a scroll of 0.1 or less the bike counts as standing, so only the idle emitter may run.
    const bool moving = GlobalSettings::GlobalMovement.Magnitude() > kMovingScroll;
    UpdateDust(idleEmitter.Get(), !moving);
    UpdateDust(frontEmitter.Get(), moving);
    UpdateDust(backEmitter.Get(), moving);
}

// Dust comes only from an emitter down at the ground, emitted at the ground height itself.
void Motorcycle::UpdateDust(SharedParticleEmitter* emitter, const bool wanted) const {
    if (!emitter) return;
    engine::Transform* transform = emitter->GetTransform();
    const engine::Vector3 own = transform->GetPosition();
    // Height is judged at the emitter's own position: with the ground at 0, an emitter at 0.3 is
    // off, while one at -0.05 may be on and, if locked, emits at 0.
    emitter->SetEnabled(wanted && own.y <= emitterGroundHeight);
    if (lockEmittersToGroundHeight) transform->SetPosition({own.x, emitterGroundHeight, own.z});
    if (emitter->IsEnabled()) emitter->UpdateEmissionInterval(static_cast<float>(engine::Time::GameTime()));
    // Restored so the next frame tests the emitter's real height and not the ground height.
    if (lockEmittersToGroundHeight) transform->SetPosition(own);
}

void MotorcycleCollisionRelay::OnCollisionEnter(const engine::Collision& collision) {
    // A relay with no motorcycle set drops the collision.
    if (Motorcycle* bike = motorcycle.Get()) bike->OnBodyCollision(collision);
}

}  // namespace zorvik
