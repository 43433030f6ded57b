#pragma once

#include "engine/events/Event.h"
#include "engine/physics/Collision.h"
#include "engine/scene/Behaviour.h"

namespace engine {
class Rigidbody;
}

namespace zorvik {

// Relays the contacts of a rigid body's object to whoever listens.
class RigidbodyEvents : public engine::Behaviour {
public:
    // The relay on the body's object, added there (with a warning) when the template has none.
    static RigidbodyEvents* Of(engine::Rigidbody* body);

    void OnCollisionEnter(const engine::Collision& collision) override;

    engine::Event<const engine::Collision&> onCollisionEnter;
};

}  // namespace zorvik
