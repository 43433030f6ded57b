#pragma once

#include <array>
#include <span>
#include <string>
#include <vector>

#include "engine/math/Bounds.h"
#include "engine/math/Color.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Object.h"

namespace engine {

struct BoneWeight {
    std::array<int, 4> boneIndex{0, 0, 0, 0};
    std::array<float, 4> weight{0, 0, 0, 0};
};

// A mesh built in code: vertex streams, triangle indices, optional skinning data and bounds.
// Streams are uploaded one at a time; triangles are checked against the vertex count.
class Mesh : public Object {
public:
    Mesh() : Object("Mesh") {}
    explicit Mesh(std::string name) : Object(std::move(name)) {}
    Mesh(const Mesh& other) = default;
    // A run-time copy owned by the engine (freed by Object::Destroy).
    static Mesh* Clone(const Mesh& original);

    const std::vector<Vector3>& GetVertices() const { return vertices; }
    // New vertices recompute the bounds.
    void SetVertices(std::vector<Vector3> values);
    // Copies into the stream's own storage, which keeps its capacity: a mesh rebuilt every frame
    // at one size allocates nothing.
    void CopyVertices(std::span<const Vector3> values);
    const std::vector<Vector3>& GetNormals() const { return normals; }
    void SetNormals(std::vector<Vector3> values) { normals = std::move(values); }
    const std::vector<Vector2>& GetUV() const { return uv; }
    void SetUV(std::vector<Vector2> values) { uv = std::move(values); }
    void CopyUV(std::span<const Vector2> values) { uv.assign(values.begin(), values.end()); }
    const std::vector<Vector2>& GetUV2() const { return uv2; }
    void SetUV2(std::vector<Vector2> values) { uv2 = std::move(values); }
    const std::vector<Color>& GetColors() const { return colors; }
    void SetColors(std::vector<Color> values) { colors = std::move(values); }
    void CopyColors(std::span<const Color> values) { colors.assign(values.begin(), values.end()); }
    const std::vector<int>& GetTriangles() const { return triangles; }
    // Rejected (logged, mesh unchanged) when the count is not a multiple of three or an index is
    // outside the vertices.
    bool SetTriangles(std::vector<int> indices);
    const std::vector<Matrix4x4>& GetBindPoses() const { return bindPoses; }
    void SetBindPoses(std::vector<Matrix4x4> values) { bindPoses = std::move(values); }
    const std::vector<BoneWeight>& GetBoneWeights() const { return boneWeights; }
    void SetBoneWeights(std::vector<BoneWeight> values) { boneWeights = std::move(values); }

    int VertexCount() const { return static_cast<int>(vertices.size()); }
    void MarkDynamic() { dynamic = true; }
    bool IsDynamic() const { return dynamic; }
    // Empties every stream; the dynamic flag stays.
    void Clear();

    const Bounds& GetBounds() const { return bounds; }
    void SetBounds(const Bounds& value) { bounds = value; }
    void RecalculateBounds();
    // Face normals averaged over the faces that use each vertex index.
    void RecalculateNormals();
    // Vertices at the same position share the faces whose normals are within `smoothingAngle`
    // degrees of each other; 180 averages every face around a position.
    void RecalculateNormals(float smoothingAngle);

private:
    std::vector<Vector3> vertices;
    std::vector<Vector3> normals;
    std::vector<Vector2> uv;
    std::vector<Vector2> uv2;
    std::vector<Color> colors;
    std::vector<int> triangles;
    std::vector<Matrix4x4> bindPoses;
    std::vector<BoneWeight> boneWeights;
    Bounds bounds;
    bool dynamic = false;
};

}  // namespace engine
