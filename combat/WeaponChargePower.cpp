/*
 * Awake remembers the weapon's own numbers and subscribes to its warm-up changes. Each change then
 * multiplies those remembered numbers by the curves at the new percent and writes the results to
 * the weapon and its shot record. The camera shake handle is created on the first change, muted on
 * disable and given back on destroy.
 */
#include "combat/WeaponChargePower.h"

#include <cstdint>

#include "combat/Weapon.h"
#include "engine/reflect/Registration.h"
#include "hero/HeroCamera.h"

namespace zorvik {

namespace {
const engine::ClassRegistration<WeaponChargePower> registration{"WeaponChargePower", [](auto& c) {
    c.Method("OnCharge", &WeaponChargePower::OnCharge)
        .Field("weapon", &WeaponChargePower::weapon)
        .Field("damageScalar", &WeaponChargePower::damageScalar)
        .Field("impactForceScalar", &WeaponChargePower::impactForceScalar)
        .Field("projectileSpeedScalar", &WeaponChargePower::projectileSpeedScalar)
        .Field("shotPowerScalar", &WeaponChargePower::shotPowerScalar)
        .Field("cameraShakeFrequency", &WeaponChargePower::cameraShakeFrequency)
        .Field("cameraShakeAmplitdue", &WeaponChargePower::cameraShakeAmplitdue)
        .Field("becomesArmourPeircing", &WeaponChargePower::becomesArmourPeircing);
}};

engine::AnimationCurve Flat(float value) { return engine::AnimationCurve::Constant(0.0f, 1.0f, value); }
}  // namespace

WeaponChargePower::WeaponChargePower()
    : damageScalar(Flat(1.0f)),
      impactForceScalar(Flat(1.0f)),
      projectileSpeedScalar(Flat(1.0f)),
      shotPowerScalar(Flat(1.0f)),
      cameraShakeFrequency(Flat(0.0f)),
      cameraShakeAmplitdue(Flat(0.0f)) {}

WeaponChargePower::WeaponChargePower(const WeaponChargePower& other)
    : Behaviour(other),
      weapon(other.weapon),
      damageScalar(other.damageScalar),
      impactForceScalar(other.impactForceScalar),
      projectileSpeedScalar(other.projectileSpeedScalar),
      shotPowerScalar(other.shotPowerScalar),
      cameraShakeFrequency(other.cameraShakeFrequency),
      cameraShakeAmplitdue(other.cameraShakeAmplitdue),
      becomesArmourPeircing(other.becomesArmourPeircing) {}

void WeaponChargePower::Awake() {
    Weapon* charged = weapon.Get();
    if (!charged) return;
    // These must be read before the first OnCharge: the fields start at zero, so scaling them
    // earlier would write zeros into the weapon.
    baseDamage = charged->baseDamage;
    baseImpactForce = charged->impactForce;
    baseProjectileSpeed = charged->projectileSpeed;
    baseShotPower = charged->shotPower;
    baseArmourPiercing = charged->armourPiercing;
    charged->onWarmUpChanged.Add(this, &WeaponChargePower::OnCharge);
    subscribed = true;
}

void WeaponChargePower::OnCharge(float percent) {
    Weapon* charged = weapon.Get();
    if (!charged) return;
    // Starts silent; the amplitude for this percent is set at the end of the call.
    if (!cameraShake) cameraShake = HeroCamera::ShakeContinuous(0.0f, cameraShakeFrequency.Evaluate(0.0f));
    // Scaling from the remembered base keeps repeated calls from compounding: a base of 10 at
    // scalar 2 gives 20 each time.
    charged->baseDamage = baseDamage * damageScalar.Evaluate(percent);
    charged->impactForce = baseImpactForce * impactForceScalar.Evaluate(percent);
    charged->projectileSpeed = baseProjectileSpeed * projectileSpeedScalar.Evaluate(percent);
    // The fraction is dropped so the float here equals the integer in the shot record: 3 * 1.5 =
    // 4.5 becomes 4.
    charged->shotPower = static_cast<float>(static_cast<int32_t>(baseShotPower * shotPowerScalar.Evaluate(percent)));
    // A weapon that pierces by itself keeps doing so at zero charge; another loses it again once
    // the percent falls below the threshold.
    charged->armourPiercing = baseArmourPiercing || percent >= becomesArmourPeircing;
    // The record the next shots are copied from.
    WeaponProjectileInfo& shots = charged->projectileInfo;
    shots.damage = charged->baseDamage;
    shots.impactForce = charged->impactForce;
    shots.shotPower = static_cast<int32_t>(charged->shotPower);
    shots.armourPiercing = charged->armourPiercing;
    if (cameraShake) {
        cameraShake->amplitude = cameraShakeAmplitdue.Evaluate(percent);
        cameraShake->frequency = cameraShakeFrequency.Evaluate(percent);
    }
}

void WeaponChargePower::OnDisable() {
    // The handle is kept, so the next OnCharge brings the shake back.
    if (cameraShake) cameraShake->amplitude = 0.0f;
}

void WeaponChargePower::OnDestroy() {
    if (cameraShake) {
        cameraShake->amplitude = 0.0f;
        HeroCamera::StopContinuousShake(cameraShake, 0.0f);
        cameraShake.reset();
    }
    // Only a handler that Awake added is removed, and only while the weapon still exists.
    if (Weapon* charged = weapon.Get(); charged && subscribed) charged->onWarmUpChanged.Remove(this, &WeaponChargePower::OnCharge);
    subscribed = false;
}

}  // namespace zorvik
