/*
 * Stores a triangle mesh in local space and answers bounds and nearest-point queries by
 * transforming its vertices on each call, so the answers follow the current transform. SetMesh
 * checks every index before storing, which lets ClosestPoint read vertices without checks.
 * DescribeShape lends the stored lists together with a revision number.
 */
#include "engine/physics/MeshCollider.h"

#include <algorithm>
#include <limits>

#include "engine/io/Log.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/reflect/Registration.h"
#include "engine/scene/Transform.h"

namespace engine {

namespace {
// Nearest point of triangle abc to p (by regions of the triangle).
Vector3 ClosestOnTriangle(const Vector3& p, const Vector3& a, const Vector3& b, const Vector3& c) {
    const Vector3 ab = b - a, ac = c - a, ap = p - a;
    const float d1 = Vector3::Dot(ab, ap), d2 = Vector3::Dot(ac, ap);
    if (d1 <= 0 && d2 <= 0) return a;
    const Vector3 bp = p - b;
    const float d3 = Vector3::Dot(ab, bp), d4 = Vector3::Dot(ac, bp);
    if (d3 >= 0 && d4 <= d3) return b;
    const float vc = d1 * d4 - d3 * d2;
    // d1 - d3 is the squared length of ab. With a at x = 0, b at x = 4 and p beside the edge at x
    // = 1, d1 = 4 and d3 = -12, so the factor is 4 / 16 = 0.25.
    if (vc <= 0 && d1 >= 0 && d3 <= 0) return a + ab * (d1 / (d1 - d3));
    const Vector3 cp = p - c;
    const float d5 = Vector3::Dot(ab, cp), d6 = Vector3::Dot(ac, cp);
    if (d6 >= 0 && d5 <= d6) return c;
    const float vb = d5 * d2 - d1 * d6;
    if (vb <= 0 && d2 >= 0 && d6 <= 0) return a + ac * (d2 / (d2 - d6));
    const float va = d3 * d6 - d5 * d4;
    if (va <= 0 && (d4 - d3) >= 0 && (d5 - d6) >= 0) return b + (c - b) * ((d4 - d3) / ((d4 - d3) + (d5 - d6)));
    const float denom = va + vb + vc;
    // A zero sum, as with a triangle of no area, would turn the divisions below into NaN or
    // infinity.
    if (denom == 0.0f) return a;
    return a + ab * (vb / denom) + ac * (vc / denom);
}
}  // namespace

void MeshCollider::SetMesh(std::vector<Vector3> newVertices, std::vector<int32_t> newIndices) {
    // An empty index list passes, so an empty mesh clears the collider without a warning.
    const bool valid = newIndices.size() % 3 == 0 &&
                       std::all_of(newIndices.begin(), newIndices.end(), [&](int32_t i) {
                           return i >= 0 && static_cast<size_t>(i) < newVertices.size();
                       });
    if (!valid) {
        Log::Warning("MeshCollider: the mesh has indices out of range or not in threes; it is ignored.", this);
        newVertices.clear();
        newIndices.clear();
    }
    vertices = std::move(newVertices);
    indices = std::move(newIndices);
    // Counts up for a rejected mesh too, since the old lists are gone by now.
    ++revision;
    ShapeChanged();
}

void MeshCollider::GetBounds(Vector3& min, Vector3& max) const {
    const Transform* t = GetTransform();
    if (vertices.empty()) {
        min = max = t->GetPosition();
        return;
    }
    // Starting from a real vertex keeps the world origin out of the box.
    min = max = t->TransformPoint(vertices.front());
    for (const Vector3& v : vertices) {
        const Vector3 p = t->TransformPoint(v);
        min = {std::min(min.x, p.x), std::min(min.y, p.y), std::min(min.z, p.z)};
        max = {std::max(max.x, p.x), std::max(max.y, p.y), std::max(max.z, p.z)};
    }
}

Vector3 MeshCollider::ClosestPoint(const Vector3& position) const {
    const Transform* t = GetTransform();
    // With no triangles the query position itself comes back.
    Vector3 best = position;
    float bestDistance = std::numeric_limits<float>::infinity();
    for (size_t i = 0; i + 2 < indices.size(); i += 3) {
        const Vector3 q = ClosestOnTriangle(position, t->TransformPoint(vertices[static_cast<size_t>(indices[i])]),
                                            t->TransformPoint(vertices[static_cast<size_t>(indices[i + 1])]),
                                            t->TransformPoint(vertices[static_cast<size_t>(indices[i + 2])]));
        const float d = (q - position).SqrMagnitude();
        // On a tie the earlier triangle wins.
        if (d < bestDistance) {
            bestDistance = d;
            best = q;
        }
    }
    return best;
}

void MeshCollider::DescribeShape(ColliderShape& shape) const {
    shape.type = ShapeType::Mesh;
    // Pointers to the members, not copies: they show whatever SetMesh stores later.
    shape.vertices = &vertices;
    shape.indices = &indices;
    shape.meshRevision = revision;
}

namespace {
const ClassRegistration<MeshCollider> registration{"MeshCollider", [](auto&) {}};
}

}  // namespace engine
