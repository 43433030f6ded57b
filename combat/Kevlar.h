#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace engine {
class GameObject;
class Material;
class Mesh;
class Texture;
}  // namespace engine

namespace zorvik {

// The look of a kevlar vest, data only.
class Kevlar : public engine::Behaviour {
public:
    // Takes all four looks of `other`.
    void Copy(const Kevlar& other);

    engine::Ref<engine::Mesh> kevlarMesh;
    engine::Ref<engine::Texture> kevlarWrap;
    engine::Ref<engine::Material> kevlarMaterial;
    engine::Ref<engine::GameObject> impactEffect;
};

}  // namespace zorvik
