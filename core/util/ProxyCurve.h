#pragma once

#include "engine/math/AnimationCurve.h"
#include "engine/scene/Behaviour.h"

namespace zorvik {

// Holds one curve that several components share by referring to this holder.
class ProxyCurve : public engine::Behaviour {
public:
    engine::AnimationCurve curve;
};

}  // namespace zorvik
