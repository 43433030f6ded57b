/*
 * Draws a stat as a share of a second stat by scaling a renderer along x. A counter event sets the
 * ends of the blend, Update eases between them on real time, and the three-float UpdateText reads
 * the maximum, sets the scale and raises the display event.
 */
#include "screens/StatDisplayPercentageBar.h"

#include <cmath>

#include "core/save/StatCounter.h"
#include "engine/math/Mathf.h"
#include "engine/math/Vector3.h"
#include "engine/reflect/Registration.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"

namespace zorvik {

namespace {
const engine::ClassRegistration<StatDisplayPercentageBar> registration{"StatDisplayPercentageBar", [](auto& c) {
    c.Field("max", &StatDisplayPercentageBar::max).Field("blendTime", &StatDisplayPercentageBar::blendTime);
}};

float RealNow() { return static_cast<float>(engine::Time::RealTime()); }
}  // namespace

void StatDisplayPercentageBar::UpdateText(StatCounter* /*counter*/, float /*oldValue*/, float newValue) {
    targetValue = newValue;
    // Starts from the value last drawn, so a change in mid-blend continues without a jump.
    previousValue = std::isnan(displayedValue) ? targetValue : displayedValue;
    if (blendTime != 0.0f)
        startBlend = RealNow();
    else
        UpdateText(targetValue, previousValue, targetValue);
}

void StatDisplayPercentageBar::Update() {
    const float t = blendTime <= 0.0f ? 1.0f : engine::Mathf::InverseLerp(startBlend, startBlend + blendTime, RealNow());
    // A quarter sine wave starts fast and slows toward the target: half of the time, t = 0.5,
    // already covers about 0.71 of the way.
    const float eased = std::sin(t * engine::Mathf::PI * 0.5f);
    UpdateText(engine::Mathf::Lerp(previousValue, targetValue, eased), previousValue, targetValue);
}

void StatDisplayPercentageBar::UpdateText(float newValue, float previous, float target) {
    if (!maxCounter) maxCounter = StatCounter::GetStatCounter(max);
    const float maximum = maxCounter->FloatValue();
    // The maximum is compared too: Update comes here with every frame, so a change of the second
    // stat alone still redraws the bar.
    if (!std::isnan(displayedValue) && !std::isnan(displayedValue2) && newValue == displayedValue &&
        maximum == displayedValue2)
        return;
    displayedValue = newValue;
    displayedValue2 = maximum;
    if (engine::Renderer* bar = scale.Get()) {
        // A value of 30 with a maximum of 120 gives 0.25. The test also avoids a division by 0.
        const float fraction = maximum > 0.0f ? newValue / maximum : 0.0f;
        bar->GetTransform()->SetLocalScale(engine::Vector3(fraction, 1.0f, 1.0f));
    }
    OnDisplayChanged(newValue, previous, target);
}

void StatDisplayPercentageBar::SetText(float newValue) {
    targetValue = previousValue = newValue;
    UpdateText(newValue, newValue, newValue);
}

}  // namespace zorvik
