/*
 * Runs a boat whose riders are separate sequenced enemies: it starts them when its own enemy
 * spawns, counts their deaths and ties their fate to its own health. The end can come from either
 * side, since losing the last rider can kill the boat and the boat's death kills the riders.
 * collisionEffect links the phases: spawning sets it, the loss of the crew replaces it, and
 * contacts after death show it. Rider and contact handlers are added once in Awake, while the
 * spawn and death handlers follow enabling and disabling.
 */
#include "enemies/EnemyZodiac.h"

#include "audiofx/EffectManager.h"
#include "audiofx/SharedParticleEmitter.h"
#include "combat/Health.h"
#include "core/util/CameraExtensions.h"
#include "enemies/Enemy.h"
#include "enemies/RiderEngineSound.h"
#include "enemies/RigidbodyEvents.h"
#include "engine/audio/AudioSource.h"
#include "engine/math/Random.h"
#include "engine/math/Vector2.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "engine/reflect/Registration.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"
#include "levels/SequencedEnemy.h"
#include "missions/Objective.h"

namespace zorvik {

namespace {
// collisionEffect and activeRiders are left out because OnSpawn sets both afresh.
const engine::ClassRegistration<EnemyZodiac> registration{"EnemyZodiac", [](auto& c) {
    c.Field("enemy", &EnemyZodiac::enemy)
        .Field("Rigidbody", &EnemyZodiac::Rigidbody)
        .Field("crashEffect", &EnemyZodiac::crashEffect)
        .Field("explosionEffect", &EnemyZodiac::explosionEffect)
        .Field("health", &EnemyZodiac::health)
        .Field("throttleSource", &EnemyZodiac::throttleSource)
        .Field("enginePitch", &EnemyZodiac::enginePitch)
        .Field("gears", &EnemyZodiac::gears).Count(20, 1)
        .Field("deathUpVelocity", &EnemyZodiac::deathUpVelocity).Range(0, 100)
        .Field("riders", &EnemyZodiac::riders)
        .Field("deathWhenAllRidersDead", &EnemyZodiac::deathWhenAllRidersDead)
        .Field("inAir", &EnemyZodiac::inAir)
        .Field("frontInAir", &EnemyZodiac::frontInAir)
        .Field("backParticles", &EnemyZodiac::backParticles)
        .Field("frontParticles", &EnemyZodiac::frontParticles)
        .Field("changeUpPitchShift", &EnemyZodiac::changeUpPitchShift).Range(0, 1)
        .Field("airTimeExtraPitch", &EnemyZodiac::airTimeExtraPitch).Range(0, 10)
        .Field("ridersShoot", &EnemyZodiac::ridersShoot)
        .Field("riderDeathObjectiveEvent", &EnemyZodiac::riderDeathObjectiveEvent);
}};
}  // namespace

void EnemyZodiac::Awake() {
    if (Enemy* own = enemy.Get()) own->onPrepareShot.Add(this, &EnemyZodiac::OnPrepareShot);
    for (const engine::Ref<SequencedEnemy>& entry : riders) {
        SequencedEnemy* step = entry.Get();
        if (!step) continue;
        step->killIfAliveAtDespawn = true;
        step->onEnemyKilled.Add(this, &EnemyZodiac::OnRiderDeath);
    }
    if (engine::Rigidbody* body = Rigidbody.Get())
        RigidbodyEvents::Of(body)->onCollisionEnter.Add(this, &EnemyZodiac::OnContact);
}

void EnemyZodiac::Watch(bool watch) {
    // OnEnable and OnDisable both come through here; the test keeps a repeated call with the same
    // value from adding the handlers twice.
    if (watch == watching) return;
    watching = watch;
    Enemy* own = enemy.Get();
    Health* hitPoints = health.Get();
    if (watch) {
        if (own) own->onSpawn.Add(this, &EnemyZodiac::OnSpawn);
        if (hitPoints) hitPoints->onDeath.Add(this, &EnemyZodiac::OnDeath);
    } else {
        if (own) own->onSpawn.Remove(this, &EnemyZodiac::OnSpawn);
        if (hitPoints) hitPoints->onDeath.Remove(this, &EnemyZodiac::OnDeath);
    }
}

void EnemyZodiac::OnEnable() {
    Watch(true);
    // Each enabling draws a new starting pitch from the configured range, and Update carries on
    // from it.
    pitch = enginePitch.RandomRange();
}

void EnemyZodiac::OnDisable() {
    // Cleared before the steps are reset: a rider death reported during the resets would take the
    // count to -1, not 0, and so could not pass for the loss of the last rider.
    activeRiders = 0;
    Watch(false);
    for (const engine::Ref<SequencedEnemy>& entry : riders)
        if (SequencedEnemy* step = entry.Get()) step->ResetSequence();
}

void EnemyZodiac::OnSpawn() {
    const Enemy* own = enemy.Get();
    for (const engine::Ref<SequencedEnemy>& entry : riders) {
        SequencedEnemy* step = entry.Get();
        if (!step || !own) continue;
        // The boat's own spawn settings go into each rider's request before any sequence starts
        // below, so riders begin with this spawn's values and not those of an earlier one.
        EnemySpawnParameters& request = step->enemyParameters;
        request.isHarmless = own->SpawnParameters.isHarmless;
        request.isNonLeathal = own->SpawnParameters.isNonLeathal;
        request.hasHat = own->SpawnParameters.hasHat;
        request.firstAttackDelay = own->SpawnParameters.firstAttackDelay;
    }
    // With three riders the count runs 3, 2, 1, 0, and OnRiderDeath acts on reaching 0.
    activeRiders = static_cast<int>(riders.size());
    for (const engine::Ref<SequencedEnemy>& entry : riders) {
        if (SequencedEnemy* step = entry.Get()) {
            step->ResetSequence();
            step->StartSequence();
        }
    }
    // The effect for a boat that is destroyed while riders remain; OnRiderDeath swaps it when the
    // crew is lost first.
    collisionEffect = explosionEffect;
}

void EnemyZodiac::Update() {
    const float dt = engine::Time::DeltaTime();
    const bool alive = health && health->IsAlive();
    // Stern and bow have separate air flags, so a lifted bow stops its own spray while the stern
    // goes on. A boat without a health component counts as dead here, which also silences both
    // emitters.
    if (SharedParticleEmitter* spray = backParticles.Get()) spray->emitOnUpdate = !inAir && alive;
    if (SharedParticleEmitter* spray = frontParticles.Get()) spray->emitOnUpdate = !frontInAir && alive;
    const bool audible = alive && CameraExtensions::WorldPointInViewport(engine::Camera::Main(), GetTransform()->GetPosition(),
                                                                         engine::Vector2{0.1f, 0.1f});
    // Step gets the boat's pitch, gear and volume along with the tuning values; the audio source
    // below is set from those same fields afterwards, so the call has to come first.
    RiderEngineSound::Step({enginePitch, changeUpPitchShift, airTimeExtraPitch, gears, pitch, gear, volume}, dt, alive,
                           audible, inAir, engine::Time::GameTime());
    if (engine::AudioSource* source = throttleSource.Get()) {
        source->volume = volume;
        source->pitch = pitch;
    }
}

void EnemyZodiac::OnRiderDeath(Enemy* /*rider*/) {
    Health* own = health.Get();
    // Once the boat is dead, further rider deaths neither lower the count nor raise the objective
    // event. This matters because OnDeath kills the remaining riders itself.
    if (!own || !own->IsAlive()) return;
    activeRiders -= 1;
    Objective::TriggerObjectiveEvent(riderDeathObjectiveEvent, 1.0f);
    if (deathWhenAllRidersDead && activeRiders == 0) {
        // Chosen before the kill, so the effect is already right for whatever contact follows the
        // death.
        collisionEffect = crashEffect;
        own->ForceKill();
    }
}

void EnemyZodiac::OnDeath() {
    if (engine::Rigidbody* body = Rigidbody.Get()) {
        const engine::Vector3 forward = body->GetTransform()->Forward();
        // A random point between one unit ahead of the body's centre and one unit behind it: a
        // draw of 0.25 gives half a unit ahead, 0.5 the centre itself. Pushing up away from the
        // centre makes the wreck pitch over as it rises.
        const engine::Vector3 at = body->GetPosition() + engine::Vector3::Lerp(forward, -forward, engine::Random::Value());
        body->AddForceAtPosition(engine::Vector3::Up() * deathUpVelocity, at, engine::ForceMode::VelocityChange);
    }
    // A step whose rider is already down ignores it.
    for (const engine::Ref<SequencedEnemy>& entry : riders)
        if (SequencedEnemy* step = entry.Get()) step->ForceKill();
}

void EnemyZodiac::OnPrepareShot(int index, bool /*harmless*/) {
    if (!ridersShoot) return;
    // Each rider decides by its own request whether the shot is harmless.
    for (const engine::Ref<SequencedEnemy>& entry : riders)
        if (SequencedEnemy* step = entry.Get()) step->OnPrepareShot(index);
}

void EnemyZodiac::OnContact(const engine::Collision& collision) {
    // Contacts count only after death, so riding over things costs a living boat nothing here.
    // Each later contact stops the engine loop and, if it has a contact point, shows the effect at
    // the first one.
    if (!health || health->IsAlive()) return;
    if (engine::AudioSource* source = throttleSource.Get()) source->Stop();
    if (collision.contacts.empty()) return;
    EffectManager::SpawnEffect(collisionEffect.Get(), collision.contacts.front().point,
                               engine::Quaternion::LookRotation(engine::Vector3::Up()), nullptr);
}

}  // namespace zorvik
