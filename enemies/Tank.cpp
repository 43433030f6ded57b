/*
 * Runs a tank's engine sounds, turret placement and death sequence beside its Enemy and Health.
 * Awake ties death to OnDeath and each spawn to OnReset, which stops a sequence still running and
 * makes the turret kinematic again. FixedUpdate works out pitch and volume from the motion since
 * its last step, so it stores position and rotation at its end. OnDeath hands both bodies to
 * physics and starts Explode, whose slow motion is released by its own end, by OnReset or by
 * OnDisable.
 */
#include "enemies/Tank.h"

#include <algorithm>

#include "audiofx/EffectManager.h"
#include "combat/Health.h"
#include "core/time/TimeController.h"
#include "core/util/CameraExtensions.h"
#include "enemies/Enemy.h"
#include "engine/audio/AudioSource.h"
#include "engine/io/Application.h"
#include "engine/io/Log.h"
#include "engine/math/Mathf.h"
#include "engine/math/Random.h"
#include "engine/physics/Rigidbody.h"
#include "engine/reflect/Registration.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"

namespace zorvik {

namespace {
const engine::ClassRegistration<Tank> registration{"Tank", [](auto& c) {
    using P = CameraFocusMomentParameters;
    constexpr auto moment = &Tank::focusMoment;
    c.Field("enemy", &Tank::enemy)
        .Field("bodyRigidbody", &Tank::bodyRigidbody)
        .Field("turretRigidbody", &Tank::turretRigidbody)
        .Field("turretLocator", &Tank::turretLocator)
        .Field("explosionEffect", &Tank::explosionEffect)
        .Field("tankEnginePitch", &Tank::tankEnginePitch)
        .Field("tankEngineVolume", &Tank::tankEngineVolume)
        .Field("tankTracksVolume", &Tank::tankTracksVolume)
        .Field("tankEngineSound", &Tank::tankEngineSound)
        .Field("tankTracksSound", &Tank::tankTracksSound)
        .Field("focusMoment.duration", moment, &P::duration).Range(0, 60)
        .Field("focusMoment.blendSpeed", moment, &P::blendSpeed).Range(0, 60)
        .Field("focusMoment.distanceFromSubject", moment, &P::distanceFromSubject).Range(0, 1000)
        .Field("intertia", &Tank::intertia).Range(0, 1000);
}};

// Each of the death sequence's waits counts the frames' game-time steps down from its length.
engine::Task WaitGameSteps(float seconds) {
    float left = seconds;
    // Waits at least one frame, even for 0 seconds, and ends on the first frame that uses up the
    // time: with steps of 0.03, a wait of 0.2 takes seven frames.
    do {
        co_await engine::NextFrame{};
        left -= engine::Time::DeltaTime();
    } while (left > 0.0f);
}
}  // namespace

void Tank::Awake() {
    focusMoment.realTime = false;
    // Emptied first, so the list holds exactly these three entries whatever it held before. A
    // missing object leaves a null entry.
    focusMoment.subjects.clear();
    focusMoment.subjects.emplace_back(enemy ? enemy->GetTransform() : nullptr);
    focusMoment.subjects.emplace_back(bodyRigidbody ? bodyRigidbody->GetTransform() : nullptr);
    focusMoment.subjects.emplace_back(turretRigidbody ? turretRigidbody->GetTransform() : nullptr);
    health = GetComponent<Health>();
    if (Health* own = health.Get()) own->onDeath.Add(this, &Tank::OnDeath);
    if (Enemy* own = enemy.Get()) own->onSpawn.Add(this, &Tank::OnReset);
    if (enemy && tankEngineSound) {
        const engine::Transform* point = tankEngineSound->GetTransform();
        lastPosition = point->GetPosition() - enemy->GetTransform()->GetPosition();
        lastRotation = engine::Quaternion::Inverse(enemy->GetTransform()->GetRotation()) * point->GetRotation();
    }
    if (engine::AudioSource* tracks = tankTracksSound.Get()) {
        // FixedUpdate changes only the volume of the track loop, so its pitch is settled here and
        // in OnReset.
        tracks->pitch = 1.0f;
        tracks->volume = 0.0f;
    }
    if (engine::AudioSource* engineSound = tankEngineSound.Get()) engineSound->pitch = 1.0f;
}

void Tank::OnDestroy() {
    if (Health* own = health.Get()) own->onDeath.Remove(this, &Tank::OnDeath);
    if (Enemy* own = enemy.Get()) own->onSpawn.Remove(this, &Tank::OnReset);
}

// Disabling may cut Explode off before its own Release, which would leave the game slowed.
void Tank::OnDisable() { slowMotion.Release(); }

void Tank::OnReset() {
    // Stopped first, so explosions left over from the last life do not go off in the new one. The
    // stopped task no longer reaches its closing Release, hence the one below.
    StopAllTasks();
    slowMotion.Release();
    // Undoes the change made in OnDeath; Update puts the turret on its locator only while it is
    // kinematic.
    if (engine::Rigidbody* turret = turretRigidbody.Get()) turret->SetIsKinematic(true);
    if (const engine::Rigidbody* hull = bodyRigidbody.Get()) lastPosition = hull->GetTransform()->GetPosition();
    if (engine::AudioSource* tracks = tankTracksSound.Get()) {
        tracks->pitch = 1.0f;
        tracks->volume = 0.0f;
    }
    if (engine::AudioSource* engineSound = tankEngineSound.Get()) engineSound->pitch = 1.0f;
}

void Tank::Update() {
    engine::Rigidbody* hull = bodyRigidbody.Get();
    engine::Rigidbody* turret = turretRigidbody.Get();
    const bool running = enemy && enemy->UpdateState() == Enemy::EnemyUpdateState::Enabled;
    // Outside the enabled state the turret is lined up with the hull.
    if ((!running || !engine::Application::IsPlaying()) && hull && turret)
        turret->GetTransform()->SetRotation(hull->GetTransform()->GetRotation());
    // After OnDeath the turret is no longer kinematic, and this check leaves its position to
    // physics so that it can fly off.
    if (turret && turret->IsKinematic() && turretLocator)
        turret->GetTransform()->SetPosition(turretLocator->GetPosition());
}

void Tank::FixedUpdate() {
    Enemy* self = enemy.Get();
    // Stopping with the enemy's death also keeps the volumes that OnDeath sets to 0 from being
    // raised again.
    if (!self || !self->IsAlive() || !tankEngineSound) return;
    const float step = engine::Time::DeltaTime();
    // A step of 0 gives a rate of 0 instead of a division by zero.
    const float inverseStep = step > 0.0f ? 1.0f / step : 0.0f;
    const engine::Vector3 hullPosition =
        bodyRigidbody ? bodyRigidbody->GetTransform()->GetPosition() : self->GetTransform()->GetPosition();
    // Full loudness while the hull is in view, fading out as it leaves: a factor of 0 gives 1,
    // 0.15 gives 0.5, and 0.3 or more gives 0.
    const float onScreen =
        engine::Mathf::InverseLerp(0.3f, 0.0f, CameraExtensions::OutsideViewportFactor(engine::Camera::Main(), hullPosition));

    engine::AudioSource* engineSound = tankEngineSound.Get();
    const engine::Transform* point = engineSound->GetTransform();
    const engine::Transform* frame = self->GetTransform();
    // Measured in the enemy's own frame, so the speed is that of the engine point relative to the
    // enemy's transform, and moving both together adds nothing.
    const engine::Vector3 localPosition = frame->InverseTransformPoint(point->GetPosition());
    const float speed = (localPosition - lastPosition).Magnitude() * inverseStep;
    // Limits the change per step: with `intertia` at 2 and a step of 0.02, the pitch moves by 0.04
    // at most.
    engineSound->pitch = engine::Mathf::MoveTowards(engineSound->pitch, tankEnginePitch.Evaluate(speed), intertia * step);
    // Up at once, down at no more than `intertia` per second.
    engineSound->volume = std::max(onScreen * tankEngineVolume.Evaluate(speed), engineSound->volume - intertia * step);

    const engine::Quaternion localRotation = engine::Quaternion::Inverse(frame->GetRotation()) * point->GetRotation();
    // The turn rate is added to the speed to give the curve one number, so turning on the spot
    // counts too: a turn of 0.4 in a step of 0.02 adds 20.
    const float turn = engine::Quaternion::Angle(lastRotation, localRotation);
    if (engine::AudioSource* tracks = tankTracksSound.Get())
        tracks->volume = onScreen * tankTracksVolume.Evaluate(speed + turn * inverseStep);
    lastPosition = localPosition;
    lastRotation = localRotation;
}

void Tank::OnDeath() {
    for (engine::Rigidbody* body : {bodyRigidbody.Get(), turretRigidbody.Get()}) {
        if (!body) continue;
        // Has to come before the pushes, since a kinematic body does not react to forces.
        body->SetIsKinematic(false);
        // A velocity change ignores mass, so hull and turret get the same upward 10 however heavy
        // each is.
        body->AddForce(engine::Vector3::Up() * 10.0f, engine::ForceMode::VelocityChange);
        body->AddTorque(engine::Random::OnUnitSphere() * 10.0f, engine::ForceMode::VelocityChange);
    }
    // Both loops are silenced directly, because FixedUpdate does not fade them once the enemy is
    // dead.
    if (engine::AudioSource* engineSound = tankEngineSound.Get()) engineSound->volume = 0.0f;
    if (engine::AudioSource* tracks = tankTracksSound.Get()) tracks->volume = 0.0f;
    StartTask(Explode());
}

engine::Task Tank::Explode() {
    CameraFocusMoment::StartFocusMomentStatic(focusMoment);
    slowMotion.Slow(0.3f, 0.3f, 0.3f);
    // Reads the position at each call, so the later explosions follow the turret through the air.
    const auto at = [](const engine::Rigidbody* body) {
        return body ? body->GetTransform()->GetPosition() : engine::Vector3::Zero();
    };
    EffectManager::SpawnEffect(explosionEffect.Get(), at(bodyRigidbody.Get()), engine::Quaternion::Identity(), nullptr);
    // These three go off about 0.2, 0.4 and 0.6 seconds of game time after the one on the hull,
    // and slow motion stretches those gaps for the player.
    for (int i = 0; i < 3; ++i) {
        co_await WaitGameSteps(0.2f);
        EffectManager::SpawnEffect(explosionEffect.Get(), at(turretRigidbody.Get()), engine::Quaternion::Identity(), nullptr);
    }
    // The normal end of the hold; a sequence cut short is covered by OnReset and OnDisable.
    slowMotion.Release();
}

}  // namespace zorvik
