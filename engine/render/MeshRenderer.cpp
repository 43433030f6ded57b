/*
 * Takes its local bounds from the mesh in the object's MeshFilter, caching the filter but reading
 * the mesh afresh, so a swapped mesh shows at once.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/reflect/Registration.h"
#include "engine/render/MeshFilter.h"
#include "engine/scene/GameObject.h"

namespace engine {

namespace {
const ClassRegistration<MeshRenderer> registration{"MeshRenderer", [](auto&) {}};
}  // namespace

Bounds MeshRenderer::GetLocalBounds() const {
    const GameObject* go = GetGameObject();
    if (!go) return Bounds();
    FilterCache& cache = filterCache.value;
    // A null result is cached too, so an object without a filter is not searched again until its
    // revision changes.
    if (!cache.found || cache.revision != go->ComponentRevision()) {
        cache.filter = go->GetComponent<MeshFilter>();
        cache.revision = go->ComponentRevision();
        cache.found = true;
    }
    const MeshFilter* filter = cache.filter;
    const Mesh* mesh = filter ? filter->GetSharedMesh() : nullptr;
    return mesh ? mesh->GetBounds() : Bounds();
}

}  // namespace engine
