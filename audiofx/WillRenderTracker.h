#pragma once

#include <cstdint>

#include "engine/scene/Behaviour.h"

namespace zorvik {

// Records the last frame in which the main camera was about to render this object.
class WillRenderTracker : public engine::Behaviour {
public:
    void OnWillRenderObject(engine::Camera* camera) override;

    int64_t LastVisibleFrame = -1;
};

}  // namespace zorvik
