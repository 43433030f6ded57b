/*
 * Points the object at the weapon's target while the trigger is used, then swings it back to the
 * direction it had at the start. Aim stores a direction and refills aimT from the trigger events,
 * and Update drains aimT and uses it as the blend.
 */
#include "enemies/TankWeaponAim.h"

#include "combat/TargetingInfo.h"
#include "combat/Weapon.h"
#include "engine/math/Mathf.h"
#include "engine/math/Ray.h"
#include "engine/reflect/Registration.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"

namespace zorvik {

namespace {
const engine::ClassRegistration<TankWeaponAim> registration{"TankWeaponAim", [](auto& c) {
    c.Field("weapon", &TankWeaponAim::weapon);
}};
}  // namespace

void TankWeaponAim::Start() {
    defaultDirection = GetTransform()->Forward();
    aimDirection = defaultDirection;
    if (Weapon* own = weapon.Get()) {
        own->onTriggerPressed.Add(this, &TankWeaponAim::Aim);
        own->onTriggerHeld.Add(this, &TankWeaponAim::Aim);
        // Remembered apart from the field, so OnDestroy unsubscribes from this very weapon even if
        // `weapon` changes later.
        subscribed = own;
    }
}

void TankWeaponAim::OnDestroy() {
    if (Weapon* own = subscribed.Get()) {
        own->onTriggerPressed.Remove(this, &TankWeaponAim::Aim);
        own->onTriggerHeld.Remove(this, &TankWeaponAim::Aim);
    }
}

void TankWeaponAim::Aim(const engine::Ray& /*ray*/, const TargetingInfo& targeting) {
    const engine::Vector3 toTarget = targeting.GetTargetingPosition(0.0f) - GetTransform()->GetPosition();
    // A target at the object's own position gives no direction, so the last aim stays.
    if (toTarget.SqrMagnitude() > 1e-10f) aimDirection = toTarget.Normalized();
    // Anything above 1 is clamped in Update, so at 3 per second the aim holds fully for 0.1
    // seconds and then returns over a third of a second.
    aimT = 1.3f;
}

void TankWeaponAim::Update() {
    aimT -= 3.0f * engine::Time::DeltaTime();
    const engine::Vector3 forward = engine::Vector3::Lerp(defaultDirection, aimDirection, engine::Mathf::Clamp01(aimT));
    // Blending two opposite directions can pass through zero, and the object then keeps its
    // heading for that frame.
    if (forward.SqrMagnitude() > 1e-10f) GetTransform()->SetForward(forward);
}

}  // namespace zorvik
