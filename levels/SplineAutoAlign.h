#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/scene/Behaviour.h"

namespace zorvik {

// An authoring command beside a spline: drops every node onto the level's geometry along a cast
// direction, a small offset back from the surface.
class SplineAutoAlign : public engine::Behaviour {
public:
    void AutoAlign();

    // A layer mask; every layer by default.
    int32_t raycastLayers = -1;
    float offset = 0.1f;
    std::vector<std::string> ignoreTags;
    engine::Vector3 raycastDirection = engine::Vector3::Down();
};

}  // namespace zorvik
