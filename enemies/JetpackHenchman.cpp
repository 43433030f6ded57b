/*
 * Drives one life of the henchman from enable to explosion, through events and a countdown in
 * Update. Awake subscribes to the death and prop events until OnDestroy, while the watch on the
 * enemy's removal is renewed at each enable. OnDeath sets the timer, Update pushes the body and
 * counts down, and Detonate runs either from there or from OnDestroyed. Both paths share the
 * detonated flag, so the first to explode makes the other skip it.
 */
#include "enemies/JetpackHenchman.h"

#include "audiofx/EffectManager.h"
#include "audiofx/SoundEffectDefinition.h"
#include "audiofx/SoundEffectInstance.h"
#include "audiofx/SoundEffectManager.h"
#include "combat/ChainReaction.h"
#include "combat/Health.h"
#include "enemies/Enemy.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/io/Log.h"
#include "engine/math/Random.h"
#include "engine/physics/Rigidbody.h"
#include "engine/reflect/Registration.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"

namespace zorvik {

namespace {
const engine::ClassRegistration<JetpackHenchman> registration{"JetpackHenchman", [](auto& c) {
    c.Field("jetpackLoop", &JetpackHenchman::jetpackLoop)
        .Field("deathLaunch", &JetpackHenchman::deathLaunch)
        .Field("health", &JetpackHenchman::health)
        .Field("enemy", &JetpackHenchman::enemy)
        .Field("Rigidbody", &JetpackHenchman::Rigidbody)
        .Field("explosionEffect", &JetpackHenchman::explosionEffect)
        .Field("chainReaction1", &JetpackHenchman::chainReaction1)
        .Field("chainReaction2", &JetpackHenchman::chainReaction2);
}};
}  // namespace

void JetpackHenchman::Awake() {
    if (!health) {
        engine::Log::Warning(GetGameObject()->GetName() + " GetComponent<Health>()", GetGameObject());
        health = GetComponent<Health>();
    }
    if (Health* own = health.Get()) own->onDeath.Add(this, &JetpackHenchman::OnDeath);
    for (ChainReaction* prop : {chainReaction2.Get(), chainReaction1.Get()})
        if (prop) prop->onChainReaction.Add(this, &JetpackHenchman::OnChainReaction);
}

void JetpackHenchman::OnDestroy() {
    if (Health* own = health.Get()) own->onDeath.Remove(this, &JetpackHenchman::OnDeath);
    for (ChainReaction* prop : {chainReaction2.Get(), chainReaction1.Get()})
        if (prop) prop->onChainReaction.Remove(this, &JetpackHenchman::OnChainReaction);
    WatchRemoval(false);
}

void JetpackHenchman::WatchRemoval(bool watch) {
    Enemy* own = enemy.Get();
    // Returning when nothing changes keeps the flag in step with the subscription: OnDisable after
    // Update has already dropped the watch does not remove it twice.
    if (!own || watch == watchingRemoval) return;
    if (watch)
        own->onDestroyed.Add(this, &JetpackHenchman::OnDestroyed);
    else
        own->onDestroyed.Remove(this, &JetpackHenchman::OnDestroyed);
    watchingRemoval = watch;
}

void JetpackHenchman::ReleaseLoop() {
    if (SoundEffectInstance* loop = jetpackSource.Get()) {
        loop->Release();
        loop->Stop();
    }
    // With the ref cleared, a second call does nothing, as when OnDisable follows OnDeath.
    jetpackSource.Reset();
}

void JetpackHenchman::OnEnable() {
    // An instance still held is given back before the ref is overwritten below.
    ReleaseLoop();
    if (SoundEffectInstance* loop = SoundEffectManager::Play(jetpackLoop.Get(), GetGameObject(), 0.0f, 0)) {
        loop->Reserve();
        jetpackSource = loop;
    }
    // Must be cleared for a reused henchman, since Update returns at once while it is set.
    detonated = false;
    WatchRemoval(true);
}

void JetpackHenchman::OnDisable() {
    ReleaseLoop();
    WatchRemoval(false);
}

void JetpackHenchman::OnDeath() {
    SoundEffectManager::Play(deathLaunch.Get(), GetGameObject(), 0.0f, 0);
    ReleaseLoop();
    if (const Enemy* own = enemy.Get()) {
        const engine::AnimationClip* clip = own->SpawnParameters.deathAnimation.Get();
        const engine::Animator* animator = own->Animator.Get();
        const float speed = animator && animator->speed > 0.0f ? animator->speed : 1.0f;
        // A faster animator shortens the flight with the clip: 2 seconds at speed 2 give a timer
        // of 1. A missing animator or a speed of 0 or less counts as 1, which also avoids dividing
        // by zero.
        timer = clip ? clip->GetLength() / speed : DefaultDeathFlight;
    }
    // Drawn once per death, so the torque in Update keeps turning him the same way for the whole
    // flight.
    accelerationOffset = engine::Random::OnUnitSphere() * 5.0f;
}

void JetpackHenchman::Update() {
    const Health* own = health.Get();
    if (!own || own->IsAlive() || detonated) return;
    // The push follows the body's own up axis, so the path bends as he tumbles.
    if (engine::Rigidbody* body = Rigidbody.Get()) {
        // Every frame, so the push depends on the frame rate.
        body->AddForce(body->GetTransform()->Up() * 0.5f, engine::ForceMode::VelocityChange);
        body->AddTorque(accelerationOffset);
    }
    timer -= engine::Time::DeltaTime();
    if (timer > 0.0f) return;
    Detonate();
    if (Enemy* self = enemy.Get()) {
        // Dropped before DestroyMe, so a removal started here does not come back through
        // OnDestroyed.
        WatchRemoval(false);
        self->DestroyMe();
    }
}

void JetpackHenchman::Detonate() {
    // Set before the checks, so a henchman without a body or an effect also counts as exploded.
    detonated = true;
    const engine::Rigidbody* body = Rigidbody.Get();
    if (body && explosionEffect)
        EffectManager::SpawnEffect(explosionEffect.Get(), body->WorldCenterOfMass(),
                                   engine::Quaternion::LookRotation(engine::Vector3::Up()), nullptr);
}

void JetpackHenchman::OnDestroyed() {
    WatchRemoval(false);
    if (!detonated) Detonate();
}

void JetpackHenchman::OnChainReaction() {
    // Does not call Detonate itself: the watch on the enemy's removal leads to the explosion in
    // OnDestroyed.
    if (Enemy* self = enemy.Get()) self->DestroyMe();
}

}  // namespace zorvik
