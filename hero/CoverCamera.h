#pragma once

#include "engine/math/Vector3.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace zorvik {

class Hero;

// While the hero is in cover the view shifts a little sideways toward the hero's side; out of cover
// it drifts back slowly. Moves only its own node's local position, on game time.
class CoverCamera : public engine::Behaviour {
public:
    void Start() override;
    void Update() override;

    engine::Ref<Hero> hero;
    engine::Vector3 currentVelocity;
    float displacement = 1.0f;
    bool wasCover = false;
};

}  // namespace zorvik
