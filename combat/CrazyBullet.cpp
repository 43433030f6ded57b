/*
 * Flies a shot along a path and shows it displaced from that path by noise. Launch sets the path
 * point, direction and life time; each update then accelerates, re-aims a homing shot, decides on
 * a hit and either detonates or moves. `position` is the point on the path, while the transform
 * holds the displaced one: distances to the aim point are measured from the first, hit probes
 * start from the second.
 */
#include "combat/CrazyBullet.h"

#include <algorithm>

#include "audiofx/PerlinNoise.h"
#include "combat/Shootable.h"
#include "combat/Warhead.h"
#include "combat/WarheadAim.h"
#include "core/runtime/LayerManager.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Physics.h"
#include "engine/physics/SphereCollider.h"
#include "engine/reflect/Registration.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"

namespace zorvik {

namespace {
const engine::ClassRegistration<CrazyBullet> registration{"CrazyBullet"};

constexpr float kSwingFadeDistance = 5.0f;
constexpr float kPassedBackOff = 5.0f;
constexpr float kPassedLength = 15.0f;
}  // namespace

float CrazyBullet::GetInterceptionTime() {
    const engine::Transform* transform = GetTransform();
    return projectileInfo.targetingInfo.GetInterceptionTime(transform->GetPosition(), transform->Forward() * speed, 3);
}

void CrazyBullet::OnProjectileLaunched(WeaponProjectileInfo shot) {
    lifeTimeLeft = maxLifeTime;
    speed = shot.speed;
    engine::Transform* transform = GetTransform();
    const engine::Vector3 start = transform->GetPosition();
    const TargetingInfo& aim = shot.targetingInfo;
    // A provisional direction, because the prediction on the next line needs a velocity. It stays
    // in use when the predicted point coincides with the start.
    direction = (aim.GetCurrentTargetPosition() - start).Normalized();
    target = aim.GetTargetingPosition(start, direction * speed);
    const engine::Vector3 toTarget = target - start;
    if (toTarget.SqrMagnitude() > 0.0f) direction = toTarget.Normalized();
    SetForward(direction);
    oldDistancetoImpact = toTarget.Magnitude();
    // Starts up to `length` ahead but not beyond the target: with a length of 1 and a target 0.4
    // away, the path begins 0.4 ahead.
    position = start + transform->Forward() * std::min(toTarget.Magnitude(), length);
    startPosition = position;
    transform->SetPosition(position);
}

void CrazyBullet::OnProjectileUpdate() {
    const float delta = engine::Time::DeltaTime();
    if (delta <= 0.0f) return;
    speed = engine::Mathf::Clamp(speed + delta * acceleration, 0.0f, maxSpeed);
    const engine::Vector3 aimPoint = projectileInfo.targetingInfo.GetTargetingPosition(position, direction * speed);
    const engine::Vector3 toAim = aimPoint - position;
    const float step = speed * delta;
    bool reAimed = false;
    const Shootable* shootable = projectileInfo.targetingInfo.targetedShootable.Get();
    if (shootable && (projectileInfo.isSeeker || shootable->forceTrackPosition)) {
        if (toAim.SqrMagnitude() > 0.0f) direction = toAim.Normalized();
        reAimed = true;
    }
    // Distance left along the flight direction; it turns negative once the aim point lies behind.
    const float remaining = engine::Vector3::Dot(toAim, direction);
    // At speed 50 and a frame of 0.02 s the step is 1, so an aim point 0.8 ahead counts as reached
    // in this frame.
    const bool arrived = step >= remaining;

    bool hit = false;
    if (arrived && (reAimed || selfDetonate)) {
        hit = true;
    } else if (arrived) {
        // The ray starts one unit behind the shown position. With a step of 1 it covers from 1
        // behind to 2 ahead.
        const engine::Vector3 origin = GetTransform()->GetPosition() - direction;
        hit = engine::Physics::Raycast(origin, direction, 3.0f * step,
                                       warhead_aim::MaskOf(LayerManager::heroShootableLayerMask));
    }
    // Runs only in a frame where the remaining distance has just dropped from positive to zero or
    // less. A shot that finds nothing here flies on.
    if (!hit && remaining <= 0.0f && oldDistancetoImpact > 0.0f) hit = PassedTargetHit();
    oldDistancetoImpact = remaining;

    if (hit) {
        lifeTimeLeft -= delta;
        Detonate();
    } else {
        Move(aimPoint, step, delta);
    }
    const engine::Transform* transform = GetTransform();
    CheckFXCollision(projectileInfo, transform->GetPosition(), transform->Forward());
}

// Probes along the direction of the original shot, not the current flight: from 5 units behind the
// shown position to 10 ahead. A collider radius above zero widens the probe to a sphere.
bool CrazyBullet::PassedTargetHit() const {
    const engine::Vector3 shotDirection = projectileInfo.shotRay.direction.Normalized();
    const engine::Vector3 origin = GetTransform()->GetPosition() - shotDirection * kPassedBackOff;
    const float radius = sphereCollider ? sphereCollider->GetRadius() : 0.0f;
    const uint32_t mask = warhead_aim::MaskOf(LayerManager::heroShootableLayerMask);
    engine::RaycastHit hit;
    if (radius > 0.0f) return engine::Physics::SphereCast(origin, radius, shotDirection, hit, kPassedLength, mask);
    return engine::Physics::Raycast(origin, shotDirection, kPassedLength, mask);
}

void CrazyBullet::Move(const engine::Vector3& aimPoint, float step, float delta) {
    position += direction * step;
    // The nearer end of the path sets the swing: 2 units from the start and 30 from the aim point
    // give a weight of 0.4.
    const float fromEnds =
        std::min(engine::Vector3::Distance(position, startPosition), engine::Vector3::Distance(position, aimPoint));
    const float weight = engine::Mathf::InverseLerp(0.0f, kSwingFadeDistance, fromEnds);
    const engine::Vector3 noise =
        PerlinNoise::NoiseVector3D(frequency * static_cast<float>(engine::Time::GameTime()));
    // Noise between 0 and 1 is centred on zero, and the factor 2 makes the full amplitude
    // reachable: amplitude 3 at weight 0.4 swings by at most 1.2.
    const engine::Vector3 offset =
        engine::Vector3::Scale(noise - engine::Vector3(0.5f, 0.5f, 0.5f), amplitude * (weight * 2.0f));
    engine::Transform* transform = GetTransform();
    const engine::Vector3 shown = position + offset;
    // Faces along the shown motion, so it has to be worked out before the transform moves.
    SetForward(shown - transform->GetPosition());
    transform->SetPosition(shown);
    lifeTimeLeft -= delta;
    if (lifeTimeLeft <= 0.0f) DestroyMe();
}

void CrazyBullet::Detonate() {
    if (Warhead* warhead = projectileInfo.warhead.Get()) {
        const engine::Transform* transform = GetTransform();
        warhead->Detonate(projectileInfo, transform->GetPosition(), transform->GetRotation());
    }
    DestroyMe();
}

}  // namespace zorvik
