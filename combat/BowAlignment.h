#pragma once

#include "engine/math/Quaternion.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace engine {
class Transform;
}

namespace zorvik {

class Hero;
class Weapon;

// Turns the bow along the drawn arrow while the hero aims it, and back to its rest pose when he
// does not or the trigger is released.
class BowAlignment : public engine::Behaviour {
public:
    void Awake() override;
    void LateUpdate() override;

    // Scene data.
    engine::Ref<engine::Transform> arrow;
    engine::Ref<engine::Transform> bow;
    engine::Ref<zorvik::Weapon> weapon;

    // Runtime.
    engine::Ref<Hero> hero;
    engine::Quaternion defaultRotation = engine::Quaternion::Identity();
};

}  // namespace zorvik
