/*
 * Ties a bike's health, its rider's sequence, its engine sound and its wreck effects together
 * through events. OnSpawn starts the rider and reserves a sound voice, which Update then drives
 * and the first contact after death gives back. OnRiderDeath and OnDeath can each set off the
 * other, so both test for life before killing. collisionEffect, chosen at spawn and changed if the
 * rider falls first, carries the cause of death over to OnContact.
 */
#include "enemies/EnemyBike.h"

#include "audiofx/EffectManager.h"
#include "audiofx/SharedParticleEmitter.h"
#include "audiofx/SoundEffectDefinition.h"
#include "audiofx/SoundEffectInstance.h"
#include "audiofx/SoundEffectManager.h"
#include "combat/Health.h"
#include "core/util/CameraExtensions.h"
#include "enemies/Enemy.h"
#include "enemies/RiderEngineSound.h"
#include "enemies/RigidbodyEvents.h"
#include "engine/math/Random.h"
#include "engine/math/Vector2.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "engine/reflect/Registration.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"
#include "hero/HeroCamera.h"
#include "levels/SequencedEnemy.h"

namespace zorvik {

namespace {
const engine::ClassRegistration<EnemyBike> registration{"EnemyBike", [](auto& c) {
    c.Field("enemy", &EnemyBike::enemy)
        .Field("rider", &EnemyBike::rider)
        .Field("Rigidbody", &EnemyBike::Rigidbody)
        .Field("crashEffect", &EnemyBike::crashEffect)
        .Field("explosionEffect", &EnemyBike::explosionEffect)
        .Field("health", &EnemyBike::health)
        .Field("throttleSound", &EnemyBike::throttleSound)
        .Field("enginePitch", &EnemyBike::enginePitch)
        .Field("inAir", &EnemyBike::inAir)
        .Field("frontInAir", &EnemyBike::frontInAir)
        .Field("backWheelDust", &EnemyBike::backWheelDust)
        .Field("frontWheelDust", &EnemyBike::frontWheelDust)
        .Field("changeUpPitchShift", &EnemyBike::changeUpPitchShift).Range(0, 1)
        .Field("airTimeExtraPitch", &EnemyBike::airTimeExtraPitch).Range(0, 10)
        .Field("gears", &EnemyBike::gears).Count(20, 1);
}};

void CopyRiderFlags(const EnemySpawnParameters& from, EnemySpawnParameters& to) {
    to.isHarmless = from.isHarmless;
    to.isNonLeathal = from.isNonLeathal;
    to.hasHat = from.hasHat;
    to.firstAttackDelay = from.firstAttackDelay;
}
}  // namespace

void EnemyBike::Awake() {
    if (SequencedEnemy* step = rider.Get()) step->onEnemyKilled.Add(this, &EnemyBike::OnRiderDeath);
    if (Enemy* own = enemy.Get()) own->onSpawn.Add(this, &EnemyBike::OnSpawn);
    if (Health* own = health.Get()) own->onDeath.Add(this, &EnemyBike::OnDeath);
    if (engine::Rigidbody* body = Rigidbody.Get())
        RigidbodyEvents::Of(body)->onCollisionEnter.Add(this, &EnemyBike::OnContact);
}

void EnemyBike::OnDestroy() {
    if (Enemy* own = enemy.Get()) own->onSpawn.Remove(this, &EnemyBike::OnSpawn);
    if (Health* own = health.Get()) own->onDeath.Remove(this, &EnemyBike::OnDeath);
}

// Picks a new starting pitch within the range, so bikes enabled together need not sound alike.
void EnemyBike::OnEnable() { pitch = enginePitch.RandomRange(); }

// Undoes the Reserve made in OnSpawn. The reference is cleared so that Update stops writing to the
// voice and a second call does nothing.
void EnemyBike::ReleaseThrottle() {
    if (SoundEffectInstance* voice = throttleSource.Get()) {
        voice->Release();
        voice->Stop();
    }
    throttleSource.Reset();
}

void EnemyBike::OnSpawn() {
    if (SequencedEnemy* step = rider.Get()) {
        // The flags go over before the sequence starts, so the rider's step already holds them
        // when it runs.
        if (const Enemy* own = enemy.Get()) CopyRiderFlags(own->SpawnParameters, step->enemyParameters);
        step->StartSequence();
    }
    // Stands for a bike that is shot down; OnRiderDeath replaces it when the rider dies first. It
    // is set at every spawn because an earlier life may have left the crash effect here.
    collisionEffect = explosionEffect;
    ReleaseThrottle();
    if (SoundEffectInstance* voice = SoundEffectManager::Play(throttleSound.Get(), GetGameObject(), 0.0f, 0)) {
        voice->Reserve();
        throttleSource = voice;
    }
}

void EnemyBike::Update() {
    const float dt = engine::Time::DeltaTime();
    const bool alive = health && health->IsAlive();
    if (SharedParticleEmitter* dust = backWheelDust.Get()) dust->emitOnUpdate = !inAir && alive;
    if (SharedParticleEmitter* dust = frontWheelDust.Get()) dust->emitOnUpdate = !frontInAir && alive;
    const HeroCamera* rig = HeroCamera::Instance();
    const engine::Camera* camera = rig ? rig->cameraNode.Get() : nullptr;
    // With no camera there is nothing to test visibility against, so the engine counts as not
    // running even while the bike lives.
    const bool running = alive && camera;
    const bool audible =
        running && CameraExtensions::WorldPointInViewport(camera, GetTransform()->GetPosition(), engine::Vector2{0.1f, 0.1f});
    RiderEngineSound::Step({enginePitch, changeUpPitchShift, airTimeExtraPitch, gears, pitch, gear, volume}, dt, running,
                           audible, inAir, engine::Time::GameTime());
    if (SoundEffectInstance* voice = throttleSource.Get()) {
        voice->Volume(volume);
        voice->Pitch(pitch);
    }
}

void EnemyBike::OnRiderDeath(Enemy* /*riderEnemy*/) {
    Health* own = health.Get();
    // When the bike's own death has killed the rider, this returns and explosionEffect is kept.
    // Otherwise the effect is switched before ForceKill, so it is in place for the wreck's
    // contacts.
    if (!own || !own->IsAlive()) return;
    collisionEffect = crashEffect;
    own->ForceKill();
}

void EnemyBike::OnDeath() {
    if (SequencedEnemy* step = rider.Get())
        if (const Enemy* riding = step->EnemyInstance(); riding && riding->IsAlive()) step->ForceKill();
    if (engine::Rigidbody* body = Rigidbody.Get()) {
        // Anywhere on the length axis within a unit of the centre, so the kick also spins the wreck.
        const engine::Vector3 forward = body->GetTransform()->Forward();
        // A random value of 0 puts the kick one unit ahead of the body's position, 0.25 half a
        // unit ahead, 0.5 right on it and 1 one unit behind.
        const engine::Vector3 at = body->GetPosition() + engine::Vector3::Lerp(forward, -forward, engine::Random::Value());
        body->AddForceAtPosition(engine::Vector3::Up() * 10.0f, at, engine::ForceMode::VelocityChange);
    }
}

void EnemyBike::OnContact(const engine::Collision& collision) {
    // Contacts of a living bike are ignored. The first one after death silences the engine, even
    // if it carries no contact points; each later one with a point spawns the effect again.
    if (!health || health->IsAlive()) return;
    ReleaseThrottle();
    if (collision.contacts.empty()) return;
    EffectManager::SpawnEffect(collisionEffect.Get(), collision.contacts.front().point,
                               engine::Quaternion::LookRotation(engine::Vector3::Up()), nullptr);
}

void EnemyBike::OnDisable() {
    if (SequencedEnemy* step = rider.Get()) step->ResetSequence();
    // Frees the voice when the bike goes away without a crash, so it does not stay reserved.
    ReleaseThrottle();
}

}  // namespace zorvik
