/*
 * Records a trail as world positions with ages, oldest first. Each Simulate ages and drops points,
 * then may add one at the object's position.
 */
#include "engine/render/TrailRenderer.h"

#include "engine/reflect/Registration.h"
#include "engine/scene/Transform.h"

namespace engine {

namespace {
const ClassRegistration<TrailRenderer> registration{"TrailRenderer", [](auto&) {}};
}  // namespace

Vector3 TrailRenderer::GetPosition(int index) const {
    if (index < 0 || index >= PositionCount()) return Vector3();
    return points[static_cast<size_t>(index)].position;
}

void TrailRenderer::AddPosition(const Vector3& position) { points.push_back({position, 0.0f}); }

Bounds TrailRenderer::GetBounds() const {
    if (points.empty()) {
        const Transform* t = GetTransform();
        return Bounds(t ? t->GetPosition() : Vector3(), Vector3());
    }
    Bounds b(points.front().position, Vector3());
    for (const Point& p : points) b.Encapsulate(p.position);
    // The points give only the centre line, so the box is widened by the larger width.
    b.Expand(startWidth > endWidth ? startWidth : endWidth);
    return b;
}

void TrailRenderer::Simulate(float deltaTime) {
    size_t kept = 0;
    for (Point& p : points) {
        p.age += deltaTime;
        // Compacts in place: kept never passes the point being read, so survivors keep their
        // order.
        if (p.age < time) points[kept++] = p;
    }
    points.resize(kept);
    // Ageing comes before this test, so a trail that stops emitting still fades out.
    if (!emitting || !IsLive()) return;
    const Vector3 here = GetTransform()->GetPosition();
    // Distance is measured from the newest point, so slow movement adds up until it reaches the
    // minimum.
    if (points.empty() || Vector3::Distance(points.back().position, here) >= minVertexDistance) AddPosition(here);
}

}  // namespace engine
