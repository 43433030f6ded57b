/*
 * Forwards an object's collisions to an event that other code subscribes to, with a lookup that
 * finds or creates the forwarding component.
 */
#include "enemies/RigidbodyEvents.h"

#include "engine/io/Log.h"
#include "engine/physics/Rigidbody.h"
#include "engine/reflect/Registration.h"
#include "engine/scene/GameObject.h"

namespace zorvik {

namespace {
const engine::ClassRegistration<RigidbodyEvents> registration{"RigidbodyEvents"};
}  // namespace

RigidbodyEvents* RigidbodyEvents::Of(engine::Rigidbody* body) {
    if (!body) return nullptr;
    engine::GameObject* object = body->GetGameObject();
    // An existing relay is returned first, so later calls for the same body share its event
    // instead of adding another component.
    if (RigidbodyEvents* events = object->GetComponent<RigidbodyEvents>()) return events;
    engine::Log::Warning(object->GetName() + " AddComponent RigidbodyEvents", object);
    return object->AddComponent<RigidbodyEvents>();
}

void RigidbodyEvents::OnCollisionEnter(const engine::Collision& collision) {
    if (onCollisionEnter.Count() > 0) onCollisionEnter.Raise(collision);
}

}  // namespace zorvik
