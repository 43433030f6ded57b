/*
 * Lays out a nine-slice panel from its bounds, caps and anchor, and passes the grid lines to its
 * NineSliceMesh. Awake has to create the mesh before filling it, because each setter returns early
 * while there is none. Later changes to the fields show only after UpdateMesh or the matching
 * setter is called.
 */
#include "ui/widgets/Mesh9Slice.h"

#include <algorithm>

#include "engine/reflect/Registration.h"
#include "engine/scene/GameObject.h"

namespace zorvik {

namespace {
const engine::ClassRegistration<Mesh9Slice> registration{"Mesh9Slice", [](auto& c) {
    c.Method("UpdateMesh", &Mesh9Slice::UpdateMesh).Method("SetVerticies", &Mesh9Slice::SetVerticies);
}};
}  // namespace

void Mesh9Slice::Awake() {
    engine::MeshFilter* holder = GetMeshFilter();
    if (!holder) return;
    slices.Create(*holder, "Mesh9Slice");
    SetVerticies();
    SetUV();
    SetUV2();
}

void Mesh9Slice::OnDestroy() { slices.Destroy(); }

engine::MeshFilter* Mesh9Slice::GetMeshFilter() {
    if (!meshFilter) meshFilter = GetComponentInChildren<engine::MeshFilter>(true);
    return meshFilter.Get();
}

void Mesh9Slice::UpdateMesh() {
    SetVerticies();
    SetUV();
    SetUV2();
}

void Mesh9Slice::SetVerticies() {
    if (!slices.Exists()) return;
    const engine::Vector3 e = bounds.extents;
    // Half sizes, held to at least half the caps' sum so the inner lines never cross. With both
    // caps 1 and an extent of 0.5, w becomes 1 and the columns are -1, 0, 0, 1 around the centre:
    // the middle has no width.
    const float w = std::max(e.x, (leftCapWidth + rightCapWidth) * 0.5f);
    const float h = std::max(e.y, (topCapHeight + bottomCapHeight) * 0.5f);

    engine::Vector3 a = bounds.center;
    // Moves the rectangle's centre away from the anchored side, so a left anchor puts the left
    // edge exactly on the box centre.
    if (IsLower(anchor)) a.y += h;
    if (IsUpper(anchor)) a.y -= h;
    if (IsLeft(anchor)) a.x += w;
    if (IsRight(anchor)) a.x -= w;

    const NineSliceMesh::Line columns{a.x - w, a.x + leftCapWidth - w, a.x + w - rightCapWidth, a.x + w};
    const NineSliceMesh::Line rows{a.y + h, a.y + h - topCapHeight, a.y + bottomCapHeight - h, a.y - h};
    slices.SetPositions(columns, rows, bounds.center.z);
}

void Mesh9Slice::SetUV() {
    if (!slices.Exists()) return;
    NineSliceMesh::Line u, v;
    // Filled by position with eight floats, so the order must match SliceUVs; a swap would still
    // compile.
    NineSliceMesh::SliceTexture({topUV, bottomUV, leftUV, rightUV, topCapUVEnd, bottomCapUVStart, leftCapUVEnd,
                                 rightCapUVStart},
                                u, v);
    slices.SetUV(u, v);
}

void Mesh9Slice::SetUV2() {
    if (!slices.Exists()) return;
    const engine::Vector3 size = bounds.Size();
    NineSliceMesh::Line u, v;
    NineSliceMesh::RelativeTexture({size.x, size.y}, topCapHeight, bottomCapHeight, leftCapWidth, rightCapWidth, u, v);
    slices.SetUV2(u, v);
}

}  // namespace zorvik
