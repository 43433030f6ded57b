#pragma once

#include "engine/math/AnimationCurve.h"
#include "engine/math/Color.h"
#include "engine/scene/Behaviour.h"

namespace zorvik {

// A colour and a curve that a lighting trigger blends the ambient light with.
class LightingEffectSettings : public engine::Behaviour {
public:
    engine::Color lightColour = engine::Color::White();
    engine::AnimationCurve brightness;
};

}  // namespace zorvik
