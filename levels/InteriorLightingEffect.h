#pragma once

#include "engine/math/AnimationCurve.h"
#include "engine/math/Color.h"
#include "engine/scene/Behaviour.h"

namespace zorvik {

// On an effect template: each spawn flashes the ambient light while interior effects are accepted.
class InteriorLightingEffect : public engine::Behaviour {
public:
    void Start() override;

    engine::Color color = engine::Color::White();
    engine::AnimationCurve brightness;
};

}  // namespace zorvik
