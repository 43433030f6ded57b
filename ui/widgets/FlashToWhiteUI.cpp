/*
 * Fades a white overlay by evaluating one static blend against the real-time clock. BlendOn and
 * BlendOff only record the start, end and values; Update works out the current value from them and
 * applies it to its own renderer. Since the value depends on the clock and not on accumulated
 * steps, several overlays updating in one frame do not speed it up.
 */
#include "ui/widgets/FlashToWhiteUI.h"

#include "core/runtime/ShaderManager.h"
#include "engine/core/Statics.h"
#include "engine/math/Mathf.h"
#include "engine/reflect/Registration.h"
#include "engine/render/Material.h"
#include "engine/time/Time.h"

namespace zorvik {

float FlashToWhiteUI::blendStartTime = 0.0f;
float FlashToWhiteUI::blendEndTime = 0.0f;
float FlashToWhiteUI::startValue = 0.0f;
float FlashToWhiteUI::targetValue = 0.0f;
float FlashToWhiteUI::currentValue = 0.0f;

namespace {
constexpr float kVisibleAlpha = 0.0001f;

const engine::ClassRegistration<FlashToWhiteUI> registration{"FlashToWhiteUI"};
const engine::Statics::Registration reset{"FlashToWhiteUI", [] {
    FlashToWhiteUI::blendStartTime = 0.0f;
    FlashToWhiteUI::blendEndTime = 0.0f;
    FlashToWhiteUI::startValue = 0.0f;
    FlashToWhiteUI::targetValue = 0.0f;
    FlashToWhiteUI::currentValue = 0.0f;
}};

float Now() { return static_cast<float>(engine::Time::RealTime()); }
}  // namespace

void FlashToWhiteUI::BlendOn(float duration) { BlendTo(1.0f, duration); }

void FlashToWhiteUI::BlendOff(float duration) { BlendTo(0.0f, duration); }

void FlashToWhiteUI::BlendTo(float target, float duration) {
    const float now = Now();
    targetValue = target;
    blendStartTime = now;
    if (duration > 0.0f) {
        // Starting from the current value avoids a jump when a blend is reversed midway: a fade on
        // stopped at 0.25 fades off from 0.25.
        startValue = currentValue;
        blendEndTime = now + duration;
    } else {
        // Nothing to blend over: hold the target from now on.
        startValue = target;
        // Set here as well as in Update, so that another blend started before the next Update
        // begins at this target.
        currentValue = target;
        blendEndTime = now;
    }
}

void FlashToWhiteUI::Update() {
    const float now = Now();
    float f = 0.0f;
    // Equal times would divide by zero. With f left at 0 the result is startValue, which an
    // instant blend has set to the target.
    if (blendEndTime != blendStartTime) f = engine::Mathf::Clamp01((now - blendStartTime) / (blendEndTime - blendStartTime));
    currentValue = engine::Mathf::Lerp(startValue, targetValue, f);
    const float alpha = blendCurve.Evaluate(currentValue);
    engine::Renderer* overlay = Renderer.Get();
    if (!overlay) return;
    const bool show = alpha > kVisibleAlpha;
    overlay->SetEnabled(show);
    if (!show) return;
    if (engine::Material* material = overlay->GetMaterial()) {
        white.a = alpha;
        material->SetColor(ShaderManager::ColourId, white);
    }
}

}  // namespace zorvik
