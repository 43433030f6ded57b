#pragma once

#include <cstdint>

#include "engine/render/Renderer.h"
#include "engine/render/detail/NotCopied.h"

namespace engine {

class MeshFilter;

// Shows the mesh of the object's MeshFilter.
class MeshRenderer : public Renderer {
public:
    Bounds GetLocalBounds() const override;

private:
    // The object's filter, kept until a component joins or leaves the object.
    struct FilterCache {
        const MeshFilter* filter = nullptr;
        uint32_t revision = 0;
        bool found = false;
    };
    mutable detail::NotCopied<FilterCache> filterCache;
};

}  // namespace engine
