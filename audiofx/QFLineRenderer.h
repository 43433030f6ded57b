#pragma once

#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"

namespace engine {
class Camera;
class Mesh;
}  // namespace engine

namespace zorvik {

// A polyline drawn as a flat ribbon mesh built in code: two vertices per point, one quad per
// segment, one UV and one colour per vertex, the ribbon turned to face a camera. Callers fill the
// points (and the UVs) and either let the line upload its mesh after every frame or push it
// themselves with UpdateMesh; only the channels that changed are uploaded.
class QFLineRenderer : public engine::Behaviour {
public:
    enum class NormalType { Billboard = 0, Custom = 1, StraightBillboard = 2 };

    QFLineRenderer() = default;
    // A copy keeps the tuned fields and the points; its mesh is made when it is created.
    QFLineRenderer(const QFLineRenderer& other);

    void Awake() override;
    void OnDestroy() override;
    void LateUpdate() override;

    const std::vector<engine::Vector3>& Points() const { return points; }
    void Points(std::vector<engine::Vector3> value);
    const std::vector<engine::Vector2>& UV() const { return uv; }
    // Refused with a logged error unless it has the current array's length.
    void UV(std::vector<engine::Vector2> value);
    const std::vector<engine::Vector3>& Verticies() const { return verticies; }
    const std::vector<int>& Triangles() const { return triangles; }
    const std::vector<engine::Color>& Colours() const { return colours; }
    engine::Mesh* GetMesh() const;

    // Sizes every vertex channel for `pointCount` points with the default UVs, colours and indices.
    void SetVertCount(int pointCount);
    void UpdateTriangles();
    void UpdateVerticies();
    // Uploads what changed; nothing while the line is on the disabled layer.
    void UpdateMesh();

    // Tuned fields.
    NormalType normalType = NormalType::Billboard;
    engine::Vector3 normal;
    float lineWidthStart = 1.0f;
    float lineWidthEnd = 1.0f;
    engine::Space pointSpace = engine::Space::Self;
    bool updateSelf = true;

private:
    bool FindCamera();

    std::vector<engine::Vector3> points;
    bool pointsDirty = false;
    std::vector<engine::Vector3> verticies;
    bool verticiesDirty = false;
    std::vector<engine::Color> colours;
    bool coloursDirty = false;
    std::vector<engine::Vector2> uv;
    bool uvDirty = false;
    std::vector<int> triangles;
    bool trianglesDirty = false;
    engine::Ref<engine::Mesh> mesh;
    engine::Ref<engine::Camera> cam;
    bool refresh = false;
};

}  // namespace zorvik
