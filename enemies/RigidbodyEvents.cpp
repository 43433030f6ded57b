#include "enemies/RigidbodyEvents.h"

#include "engine/reflect/Registration.h"

namespace zorvik {

namespace {
const engine::ClassRegistration<RigidbodyEvents> registration{"RigidbodyEvents"};
}  // namespace

void RigidbodyEvents::OnCollisionEnter(const engine::Collision& collision) {
    if (onCollisionEnter.Count() > 0) onCollisionEnter.Raise(collision);
}

}  // namespace zorvik
