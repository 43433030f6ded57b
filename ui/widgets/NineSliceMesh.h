#pragma once

#include <array>
#include <string>

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/scene/Ref.h"

namespace zorvik {

// The 4 x 4 vertex grid and nine quads shared by the sliced panels. Vertex k = 4 * row + column,
// rows from the top, columns from the left. A copy (a cloned component) starts without a mesh so
// that clones never write into the original's mesh.
class NineSliceMesh {
public:
    static constexpr int VertexCount = 16;
    static constexpr int IndexCount = 54;
    using Line = std::array<float, 4>;

    NineSliceMesh() = default;
    NineSliceMesh(const NineSliceMesh&) {}
    NineSliceMesh& operator=(const NineSliceMesh&) { return *this; }

    // A dynamic mesh with zero positions, the current first texture set and the indices, shown
    // by `holder`.
    void Create(engine::MeshFilter& holder, const std::string& name);
    void Destroy();
    bool Exists() const { return static_cast<bool>(mesh); }
    engine::Mesh* GetMesh() const { return mesh.Get(); }

    // Each writes its buffer and hands it to the mesh when there is one; positions also refresh
    // the mesh bounds.
    void SetPositions(const Line& columnX, const Line& rowY, float z);
    void SetUV(const Line& columnU, const Line& rowV);
    void SetUV2(const Line& columnU, const Line& rowV);

    const std::array<engine::Vector3, VertexCount>& Verticies() const { return verticies; }
    const std::array<engine::Vector2, VertexCount>& UV() const { return uv; }
    const std::array<engine::Vector2, VertexCount>& UV2() const { return uv2; }
    const std::array<int, IndexCount>& Triangles() const { return triangles; }

    // Texture splits in image terms (top = v 0); rows come out top to bottom.
    struct SliceUVs {
        float topUV, bottomUV, leftUV, rightUV;
        float topCapUVEnd, bottomCapUVStart, leftCapUVEnd, rightCapUVStart;
    };
    static void SliceTexture(const SliceUVs& s, Line& columnU, Line& rowV);
    // Each grid line's fraction across a box of `size` (0 on an axis of size 0).
    static void RelativeTexture(engine::Vector2 size, float top, float bottom, float left, float right, Line& columnU,
                                Line& rowV);

private:
    static void Grid(const Line& columns, const Line& rows, std::array<engine::Vector2, VertexCount>& out);
    void FillTriangles();

    engine::Ref<engine::Mesh> mesh;
    std::array<engine::Vector3, VertexCount> verticies{};
    std::array<engine::Vector2, VertexCount> uv{};
    std::array<engine::Vector2, VertexCount> uv2{};
    std::array<int, IndexCount> triangles{};
};

}  // namespace zorvik
