/*
 * Overwrites the body's velocity at each physics step from the level time alone, so changes from
 * collisions or forces do not build up across steps.
 */
#include "debug/DebugMovingTarget.h"

#include <cmath>

#include "engine/reflect/Registration.h"
#include "engine/time/Time.h"

namespace zorvik {

namespace {
const engine::ClassRegistration<DebugMovingTarget> registration{"DebugMovingTarget", [](auto& c) {
    c.Field("Rigidbody", &DebugMovingTarget::Rigidbody).Field("scalar", &DebugMovingTarget::scalar);
}};
}  // namespace

// Depends on its arguments only. At t = 0 the sines vanish, leaving (0, 1.5, 0); a scalar.y of 2
// makes that (0, 3, 0).
engine::Vector3 DebugMovingTarget::VelocityAt(float t, const engine::Vector3& scalar) {
    const engine::Vector3 v{std::sin(3.0f * t) * 3.0f, 0.5f * std::cos(t) * 3.0f, 4.0f * std::sin(t) * 3.0f};
    return {v.x * scalar.x, v.y * scalar.y, v.z * scalar.z};
}

void DebugMovingTarget::FixedUpdate() {
    if (engine::Rigidbody* body = Rigidbody.Get())
        body->SetVelocity(VelocityAt(static_cast<float>(engine::Time::TimeSinceLevelLoad()), scalar));
}

}  // namespace zorvik
