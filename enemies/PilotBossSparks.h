#pragma once

#include "engine/math/Vector3.h"
#include "engine/scene/Behaviour.h"

namespace zorvik {

// Keeps a sparks emitter on a moving boss part pointed back along its own motion, so the sparks
// trail behind it. Standing still it keeps the heading it had.
class PilotBossSparks : public engine::Behaviour {
public:
    void Start() override;
    void LateUpdate() override;

    engine::Vector3 lastPosition;
};

}  // namespace zorvik
