/*
 * Passes its tuned amplitude, frequency and duration to HeroCamera with a world position, once
 * from Start when shakeOnStart is set and again whenever Shake or ShakeOneshot is called.
 */
#include "hero/CameraShakeEffect.h"

#include "engine/reflect/Registration.h"
#include "engine/scene/Transform.h"
#include "hero/HeroCamera.h"

namespace zorvik {

namespace {
const engine::ClassRegistration<CameraShakeEffect> registration{"CameraShakeEffect", [](auto& c) {
    c.Method("Shake", &CameraShakeEffect::Shake);
}};
}  // namespace

void CameraShakeEffect::ShakeOneshot(const engine::Vector3& position) {
    HeroCamera::ShakeOneshot(amplitude, frequency, duration, position);
}

void CameraShakeEffect::Shake() { ShakeOneshot(GetTransform()->GetPosition()); }

void CameraShakeEffect::Start() {
    if (shakeOnStart) Shake();
}

}  // namespace zorvik
