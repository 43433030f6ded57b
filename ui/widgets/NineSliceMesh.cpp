/*
 * Keeps the vertex, texture and index buffers of a 4 x 4 grid and copies them into an engine mesh.
 * Create builds that mesh and gives it to the holder; the setters then expand four column and four
 * row values into sixteen vertices. The two static helpers compute such lines for the texture sets
 * and touch no mesh.
 */
#include "ui/widgets/NineSliceMesh.h"

#include <vector>

#include "engine/math/Mathf.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"

namespace zorvik {

namespace {
float Fraction(float x, float s) { return s == 0.0f ? 0.0f : engine::Mathf::Clamp01(x / s); }
}  // namespace

void NineSliceMesh::Create(engine::MeshFilter& holder, const std::string& name) {
    engine::Mesh* created = engine::World::CreateAsset<engine::Mesh>(name);
    created->MarkDynamic();
    created->SetVertices({verticies.begin(), verticies.end()});
    created->SetUV({uv.begin(), uv.end()});
    // The indices refer to the sixteen vertices, so they go in after them. The second texture set
    // is not passed on here and reaches the mesh through SetUV2.
    FillTriangles();
    created->SetTriangles({triangles.begin(), triangles.end()});
    holder.SetSharedMesh(created);
    mesh = created;
}

void NineSliceMesh::Destroy() {
    if (mesh) engine::Object::Destroy(mesh.Get());
    // Clearing the reference makes Exists false and a second Destroy harmless.
    mesh = nullptr;
}

void NineSliceMesh::FillTriangles() {
    int i = 0;
    for (int r = 0; r < 3; ++r) {
        for (int c = 0; c < 3; ++c) {
            // k is the quad's top left vertex. Columns stop at 2 so that no quad wraps into the
            // next row: the first quad is 0, 1, 4 and 4, 1, 5, the last starts at k = 10 and ends
            // at 15.
            const int k = 4 * r + c;
            for (const int index : {k, k + 1, k + 4, k + 4, k + 1, k + 5}) triangles[i++] = index;
        }
    }
}

void NineSliceMesh::SetPositions(const Line& columnX, const Line& rowY, float z) {
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c) verticies[4 * r + c] = engine::Vector3(columnX[c], rowY[r], z);
    if (!mesh) return;
    mesh->SetVertices({verticies.begin(), verticies.end()});
    mesh->RecalculateBounds();
}

void NineSliceMesh::Grid(const Line& columns, const Line& rows, std::array<engine::Vector2, VertexCount>& out) {
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c) out[4 * r + c] = engine::Vector2(columns[c], rows[r]);
}

void NineSliceMesh::SetUV(const Line& columnU, const Line& rowV) {
    Grid(columnU, rowV, uv);
    if (mesh) mesh->SetUV({uv.begin(), uv.end()});
}

void NineSliceMesh::SetUV2(const Line& columnU, const Line& rowV) {
    Grid(columnU, rowV, uv2);
    if (mesh) mesh->SetUV2({uv2.begin(), uv2.end()});
}

void NineSliceMesh::SliceTexture(const SliceUVs& s, Line& columnU, Line& rowV) {
    using engine::Mathf;
    // The cap splits are fractions of the span between the outer edges, not absolute coordinates:
    // edges 0.5 and 1 with a split of 0.5 give 0.75.
    columnU = {s.leftUV, Mathf::Lerp(s.leftUV, s.rightUV, s.leftCapUVEnd),
               Mathf::Lerp(s.leftUV, s.rightUV, s.rightCapUVStart), s.rightUV};
    rowV = {s.bottomUV, Mathf::Lerp(s.topUV, s.bottomUV, s.bottomCapUVStart),
            Mathf::Lerp(s.topUV, s.bottomUV, s.topCapUVEnd), s.topUV};
}

void NineSliceMesh::RelativeTexture(engine::Vector2 size, float top, float bottom, float left, float right,
                                    Line& columnU, Line& rowV) {
    // The second row follows the bottom cap and the third the top cap.
    columnU = {0.0f, Fraction(left, size.x), Fraction(size.x - right, size.x), 1.0f};
    // For height 4 with both caps 1 the rows are 1, 0.75, 0.25, 0. Caps larger than the box are
    // clamped to stay within 0 to 1.
    rowV = {1.0f, Fraction(size.y - bottom, size.y), Fraction(top, size.y), 0.0f};
}

}  // namespace zorvik
