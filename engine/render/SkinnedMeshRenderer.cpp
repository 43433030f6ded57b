/*
 * Registers the class by name and picks its local bounds: the authored box if flagged, else the
 * mesh's, else default Bounds.
 */
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/reflect/Registration.h"

namespace engine {

namespace {
const ClassRegistration<SkinnedMeshRenderer> registration{"SkinnedMeshRenderer", [](auto&) {}};
}  // namespace

Bounds SkinnedMeshRenderer::GetLocalBounds() const {
    if (hasLocalBounds) return localBounds;
    const Mesh* mesh = sharedMesh.Get();
    return mesh ? mesh->GetBounds() : Bounds();
}

}  // namespace engine
