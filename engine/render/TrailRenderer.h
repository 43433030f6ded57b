#pragma once

#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/render/Renderer.h"

namespace engine {

// A trail behind a moving object, as data: the object's world positions of the last `time`
// seconds of game time, one point whenever it moved at least minVertexDistance. It keeps its
// points when its object is moved far away at once unless Clear is called.
class TrailRenderer : public Renderer {
public:
    float time = 5.0f;
    bool emitting = true;
    float minVertexDistance = 0.1f;
    float startWidth = 1.0f;
    float endWidth = 1.0f;
    Color startColor = Color::White();
    Color endColor = Color::White();
    bool autodestruct = false;

    void Clear() { points.clear(); }
    int PositionCount() const { return static_cast<int>(points.size()); }
    Vector3 GetPosition(int index) const;
    void AddPosition(const Vector3& position);

    // Points are kept in world space.
    Bounds GetBounds() const override;
    void Simulate(float deltaTime) override;

private:
    struct Point {
        Vector3 position;
        float age = 0.0f;
    };
    std::vector<Point> points;
};

}  // namespace engine
