#pragma once

#include "engine/math/Vector3.h"
#include "engine/scene/Ref.h"

namespace engine {
class Transform;
}  // namespace engine

namespace zorvik {

// One settings record of the hero camera. For now the values a cross-fade is asked for.
struct HeroCameraSettingsData {
    void CopyFrom(const HeroCameraSettingsData& other) {
        fieldOfView = other.fieldOfView;
        forward = other.forward;
        pan = other.pan;
        crossfadeDuration = other.crossfadeDuration;
    }

    float fieldOfView = 23.0f;
    engine::Vector3 forward{0.0f, 0.0f, 1.0f};
    engine::Vector3 pan{2.0f, 0.5f, -12.0f};
    float crossfadeDuration = 1.0f;
    // The trigger that owns the record.
    engine::Ref<engine::Transform> TriggerTransform;
};

}  // namespace zorvik
