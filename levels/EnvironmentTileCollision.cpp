/*
 * Makes bodies that touch scenery drift with the world scroll. The first contact and every later
 * step of the same touch go through Carry, which nudges each touching body's velocity at the
 * contact point.
 */
#include "levels/EnvironmentTileCollision.h"

#include "core/runtime/GlobalSettings.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "engine/reflect/Registration.h"
#include "engine/time/Time.h"

namespace zorvik {

namespace {
const engine::ClassRegistration<EnvironmentTileCollision> registration{"EnvironmentTileCollision"};
constexpr float kCarryStrength = 6.0f;
}  // namespace

void EnvironmentTileCollision::OnCollisionEnter(const engine::Collision& collision) {
    Carry(collision);
}

void EnvironmentTileCollision::OnCollisionStay(const engine::Collision& collision) {
    Carry(collision);
}

void EnvironmentTileCollision::Carry(const engine::Collision& collision) {
    const engine::Vector3 scroll = GlobalSettings::GlobalMovement;
    const float step = engine::Time::DeltaTime();
    for (const engine::ContactPoint& contact : collision.contacts) {
        engine::Rigidbody* body =
            contact.otherCollider ? contact.otherCollider->AttachedRigidbody() : nullptr;
        if (!body) continue;
        // With a scroll of (-10, 0, 0), a body at rest and a step of 0.02, the factor is 0.12: the
        // body gains -1.2 along x, plus 1.2 against the contact normal. At scroll speed only the
        // second part remains.
        const engine::Vector3 change =
            ((scroll - body->GetVelocity()) + (-contact.normal) * scroll.Magnitude()) *
            (step * kCarryStrength);
        body->AddForceAtPosition(change, contact.point, engine::ForceMode::VelocityChange);
    }
}

}  // namespace zorvik
