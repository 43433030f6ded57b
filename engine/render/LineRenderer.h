#pragma once

#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/render/Renderer.h"

namespace engine {

// A polyline as data, in world space or in the object's space.
class LineRenderer : public Renderer {
public:
    bool useWorldSpace = true;
    bool loop = false;
    float startWidth = 1.0f;
    float endWidth = 1.0f;
    Color startColor = Color::White();
    Color endColor = Color::White();

    int GetPositionCount() const { return static_cast<int>(positions.size()); }
    // Growing adds points at the origin; shrinking drops the last ones.
    void SetPositionCount(int count) { positions.resize(count > 0 ? static_cast<size_t>(count) : 0); }
    void SetPositions(std::vector<Vector3> values) { positions = std::move(values); }
    const std::vector<Vector3>& GetPositions() const { return positions; }
    // Out-of-range indices are logged and ignored (or read as zero).
    void SetPosition(int index, const Vector3& position);
    Vector3 GetPosition(int index) const;

    Bounds GetBounds() const override;
    Bounds GetLocalBounds() const override;

private:
    std::vector<Vector3> positions;
};

}  // namespace engine
