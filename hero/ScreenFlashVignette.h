#pragma once

#include "engine/math/AnimationCurve.h"
#include "engine/math/Color.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace engine {
class Material;
class Renderer;
}  // namespace engine

namespace zorvik {

// The coloured screen flash: hidden until started, then its tint's alpha follows the curve over game
// time; hidden again when the curve ends (the last alpha stays in the material).
class ScreenFlashVignette : public engine::Behaviour {
public:
    // Shows the flash and starts its curve again from the beginning.
    void StartEffect();

    void Awake() override;
    void Update() override;

    engine::Ref<engine::Renderer> vignetteRenderer;
    engine::AnimationCurve animationCurve;  // alpha over time
    // The renderer's own material instance.
    engine::Ref<engine::Material> material;
    engine::Color color;
    int colorProperty = 0;
    float startTime = 0.0f;
};

}  // namespace zorvik
