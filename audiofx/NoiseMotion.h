#pragma once

#include "engine/math/Vector3.h"
#include "engine/scene/Behaviour.h"

namespace zorvik {

// Wobbles its object's local position on smooth noise, on real time, so it moves on while the game
// is paused or slowed.
class NoiseMotion : public engine::Behaviour {
public:
    void Awake() override;
    void Update() override;

    // Scene data.
    float amplitude = 0.0f;
    float frequency = 0.0f;

    engine::Vector3 initialPosition;
    float time = 0.0f;
};

}  // namespace zorvik
