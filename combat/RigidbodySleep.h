#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace engine {
class Rigidbody;
}

namespace zorvik {

// Debris that starts at rest: its body is stopped and put to sleep when it starts.
class RigidbodySleep : public engine::Behaviour {
public:
    void Start() override;

    // Scene data.
    engine::Ref<engine::Rigidbody> rigidbody;
};

}  // namespace zorvik
