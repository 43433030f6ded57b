#pragma once

#include "engine/math/Vector3.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace engine {
class Transform;
}

namespace zorvik {

class Weapon;

// A barrel that spins with the weapon's warm-up: still when cold, at full speed when warm (always
// at full speed on a weapon without warm-up).
class WeaponRotateTransform : public engine::Behaviour {
public:
    void Update() override;

    // Scene data.
    engine::Ref<engine::Transform> rotationTransform;
    // Degrees per second about the part's own axes.
    engine::Vector3 rotateSpeed;
    engine::Ref<zorvik::Weapon> weapon;
};

}  // namespace zorvik
