#pragma once

#include "engine/math/AnimationCurve.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace engine {
class Renderer;
}

namespace zorvik {

// The damage overlay: hidden until started, then pushed in depth along its curve over game time and
// hidden again when the curve ends.
class DamageVignette : public engine::Behaviour {
public:
    // Shows the overlay and starts its curve again from the beginning.
    void StartEffect();

    void Awake() override;
    void Update() override;

    engine::Ref<engine::Renderer> vignetteRenderer;
    engine::AnimationCurve animationCurve;  // depth offset over time
    float startTime = 0.0f;
};

}  // namespace zorvik
