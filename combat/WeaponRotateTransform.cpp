/*
 * Turns a part a little each frame, at a speed scaled by the weapon's warm-up; without a part or a
 * weapon it does nothing.
 */
#include "combat/WeaponRotateTransform.h"

#include "combat/Weapon.h"
#include "engine/reflect/Registration.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"

namespace zorvik {

namespace {
const engine::ClassRegistration<WeaponRotateTransform> registration{"WeaponRotateTransform", [](auto& c) {
    c.Field("rotationTransform", &WeaponRotateTransform::rotationTransform)
        .Field("rotateSpeed", &WeaponRotateTransform::rotateSpeed)
        .Field("weapon", &WeaponRotateTransform::weapon);
}};
}  // namespace

void WeaponRotateTransform::Update() {
    engine::Transform* part = rotationTransform.Get();
    const Weapon* held = weapon.Get();
    if (!part || !held) return;
    const float factor = held->warmUpDuration == 0.0f ? 1.0f : held->warmUp;
    // At a rotateSpeed of 360 about z, a warmUp of 0.5 and a frame of 0.02 s, the part turns 3.6
    // degrees.
    part->Rotate(rotateSpeed * (factor * engine::Time::DeltaTime()));
}

}  // namespace zorvik
