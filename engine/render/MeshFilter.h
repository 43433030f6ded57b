#pragma once

#include "engine/render/Mesh.h"
#include "engine/render/detail/NotCopied.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {

// Holds the mesh a mesh renderer shows.
class MeshFilter : public Component {
public:
    Mesh* GetSharedMesh() const { return sharedMesh.Get(); }
    void SetSharedMesh(Mesh* mesh) {
        sharedMesh = mesh;
        instanced.value = false;
    }
    // This filter's own copy of the mesh, made on first access (none without a mesh).
    Mesh* GetMesh();
    void SetMesh(Mesh* mesh) { SetSharedMesh(mesh); }

private:
    Ref<Mesh> sharedMesh;
    detail::NotCopied<bool> instanced;
};

}  // namespace engine
