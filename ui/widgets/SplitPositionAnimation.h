#pragma once

#include "engine/math/Vector3.h"
#include "engine/scene/Behaviour.h"

namespace zorvik {

// Lets animation clips drive an object's local position through three separate numbers, optionally
// smoothed and carried along with the world's scroll movement.
class SplitPositionAnimation : public engine::Behaviour {
public:
    void Start() override;
    void Update() override;

    // Driven by clips.
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    bool globalMovement = false;
    bool smoothBlend = false;
    float smoothTime = 2.0f;

private:
    engine::Vector3 startOffset;
    engine::Vector3 velocity;
    engine::Vector3 globalOffset;
    engine::Vector3 smoothPosition;
};

}  // namespace zorvik
