#pragma once

#include <limits>
#include <string>
#include <vector>

#include "engine/scene/Ref.h"
#include "screens/StatDisplayBase.h"

namespace engine {
class RichText;
}  // namespace engine

namespace zorvik {

// A number that blends on real time toward each new value of its stat, optionally inside a
// localised text or a plural. Big changes blend longer than small ones, up to blendTime; the texts
// are written only when the shown value changes.
class StatDisplay : public StatDisplayBase {
public:
    using StatDisplayBase::UpdateText;

    void Initialise() override;
    void UpdateText(::zorvik::StatCounter* counter, float oldValue, float newValue) override;
    void UpdateText(float newValue, float previous, float target) override;
    void SetText(float newValue) override;

    float PreviousValue() const { return previousValue; }
    float TargetValue() const { return targetValue; }

    void Update() override;

    // Scene data.
    std::vector<engine::Ref<engine::RichText>> textMesh;
    std::string additionalText;
    std::string displayFormat = "F0";
    float blendTime = 1.0f;
    float maxBlendTimePerValue = 0.05f;
    float testValue = 0.0f;

    std::string additionalTextTranslated;
    bool plural = false;
    float useblendTime = 0.0f;
    float startBlend = 0.0f;
    float previousValue = 0.0f;
    float targetValue = 0.0f;
    // NaN until something was written.
    float displayedValue = std::numeric_limits<float>::quiet_NaN();

private:
    std::string BuildText(float value) const;
};

}  // namespace zorvik
