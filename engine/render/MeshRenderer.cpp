#include "engine/render/MeshRenderer.h"

#include "engine/reflect/Registration.h"
#include "engine/render/MeshFilter.h"
#include "engine/scene/GameObject.h"

namespace engine {

namespace {
const ClassRegistration<MeshRenderer> registration{"MeshRenderer", [](auto&) {}};
}  // namespace

Bounds MeshRenderer::GetLocalBounds() const {
    const MeshFilter* filter = GetComponent<MeshFilter>();
    const Mesh* mesh = filter ? filter->GetSharedMesh() : nullptr;
    return mesh ? mesh->GetBounds() : Bounds();
}

}  // namespace engine
