#pragma once

#include <memory>

#include "engine/math/AnimationCurve.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "hero/CameraShake.h"

namespace zorvik {

class Weapon;

// Scales a warm-up weapon's numbers with its charge: damage, force, shot speed and shot power
// follow curves over the charge percent, full enough a charge makes it armour-piercing, and the
// hero camera shakes along. The charged values also go into the weapon's working shot record, so
// the shots fired carry them.
class WeaponChargePower : public engine::Behaviour {
public:
    WeaponChargePower();
    // A copy keeps the tuned fields, not the remembered values or the running shake.
    WeaponChargePower(const WeaponChargePower& other);

    // The weapon's warm-up change handler.
    void OnCharge(float percent);

    void Awake() override;
    void OnDisable() override;
    void OnDestroy() override;

    // Scene data; the scalar curves leave the numbers as they are unless tuned.
    engine::Ref<zorvik::Weapon> weapon;
    engine::AnimationCurve damageScalar;
    engine::AnimationCurve impactForceScalar;
    engine::AnimationCurve projectileSpeedScalar;
    engine::AnimationCurve shotPowerScalar;
    engine::AnimationCurve cameraShakeFrequency;
    engine::AnimationCurve cameraShakeAmplitdue;
    // The charge percent from which shots are armour-piercing.
    float becomesArmourPeircing = 1.0f;

    // Runtime: the weapon's own values when created.
    float baseDamage = 0.0f;
    float baseImpactForce = 0.0f;
    float baseProjectileSpeed = 0.0f;
    float baseShotPower = 0.0f;
    bool baseArmourPiercing = false;
    std::shared_ptr<CameraShake::OneshotShake> cameraShake;

private:
    bool subscribed = false;
};

}  // namespace zorvik
