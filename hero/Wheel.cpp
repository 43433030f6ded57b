/*
 * Turns the distance a wheel covers each frame into a rotation about its axle. Start stores the
 * first position, and Update compares the current one with it, adds the world's scroll, and stores
 * the new position for the next frame.
 */
#include "hero/Wheel.h"

#include "core/runtime/GlobalSettings.h"
#include "engine/math/Mathf.h"
#include "engine/reflect/Registration.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"

namespace zorvik {

namespace {
const engine::ClassRegistration<Wheel> registration{"Wheel",
                                                    [](auto& c) { c.Field("radius", &Wheel::radius); }};
}  // namespace

void Wheel::Start() {
    lastPosition = GetTransform()->GetPosition();
}

void Wheel::Update() {
    engine::Transform* transform = GetTransform();
    inverseWheelLength = 1.0f / (2.0f * engine::Mathf::PI * radius);
    const engine::Vector3 position = transform->GetPosition();
    // The ground's travel under the wheel.
    const engine::Vector3 d =
        lastPosition - position + GlobalSettings::GlobalMovement * engine::Time::DeltaTime();
    // Stored before the early return below, so no movement is counted twice.
    lastPosition = position;
    const engine::Vector3 direction = d.Normalized();
    const engine::Vector3 axle = transform->Right();
    // Travel square to the axle counts in full, while travel along its positive direction shrinks
    // to nothing.
    const float distance = (d * (1.0f - engine::Vector3::Dot(axle, direction))).Magnitude();
    if (distance <= 0.0f) return;
    const float sign = engine::Mathf::Sign(
        engine::Vector3::Dot(direction, engine::Vector3::Cross(axle, engine::Vector3::Up())));
    // One circumference makes a full turn: with radius 0.5 it is about 3.14, so 1.57 of travel
    // turns the wheel 180 degrees.
    transform->Rotate(engine::Vector3::Right(), -(distance * 360.0f * inverseWheelLength * sign),
                      engine::Space::Self);
}

}  // namespace zorvik
