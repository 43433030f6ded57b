#pragma once

#include "engine/math/Vector3.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace zorvik {

// A test target that weaves through the air: at every physics step its body's velocity follows
// (sin 3t, 0.5 cos t, 4 sin t) x 3 for t seconds since the level loaded, scaled per axis.
class DebugMovingTarget : public engine::Behaviour {
public:
    void FixedUpdate() override;

    static engine::Vector3 VelocityAt(float t, const engine::Vector3& scalar);

    // Scene data.
    engine::Ref<engine::Rigidbody> Rigidbody;
    engine::Vector3 scalar{1.0f, 1.0f, 1.0f};
};

}  // namespace zorvik
