/*
 * Moves a vehicle body by simulating two points, one at each end of its wheel base. Each fixed
 * step derives both points from the transform, lets Probe lift them out of the ground, applies
 * gravity to their velocities, and writes the midpoint and tilt back to the transform. The
 * vertical velocities and last positions carry over between steps, so Start has to seed the
 * positions first. The health's death stamps deathTime, from which FixedUpdate ramps up the drift.
 */
#include "hero/VehicalSpringPhysics.h"

#include "audiofx/EngineAudio.h"
#include "audiofx/SharedParticleEmitter.h"
#include "combat/Health.h"
#include "core/runtime/GlobalSettings.h"
#include "core/runtime/LayerManager.h"
#include "core/util/ProxyLayerMask.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/Physics.h"
#include "engine/reflect/Registration.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"

namespace zorvik {

namespace {
const engine::ClassRegistration<VehicalSpringPhysics> registration{
    "VehicalSpringPhysics", [](auto& c) {
        using V = VehicalSpringPhysics;
        c.Method("Jump", &V::Jump)
            .Method("StartEngine", &V::StartEngine)
            .Method("StopEngine", &V::StopEngine)
            .Field("groundLayers", &V::groundLayers)
            .Field("wheelBase", &V::wheelBase)
            .Field("alignToGround", &V::alignToGround)
            .Field("velocityFrontY", &V::velocityFrontY)
            .Field("velocityBackY", &V::velocityBackY)
            .Field("jumpVelocity", &V::jumpVelocity)
            .Field("engineAudio", &V::engineAudio)
            .Field("frontEmitter", &V::frontEmitter)
            .Field("backEmitter", &V::backEmitter)
            .Field("health", &V::health);
    }};

constexpr float kCastRadius = 0.2f;
// The cast starts this far above the point, so a point that has sunk below the surface still finds
// the ground over it.
constexpr float kCastHeight = 10.0f;
constexpr float kCastLength = 100.0f;
constexpr float kVelocitySmoothTime = 0.1f;
constexpr float kThrottleTravel = 0.001f;
// A dead vehicle reaches the world's scroll speed this long after its death.
constexpr float kDeathDriftTime = 1.0f;

float Now() {
    return static_cast<float>(engine::Time::GameTime());
}

void SwitchEmitter(SharedParticleEmitter* emitter, bool on) {
    if (emitter) emitter->SetEnabled(on);
}
}  // namespace

// Replaces both vertical velocities instead of adding to them, so a second call in the air starts
// the climb afresh. Nothing moves until the next FixedUpdate, where a point still sunk in the
// ground has its velocity smoothed towards the ground's before it rises.
void VehicalSpringPhysics::Jump() {
    velocityFrontY = jumpVelocity;
    velocityBackY = jumpVelocity;
}

void VehicalSpringPhysics::StartEngine() {
    if (EngineAudio* engine = engineAudio.Get()) engine->StartEngine();
}

void VehicalSpringPhysics::StopEngine() {
    if (EngineAudio* engine = engineAudio.Get()) engine->StopEngine();
    // Each call stamps the time anew, so on a dead vehicle it starts the drift again from a
    // standstill.
    deathTime = Now();
}

void VehicalSpringPhysics::Start() {
    const engine::Transform* transform = GetTransform();
    const engine::Vector3 half = transform->Right() * (wheelBase * 0.5f);
    // Without these starting values the first step would measure the ground's speed from the world
    // origin.
    lastPositionForward = transform->GetPosition() + half;
    lastPositionBack = transform->GetPosition() - half;
    // The death stamps the drift's start even without an engine sound to stop.
    if (Health* vehicleHealth = health.Get()) {
        vehicleHealth->onDeath.Add(this, &VehicalSpringPhysics::StopEngine);
        // A vehicle that is already dead gets its stamp here, as its death came before the
        // listener was added.
        if (!vehicleHealth->IsAlive()) deathTime = Now();
    }
}

uint32_t VehicalSpringPhysics::GroundMask() const {
    const ProxyLayerMask* mask = groundLayers.Get();
    return mask ? mask->layerMask : LayerManager::GetGroundLayerMask();
}

// There are three outcomes: no ground found (neither flag set), ground found below the point (hit
// alone), and a point sunk below the ground (both flags). Only the last one changes the point and
// its velocity.
VehicalSpringPhysics::Contact VehicalSpringPhysics::Probe(engine::Vector3& point,
                                                          const engine::Vector3& lastPoint, float& velocityY,
                                                          float& velocityChange,
                                                          SharedParticleEmitter* emitter,
                                                          const float inverseStep) const {
    // Dust goes off first, so both early returns leave it off and only a touching point turns it
    // on again.
    SwitchEmitter(emitter, false);
    Contact contact;
    engine::RaycastHit hit;
    contact.hit = engine::Physics::SphereCast(point + engine::Vector3::Up() * kCastHeight, kCastRadius,
                                              engine::Vector3::Down(), hit, kCastLength, GroundMask());
    if (!contact.hit) {
        // With no ground below, the smoothing state is cleared so that an old rate of change does
        // not carry over into the next landing.
        velocityChange = 0.0f;
        return contact;
    }
    if (point.y >= hit.point.y) return contact;
    SwitchEmitter(emitter, true);
    point.y = hit.point.y;
    // The ground's own vertical speed under the wheel.
    const float groundSpeed = (hit.point.y - lastPoint.y) * inverseStep;
    // The velocity eases towards the ground's speed instead of jumping to it. For ground 0.1 above
    // the last point in a 0.02 step, the target is 0.1 * 50 = 5. The last argument turns the
    // inverse step back into the step's length.
    velocityY = engine::Mathf::SmoothDamp(velocityY, groundSpeed, velocityChange, kVelocitySmoothTime,
                                          engine::Mathf::Infinity, 1.0f / inverseStep);
    contact.touching = true;
    return contact;
}

void VehicalSpringPhysics::FixedUpdate() {
    const float step = engine::Time::FixedDeltaTime();
    // A zero step would make the inverse below a division by zero.
    if (step <= 0.0f) return;
    const float inverseStep = 1.0f / step;
    engine::Transform* transform = GetTransform();
    const float now = Now();

    if (const Health* vehicleHealth = health.Get(); vehicleHealth && !vehicleHealth->IsAlive()) {
        // k falls from 1 at death to 0 a second later: 0.25 after death it is 0.75, so the body
        // moves at a quarter of the scroll speed. This runs before the two points are derived, so
        // they include the drift.
        const float k = engine::Mathf::InverseLerp(deathTime + kDeathDriftTime, deathTime, now);
        transform->SetPosition(
            transform->GetPosition() +
            engine::Vector3::Lerp(engine::Vector3::Zero(), GlobalSettings::GlobalMovement, 1.0f - k) * step);
    }

    const engine::Vector3 half = transform->Right() * (wheelBase * 0.5f);
    engine::Vector3 front = transform->GetPosition() + half;
    engine::Vector3 back = transform->GetPosition() - half;

    const Contact frontContact = Probe(front, lastPositionForward, velocityFrontY, velocityFrontYChange,
                                       frontEmitter.Get(), inverseStep);
    const Contact backContact =
        Probe(back, lastPositionBack, velocityBackY, velocityBackYChange, backEmitter.Get(), inverseStep);
    const bool grounded = backContact.touching || !backContact.hit || frontContact.touching;

    if (EngineAudio* engine = engineAudio.Get()) {
        engine->Grounded = grounded;
        engine::Vector3 travel = front - lastPositionForward + GlobalSettings::GlobalMovement;
        // Vertical motion is left out, so a hop or a fall alone does not throttle the engine.
        travel.y = 0.0f;
        if (travel.Magnitude() > kThrottleTravel) engine->Throttle();
    }

    // Gravity comes after the probes, so a resting point sinks a little and the next step finds it
    // touching again. The velocities change before the heights, so the new speed already counts in
    // this step.
    const float gravity = engine::Physics::GetGravity().y * step;
    velocityFrontY += gravity;
    velocityBackY += gravity;
    front.y += velocityFrontY * step;
    back.y += velocityBackY * step;

    // On level ground this cross product points straight up; a height difference between the
    // points leans it over.
    targetNormal = engine::Vector3::Cross(transform->Forward(), (front - back).Normalized());
    // A normal 50 degrees from upright is pulled back to 35 in the same direction, so a cliff edge
    // cannot tip the body over.
    if (engine::Vector3::Angle(engine::Vector3::Up(), targetNormal) > MaxTiltRadians * engine::Mathf::Rad2Deg)
        targetNormal =
            engine::Vector3::RotateTowards(engine::Vector3::Up(), targetNormal, MaxTiltRadians, 0.0f);

    transform->SetPosition((front + back) * 0.5f);
    // When alignment is off, the body still follows the ground's height but keeps its rotation.
    if (alignToGround)
        transform->SetRotation(engine::Quaternion::FromToRotation(transform->Up(), targetNormal) *
                               transform->GetRotation());

    lastPositionBack = back;
    lastPositionForward = front;
}

}  // namespace zorvik
