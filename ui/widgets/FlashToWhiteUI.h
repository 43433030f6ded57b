#pragma once

#include "engine/math/AnimationCurve.h"
#include "engine/math/Color.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace zorvik {

// The full-screen white overlay of white-flash scene changes. The blend is shared by every overlay
// and runs on real time, so callers start it without a reference to the overlay.
class FlashToWhiteUI : public engine::Behaviour {
public:
    engine::Ref<engine::Renderer> Renderer;
    engine::AnimationCurve blendCurve;  // blend value 0..1 to the overlay's alpha

    // Blend from where the overlay is to fully white (On) or clear (Off) over `duration` real
    // seconds; a duration of 0 or less gets there at once.
    static void BlendOn(float duration);
    static void BlendOff(float duration);

    static float blendStartTime;
    static float blendEndTime;
    static float startValue;
    static float targetValue;
    static float currentValue;

    void Update() override;

private:
    static void BlendTo(float target, float duration);

    engine::Color white = engine::Color::White();
};

}  // namespace zorvik
