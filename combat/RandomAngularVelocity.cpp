/*
 * Gives the object's own rigid body one random spin at start, and does nothing when there is no
 * body.
 */
#include "combat/RandomAngularVelocity.h"

#include "engine/math/Random.h"
#include "engine/physics/Rigidbody.h"
#include "engine/reflect/Registration.h"

namespace zorvik {

namespace {
const engine::ClassRegistration<RandomAngularVelocity> registration{"RandomAngularVelocity", [](auto& c) {
    c.Field("maxVelocity", &RandomAngularVelocity::maxVelocity);
}};
}  // namespace

void RandomAngularVelocity::Start() {
    // The random vector is at most 1 long, so the change never exceeds maxVelocity.
    if (engine::Rigidbody* body = GetComponent<engine::Rigidbody>())
        body->AddTorque(engine::Random::InsideUnitSphere() * maxVelocity, engine::ForceMode::VelocityChange);
}

}  // namespace zorvik
