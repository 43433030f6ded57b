#pragma once

#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "engine/tasks/Task.h"

namespace engine {
class Camera;
class Mesh;
}  // namespace engine

namespace zorvik {

// A polyline drawn as a flat ribbon mesh built in code: two vertices per point, one quad per
// segment, one UV and one colour per vertex, the ribbon turned to face a camera. Callers fill the
// points (and the UVs and colours) and either let the line upload its mesh after every frame or
// push it themselves with UpdateMesh; only the channels that changed are uploaded. The setters copy
// into the line's own arrays, so a caller that keeps its scratch arrays allocates nothing per frame.
class QFLineRenderer : public engine::Behaviour {
public:
    enum class NormalType { Billboard = 0, Custom = 1, StraightBillboard = 2 };

    QFLineRenderer() = default;
    // A copy keeps the tuned fields and the points; its mesh is made when it is created.
    QFLineRenderer(const QFLineRenderer& other);

    void Awake() override;
    void OnDisable() override;
    void OnDestroy() override;
    void LateUpdate() override;

    const std::vector<engine::Vector3>& Points() const { return points; }
    // Any length; a new length re-sizes every channel at the next upload.
    void Points(const std::vector<engine::Vector3>& value);
    const std::vector<engine::Vector2>& UV() const { return uv; }
    // Refused with a logged error unless it has the current array's length; nothing without one.
    void UV(const std::vector<engine::Vector2>& value);
    const std::vector<engine::Color>& Colours() const { return colours; }
    // Refused with a logged error unless it has the current array's length.
    void Colours(const std::vector<engine::Color>& value);
    const std::vector<engine::Vector3>& Verticies() const { return verticies; }
    void Verticies(const std::vector<engine::Vector3>& value);
    const std::vector<int>& Triangles() const { return triangles; }
    void Triangles(const std::vector<int>& value);
    engine::Mesh* GetMesh() const;

    // Makes the line `pointCount` points long (zero points when the length changes) with the default
    // UVs, colours and indices.
    void Initialise(int pointCount);
    // Sizes every vertex channel for `pointCount` points with the default UVs, colours and indices.
    void SetVertCount(int pointCount);
    // Lays the rectangle over the ribbon: x across it, y along it from the first point to the last.
    void SetUVs(const engine::Rect& uvRect);
    void UpdateTriangles();
    void UpdateVerticies();
    // Uploads what changed; nothing while the line is on the disabled layer.
    void UpdateMesh();

    // Timed tasks for the caller to start on this line, so that disabling the line stops them: the
    // vertex alphas fall to 0 over `fadeTime`; the line draws on from its first point to its last
    // over `sweepTime`. `realtime` counts real time, which runs on while the game is paused.
    engine::Task FadeOut(float fadeTime, bool realtime);
    engine::Task SweepOnUVs(float sweepTime, bool realtime);

    // Tuned fields.
    NormalType normalType = NormalType::Billboard;
    engine::Vector3 normal;
    float lineWidthStart = 1.0f;
    float lineWidthEnd = 1.0f;
    engine::Space pointSpace = engine::Space::Self;
    // The tagged object whose camera the billboard faces; the main camera when empty.
    std::string cameraTag;
    bool updateSelf = true;

private:
    bool FindCamera();
    void SetDefaultUVs(int pointCount);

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
