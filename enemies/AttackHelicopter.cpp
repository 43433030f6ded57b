/*
 * Runs a helicopter from flight to wreck around one flag, crashing. OnEnable starts the rotor
 * sound and takes the body out of the engine's gravity; the health's death event sets the flag and
 * starts the Crash task, which handles the fire, camera and slow motion. From then on FixedUpdate
 * applies a growing pull and spin, and contacts, ignored in flight, stop the rotor and spawn
 * effects. The flag stays set until the next OnEnable.
 */
#include "enemies/AttackHelicopter.h"

#include "audiofx/AttachedEffect.h"
#include "audiofx/EffectManager.h"
#include "combat/Health.h"
#include "core/runtime/ObjectPoolManager.h"
#include "core/time/TimeController.h"
#include "enemies/RigidbodyEvents.h"
#include "engine/audio/AudioSource.h"
#include "engine/io/Log.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/reflect/Registration.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"

namespace zorvik {

namespace {
const engine::ClassRegistration<AttackHelicopter> registration{"AttackHelicopter", [](auto& c) {
    using P = CameraFocusMomentParameters;
    constexpr auto moment = &AttackHelicopter::focusMoment;
    c.Field("health", &AttackHelicopter::health)
        .Field("Rigidbody", &AttackHelicopter::Rigidbody)
        .Field("AudioSource", &AttackHelicopter::AudioSource)
        .Field("audioPitch", &AttackHelicopter::audioPitch)
        .Field("engineFireTransform", &AttackHelicopter::engineFireTransform)
        .Field("engineFireEffect", &AttackHelicopter::engineFireEffect)
        .Field("crashEffect", &AttackHelicopter::crashEffect)
        .Field("focusMoment.duration", moment, &P::duration).Range(0, 60)
        .Field("focusMoment.blendSpeed", moment, &P::blendSpeed).Range(0, 60)
        .Field("focusMoment.distanceFromSubject", moment, &P::distanceFromSubject).Range(0, 1000);
}};
}  // namespace

void AttackHelicopter::Awake() {
    if (!health) {
        engine::Log::Warning(GetGameObject()->GetName() + " GetComponent<Health>()", GetGameObject());
        health = GetComponent<Health>();
    }
    focusMoment.realTime = false;
    // The list is rebuilt from the scene references, so subjects left in the default parameters
    // don't remain. Either entry may hold null.
    focusMoment.subjects.clear();
    focusMoment.subjects.emplace_back(health ? health->GetTransform() : nullptr);
    focusMoment.subjects.emplace_back(Rigidbody ? Rigidbody->GetTransform() : nullptr);
    focusMoment.alterInfluence = true;
    focusMoment.influenceScalar = 0.7f;
    if (Health* own = health.Get()) own->onDeath.Add(this, &AttackHelicopter::OnDeath);
    // A body on another object sends its collisions there, so they are fetched through
    // RigidbodyEvents. The relayed flag then makes OnCollisionEnter ignore this object's own
    // collisions.
    if (engine::Rigidbody* body = Rigidbody.Get(); body && body->GetGameObject() != GetGameObject()) {
        RigidbodyEvents::Of(body)->onCollisionEnter.Add(this, &AttackHelicopter::OnContact);
        relayed = true;
    }
}

void AttackHelicopter::OnDestroy() {
    if (Health* own = health.Get()) own->onDeath.Remove(this, &AttackHelicopter::OnDeath);
}

// Undoes what a crash changed, so a reused helicopter starts with no pull and full rotor pitch.
void AttackHelicopter::OnEnable() {
    crashing = false;
    if (engine::Rigidbody* body = Rigidbody.Get()) body->SetUseGravity(false);
    gravityScalar = 0.0f;
    if (engine::AudioSource* rotor = AudioSource.Get()) {
        rotor->pitch = audioPitch.Max();
        rotor->Play();
    }
}

// Covers a helicopter disabled during the wait in Crash, before the Release at its end has run.
void AttackHelicopter::OnDisable() { slowMotion.Release(); }

void AttackHelicopter::OnDeath() {
    // A second death report during a crash would otherwise start a second fire and camera moment.
    if (crashing) return;
    crashing = true;
    StartTask(Crash());
}

engine::Task AttackHelicopter::Crash() {
    crashing = true;
    if (const AttachedEffect* fire = engineFireEffect.Get()) {
        // Without an engine transform the fire starts at, and is attached to, the helicopter
        // itself.
        const engine::Vector3 at = engineFireTransform ? engineFireTransform->GetPosition() : GetTransform()->GetPosition();
        if (AttachedEffect* made = ObjectPoolManager::InstantiatePooled(fire, at, engine::Quaternion::Identity()))
            made->Attach(engineFireTransform ? engineFireTransform.Get() : GetTransform());
    }
    CameraFocusMoment::StartFocusMomentStatic(focusMoment);
    slowMotion.Slow(0.3f, 0.3f, 0.3f);
    co_await engine::WaitSeconds{0.4f};
    slowMotion.Release();
}

void AttackHelicopter::FixedUpdate() {
    if (!crashing) return;
    const float step = engine::Time::DeltaTime();
    if (gravityScalar < 1.0f) gravityScalar += step;
    // The pitch falls as the pull grows: at gravityScalar 0.5 the default range 0.5 to 1 gives
    // 0.75.
    if (engine::AudioSource* rotor = AudioSource.Get()) rotor->pitch = audioPitch.Lerp(1.0f - gravityScalar);
    engine::Rigidbody* body = Rigidbody.Get();
    if (!body) return;
    // VelocityChange ignores mass, so the step has to be multiplied in here. At gravityScalar 0.5
    // the body gains half the speed per step that full gravity would give.
    body->AddForce(engine::Physics::GetGravity() * gravityScalar * step, engine::ForceMode::VelocityChange);
    const engine::Transform* frame = body->GetTransform();
    // The up axis weighs ten times the forward axis, so the wreck mostly yaws with a slight roll.
    body->AddTorque((frame->Forward() + frame->Up() * 10.0f) * step, engine::ForceMode::VelocityChange);
}

void AttackHelicopter::OnCollisionEnter(const engine::Collision& collision) {
    if (!relayed) OnContact(collision);
}

void AttackHelicopter::OnContact(const engine::Collision& collision) {
    if (!crashing) return;
    if (engine::AudioSource* rotor = AudioSource.Get()) rotor->Stop();
    // The first contact point places the effect; a collision without contacts still silences the
    // rotor.
    if (collision.contacts.empty()) return;
    EffectManager::SpawnEffect(crashEffect.Get(), collision.contacts.front().point, engine::Quaternion::Identity(), nullptr);
}

}  // namespace zorvik
