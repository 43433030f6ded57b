#pragma once

#include <string>

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace engine {
class GameObject;
}

namespace zorvik {

// Keeps its object turned toward a target (by default the object tagged "UICamera"), or with
// `reverse` turned away from it.
class LookAtObject : public engine::Behaviour {
public:
    void Awake() override;
    void Update() override;

    // Scene data.
    std::string targetTag = "UICamera";
    engine::Ref<engine::GameObject> target;
    bool reverse = false;

private:
    void Turn();
};

}  // namespace zorvik
