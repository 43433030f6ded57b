#pragma once

#include <vector>

#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"

namespace engine {

// Shows a skinned mesh; the mesh is replaceable at run time.
class SkinnedMeshRenderer : public Renderer {
public:
    Mesh* GetSharedMesh() const { return sharedMesh.Get(); }
    void SetSharedMesh(Mesh* mesh) { sharedMesh = mesh; }
    // The authored local bounds when set, else the mesh's.
    Bounds GetLocalBounds() const override;

    std::vector<Ref<Transform>> bones;
    Ref<Transform> rootBone;
    bool hasLocalBounds = false;
    Bounds localBounds;
    bool updateWhenOffscreen = false;

private:
    Ref<Mesh> sharedMesh;
};

}  // namespace engine
