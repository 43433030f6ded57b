#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace engine {
class Transform;
}  // namespace engine

namespace zorvik {

// Parents its object to `parent` once, when created: zero local position, no world rotation, unit scale.
class AttachOnStart : public engine::Behaviour {
public:
    void Awake() override;

    engine::Ref<engine::Transform> parent;
};

}  // namespace zorvik
