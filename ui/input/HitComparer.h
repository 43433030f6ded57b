#pragma once

#include <cstdint>
#include <vector>

namespace engine {
struct RaycastHit;
}

namespace zorvik {

// The order of UI ray-cast hits: listed priority layers first (earlier entries first), then nearer.
class HitComparer {
public:
    explicit HitComparer(const std::vector<int32_t>& priorityLayers) : layers(&priorityLayers) {}
    virtual ~HitComparer() = default;

    virtual int32_t Compare(const engine::RaycastHit& x, const engine::RaycastHit& y) const;

private:
    const std::vector<int32_t>* layers;
};

}  // namespace zorvik
