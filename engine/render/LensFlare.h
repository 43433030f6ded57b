#pragma once

#include "engine/math/Color.h"
#include "engine/scene/Behaviour.h"

namespace engine {

// A glare drawn over the view where its object is; headless, it keeps what it would draw with.
// Black draws nothing.
class LensFlare : public Behaviour {
public:
    Color color = Color::White();
    float brightness = 1.0f;
    float fadeSpeed = 3.0f;
};

}  // namespace engine
