#pragma once

#include "engine/render/Renderer.h"

namespace engine {

// Shows the mesh of the object's MeshFilter.
class MeshRenderer : public Renderer {
public:
    Bounds GetLocalBounds() const override;
};

}  // namespace engine
