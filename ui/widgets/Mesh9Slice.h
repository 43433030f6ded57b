#pragma once

#include "engine/math/Bounds.h"
#include "engine/render/MeshFilter.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "ui/widgets/NineSliceMesh.h"
#include "ui/widgets/NineWayAnchor.h"

namespace zorvik {

// A flat panel of nine quads built in code: the corner quads keep their size while the edges and
// the middle stretch over `bounds`, so one bordered texture dresses panels and bars of any size.
// The anchor point of the rectangle sits on the box centre; the caps lie inside the rectangle,
// which never gets smaller than its caps.
class Mesh9Slice : public engine::Behaviour {
public:
    engine::Bounds bounds;
    NineWayAnchor anchor = NineWayAnchor::MiddleCenter;
    float topCapHeight = 1.0f;
    float bottomCapHeight = 1.0f;
    float leftCapWidth = 1.0f;
    float rightCapWidth = 1.0f;
    float topUV = 0.0f;  // image terms: given to the bottom row of vertices
    float bottomUV = 1.0f;
    float leftUV = 0.0f;
    float rightUV = 1.0f;
    float topCapUVEnd = 0.333f;
    float bottomCapUVStart = 0.666f;
    float leftCapUVEnd = 0.333f;
    float rightCapUVStart = 0.666f;

    // Builds the mesh when a mesh filter is on the object or a child; stays inert otherwise.
    void Awake() override;
    void OnDestroy() override;

    // Positions, then both texture sets. Each does nothing without a mesh.
    void UpdateMesh();
    // Enough when only the size or anchor changed.
    void SetVerticies();
    void SetUV();
    void SetUV2();

    // Looked up on the object and its children until one is found.
    engine::MeshFilter* GetMeshFilter();
    engine::Mesh* GetMesh() const { return slices.GetMesh(); }
    const NineSliceMesh& Slices() const { return slices; }

private:
    engine::Ref<engine::MeshFilter> meshFilter;
    NineSliceMesh slices;
};

}  // namespace zorvik
