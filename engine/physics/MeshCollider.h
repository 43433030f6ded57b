#pragma once

#include <cstdint>
#include <vector>

#include "engine/physics/Collider.h"

namespace engine {

// A triangle mesh in the object's local space. It collides as a static or moved surface; on a rigid
// body it follows the body's pose but does not shape the body's mass.
class MeshCollider : public Collider {
public:
    // Replaces the mesh; indices come in threes. Out-of-range indices reject the mesh (logged).
    void SetMesh(std::vector<Vector3> vertices, std::vector<int32_t> indices);
    const std::vector<Vector3>& Vertices() const { return vertices; }
    const std::vector<int32_t>& Indices() const { return indices; }
    uint64_t MeshRevision() const { return revision; }

    void GetBounds(Vector3& min, Vector3& max) const override;
    // Nearest point on the mesh surface (a mesh has no inside).
    Vector3 ClosestPoint(const Vector3& position) const override;
    void DescribeShape(ColliderShape& shape) const override;

private:
    std::vector<Vector3> vertices;
    std::vector<int32_t> indices;
    uint64_t revision = 0;
};

}  // namespace engine
