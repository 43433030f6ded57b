#pragma once

#include <string>

#include "engine/math/Vector3.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace engine {
class Material;
class Mesh;
class Transform;
}  // namespace engine

namespace zorvik {

// A piece of the hero's outfit. For now its identity and what it throws off when it is lost.
class ArmourPiece : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> flyOffEffect;
    engine::Ref<engine::Mesh> customFlyOffMesh;
    engine::Ref<engine::Material> customFlyOffMaterial;
    std::string flyOffObjective;

    // A pooled copy of the fly-off object at the spawn's pose, pushed by the velocity unless
    // kinematic; none without a fly-off object. The objective event fires either way.
    engine::GameObject* SpawnFlyOffEffect(engine::Transform* spawn, const engine::Vector3& velocity, bool isKinematic);
};

}  // namespace zorvik
