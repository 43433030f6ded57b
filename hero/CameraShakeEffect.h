#pragma once

#include "engine/math/Vector3.h"
#include "engine/scene/Behaviour.h"

namespace zorvik {

// A tuned one-shot camera shake that effects start at a place. It shakes nothing yet.
class CameraShakeEffect : public engine::Behaviour {
public:
    void ShakeOneshot(const engine::Vector3& position);
};

}  // namespace zorvik
