#pragma once

#include "engine/math/Vector3.h"
#include "engine/scene/Behaviour.h"

namespace zorvik {

// A tuned one-shot camera shake that effects start at a place, scaled by distance and by how far off
// screen the place is.
class CameraShakeEffect : public engine::Behaviour {
public:
    void ShakeOneshot(const engine::Vector3& position);
    // At the component's own position.
    void Shake();

    void Start() override;

    float amplitude = 0.0f;
    float frequency = 0.0f;
    float duration = 0.0f;
    bool shakeOnStart = true;
};

}  // namespace zorvik
