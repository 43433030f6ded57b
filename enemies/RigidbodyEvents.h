#pragma once

#include "engine/events/Event.h"
#include "engine/physics/Collision.h"
#include "engine/scene/Behaviour.h"

namespace zorvik {

// Relays the contacts of a rigid body's object to whoever listens.
class RigidbodyEvents : public engine::Behaviour {
public:
    void OnCollisionEnter(const engine::Collision& collision) override;

    engine::Event<const engine::Collision&> onCollisionEnter;
};

}  // namespace zorvik
