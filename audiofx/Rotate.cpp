/*
 * Turns the target in Update and puts back in OnDisable the local rotation that Awake stored; all
 * three go through Target, which falls back to the own transform.
 */
#include "audiofx/Rotate.h"

#include "engine/reflect/Registration.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"

namespace zorvik {

namespace {
const engine::ClassRegistration<Rotate> registration{"Rotate"};
}  // namespace

engine::Transform* Rotate::Target() const {
    engine::Transform* target = rotationTransform.Get();
    return target ? target : GetTransform();
}

void Rotate::Awake() {
    if (!rotationTransform) rotationTransform = GetTransform();
    initialRotation = Target()->GetLocalRotation();
}

void Rotate::Update() {
    engine::Transform* target = Target();
    if (realTime) {
        // Computed from the clock rather than added up: 90 degrees per second at 2.5 seconds gives
        // 225. It replaces the whole local rotation, the initial one included.
        const float angle = anglePerSecond * static_cast<float>(engine::Time::RealTime());
        target->SetLocalRotation(engine::Quaternion::AngleAxis(angle, axis));
    } else {
        target->Rotate(axis, anglePerSecond * engine::Time::DeltaTime(), engine::Space::Self);
    }
}

void Rotate::OnDisable() { Target()->SetLocalRotation(initialRotation); }

}  // namespace zorvik
