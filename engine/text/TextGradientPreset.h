#pragma once

#include <string>

#include "engine/math/CornerGradient.h"
#include "engine/scene/Object.h"

namespace engine {

// A named four-corner gradient that many labels share.
class TextGradientPreset : public Object {
public:
    TextGradientPreset() : Object("TextGradientPreset") {}
    TextGradientPreset(std::string name, const CornerGradient& gradient_) : Object(std::move(name)), gradient(gradient_) {}

    CornerGradient gradient;
};

}  // namespace engine
