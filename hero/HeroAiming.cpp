#include "hero/Hero.h"

namespace zorvik {

void Hero::Update() {}

TargetingInfo Hero::GetTargetingInfo(engine::Ray& ray, zorvik::Weapon* /*activeWeapon*/, bool /*autoAimEnabled*/,
                                     const engine::Rigidbody* /*ignoredBody*/) {
    return TargetingInfo(ray.origin + ray.direction * 55.0f, nullptr, TargetPrediction);
}

float Hero::platformAutoAimScalar() const { return phoneAutoAimScalar; }

float Hero::GetWeaponLayerWeight() const { return 0.0f; }

void Hero::AimWeapon() {}

void Hero::Aiming(zorvik::Weapon& /*activeWeapon*/) {}

void Hero::NotAiming(zorvik::Weapon* /*activeWeapon*/) {}

void Hero::DebugKeys() {}

void Hero::AfterFrameAiming() {}

}  // namespace zorvik
