#pragma once

#include "engine/math/Vector3.h"
#include "engine/scene/Behaviour.h"

namespace zorvik {

// Spins a wheel model about its own x axis (the axle) by the ground it rolls over, counting the
// world's scroll as travel, so a vehicle standing in a scrolling world still turns its wheels.
class Wheel : public engine::Behaviour {
public:
    void Start() override;
    void Update() override;

    // Scene data.
    float radius = 1.0f;

    // Runtime.
    float inverseWheelLength = 0.0f;
    engine::Vector3 lastPosition;
};

}  // namespace zorvik
