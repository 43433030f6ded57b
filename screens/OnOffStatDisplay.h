#pragma once

#include "engine/scene/Ref.h"
#include "screens/StatDisplayBase.h"

namespace engine {
class GameObject;
}  // namespace engine

namespace zorvik {

// Switches one of two objects on by its stat: overThreshold from the threshold up, underThreshold
// below it. No blend and no change event.
class OnOffStatDisplay : public StatDisplayBase {
public:
    using StatDisplayBase::UpdateText;

    void UpdateText(::zorvik::StatCounter* counter, float oldValue, float newValue) override;
    void UpdateText(float newValue, float previous, float target) override;

    // Scene data; either object may be missing.
    float threshold = 0.0f;
    engine::Ref<engine::GameObject> overThreshold;
    engine::Ref<engine::GameObject> underThreshold;
};

}  // namespace zorvik
