#pragma once

#include <limits>
#include <memory>

#include "engine/scene/Ref.h"
#include "screens/StatDisplayBase.h"

namespace engine {
class Renderer;
}  // namespace engine

namespace zorvik {

// A bar scaled along x by its stat over a second stat, eased over a fixed blend on real time. It
// redraws whenever the value or the maximum changes; a maximum of 0 or less draws it empty.
class StatDisplayPercentageBar : public StatDisplayBase {
public:
    using StatDisplayBase::UpdateText;

    void UpdateText(::zorvik::StatCounter* counter, float oldValue, float newValue) override;
    void UpdateText(float newValue, float previous, float target) override;
    void SetText(float newValue) override;

    void Update() override;

    // Scene data.
    StatID max = StatID::None;
    engine::Ref<engine::Renderer> scale;
    float blendTime = 1.0f;

    float displayedValue = std::numeric_limits<float>::quiet_NaN();
    float displayedValue2 = std::numeric_limits<float>::quiet_NaN();
    float startBlend = 0.0f;
    float previousValue = 0.0f;
    float targetValue = 0.0f;

private:
    std::shared_ptr<::zorvik::StatCounter> maxCounter;
};

}  // namespace zorvik
