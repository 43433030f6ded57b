/*
 * Steps a straight shot toward its aim point without physics. The launch fixes speed, heading and
 * a start ahead of the muzzle; each update works out the aim point again, moves by at most the
 * distance left along the heading and detonates on arrival. Detonate also returns the bullet to
 * the pool.
 */
#include "combat/Bullet.h"

#include <algorithm>

#include "combat/Shootable.h"
#include "combat/Warhead.h"
#include "engine/reflect/Registration.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"

namespace zorvik {

namespace {
const engine::ClassRegistration<Bullet> registration{"Bullet"};
}  // namespace

float Bullet::GetInterceptionTime() {
    const engine::Transform* transform = GetTransform();
    return projectileInfo.targetingInfo.GetInterceptionTime(transform->GetPosition(), transform->Forward() * speed, 3);
}

void Bullet::OnProjectileLaunched(WeaponProjectileInfo shot) {
    speed = shot.speed;
    engine::Transform* transform = GetTransform();
    const engine::Vector3 start = transform->GetPosition();
    const TargetingInfo& aim = shot.targetingInfo;
    const engine::Vector3 velocity = (aim.GetCurrentTargetPosition() - start).Normalized() * speed;
    // The lead is worked out with the record's speed, before the target's own speed is added.
    target = isSeeker ? aim.GetCurrentTargetPosition() : aim.GetTargetingPosition(start, velocity);
    if (aim.AddInterceptVelocity()) speed += aim.GetCurrentTargetVelocity().Magnitude();
    const engine::Vector3 toTarget = target - start;
    SetForward(toTarget);
    // The offset never carries the shot past its aim point.
    transform->SetPosition(start + transform->Forward() * std::min(toTarget.Magnitude(), length));
}

// Predicts again from the current position and heading, so a moving target changes the arrival
// distance even when the heading is fixed.
engine::Vector3 Bullet::AimPoint() const {
    const TargetingInfo& aim = projectileInfo.targetingInfo;
    if (isSeeker) return aim.GetCurrentTargetPosition();
    const engine::Transform* transform = GetTransform();
    return aim.GetTargetingPosition(transform->GetPosition(), transform->Forward() * speed);
}

void Bullet::OnProjectileUpdate() {
    engine::Transform* transform = GetTransform();
    const engine::Vector3 position = transform->GetPosition();
    const engine::Vector3 toAim = AimPoint() - position;
    const float step = speed * engine::Time::DeltaTime();
    const Shootable* shootable = projectileInfo.targetingInfo.targetedShootable.Get();
    // Steering follows the record's seeker flag or the target's own, whereas AimPoint reads the
    // bullet's field.
    if (shootable && (projectileInfo.isSeeker || shootable->forceTrackPosition)) SetForward(toAim);
    const engine::Vector3 forward = transform->Forward();
    const float remaining = engine::Vector3::Dot(toAim, forward);
    // At speed 50 and a delta of 0.02 the step is 1; with 0.6 remaining the shot moves 0.6 and
    // detonates. An aim point already behind gives a negative distance, so the shot moves back
    // level with it and detonates.
    const engine::Vector3 move = forward * std::min(step, remaining);
    CheckFXCollision(projectileInfo, position, move);
    transform->SetPosition(position + move);
    if (step >= remaining) Detonate();
}

void Bullet::Detonate() {
    if (Warhead* warhead = projectileInfo.warhead.Get()) {
        const engine::Transform* transform = GetTransform();
        warhead->Detonate(projectileInfo, transform->GetPosition(), transform->GetRotation());
    }
    DestroyMe();
}

}  // namespace zorvik
