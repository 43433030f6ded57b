#pragma once

#include "engine/scene/Behaviour.h"

namespace zorvik {

// The aspect range a scene was laid out for; kept as scene data only.
class ClampCameraAspect : public engine::Behaviour {
public:
    float maxAspect = 16.0f / 9.0f;
    float minAspect = 1.25f;
};

}  // namespace zorvik
