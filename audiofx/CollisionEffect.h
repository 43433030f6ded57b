#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace engine {
class GameObject;
}  // namespace engine

namespace zorvik {

// An effect at its object on every physics contact.
class CollisionEffect : public engine::Behaviour {
public:
    void OnCollisionEnter(const engine::Collision& collision) override;

    engine::Ref<engine::GameObject> collisionEffect;
};

}  // namespace zorvik
