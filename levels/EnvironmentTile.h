#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace zorvik {

// One piece of a level's scrolling scenery, laid along the strip's x axis.
class EnvironmentTile : public engine::Behaviour {
public:
    // The tile's extent along the strip; positive.
    float width = 100.0f;
    // The template this instance was made from; set when it is made.
    engine::Ref<EnvironmentTile> tileTemplate;
};

}  // namespace zorvik
