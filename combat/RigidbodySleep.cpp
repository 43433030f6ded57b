/*
 * Stops a rigid body and puts it to sleep at start, taking the scene reference first and the
 * object's own body as a fallback.
 */
#include "combat/RigidbodySleep.h"

#include "engine/io/Log.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Rigidbody.h"
#include "engine/reflect/Registration.h"
#include "engine/scene/GameObject.h"

namespace zorvik {

namespace {
const engine::ClassRegistration<RigidbodySleep> registration{"RigidbodySleep", [](auto& c) {
    c.Field("rigidbody", &RigidbodySleep::rigidbody);
}};
}  // namespace

void RigidbodySleep::Start() {
    // A missing reference costs a warning and a lookup; if that finds nothing either, Start has no
    // effect.
    if (!rigidbody) {
        engine::Log::Warning(GetGameObject()->GetName() + " RigidbodySleep has no rigid body set; looking on the object",
                             GetGameObject());
        rigidbody = GetComponent<engine::Rigidbody>();
    }
    if (engine::Rigidbody* body = rigidbody.Get()) {
        body->SetVelocity(engine::Vector3::Zero());
        body->Sleep();
    }
}

}  // namespace zorvik
