#pragma once

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace engine {
class Transform;
}

namespace zorvik {

// Spins an object about an axis: on game time by the frame's delta, or with `realTime` at an
// absolute angle of real time since start-up, so a pause does not stop it. Disabling it puts the
// object back to its rotation when created.
class Rotate : public engine::Behaviour {
public:
    void Awake() override;
    void Update() override;
    void OnDisable() override;

    // Scene data; the own object when none is set.
    engine::Ref<engine::Transform> rotationTransform;
    float anglePerSecond = 0.0f;
    engine::Vector3 axis = engine::Vector3::Up();
    // May be switched while running.
    bool realTime = false;

    engine::Quaternion initialRotation = engine::Quaternion::Identity();

private:
    engine::Transform* Target() const;
};

}  // namespace zorvik
