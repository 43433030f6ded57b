#pragma once

#include "engine/scene/Behaviour.h"

namespace zorvik {

// Debris that starts spinning about a random axis: a random angular velocity change when it starts.
class RandomAngularVelocity : public engine::Behaviour {
public:
    void Start() override;

    // Scene data: radians per second at most.
    float maxVelocity = 1.0f;
};

}  // namespace zorvik
