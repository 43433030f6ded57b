/*
 * Turns a list of points into a ribbon mesh and uploads it channel by channel. Setters store new
 * data and raise a dirty flag; UpdateMesh, run from LateUpdate or by the caller, rebuilds the
 * vertices when needed, copies the flagged channels to the mesh and lowers their flags. Entries 2k
 * and 2k + 1 of the vertex, UV and colour arrays belong to point k, so the three must agree in
 * length, which SetVertCount sets up. The fade and sweep tasks change only these arrays and flags,
 * so their effect shows at the next UpdateMesh.
 */
#include "audiofx/QFLineRenderer.h"

#include <algorithm>

#include "core/runtime/CachedUniqueTagObjectMap.h"
#include "core/runtime/LayerManager.h"
#include "core/time/TimeController.h"
#include "engine/io/Log.h"
#include "engine/math/Mathf.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Quaternion.h"
#include "engine/reflect/Registration.h"
#include "engine/render/Camera.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/time/Time.h"

namespace zorvik {

namespace {
using Q = QFLineRenderer;
const engine::ClassRegistration<Q> registration{"QFLineRenderer", [](auto& c) {
    c.Field("normalType", &Q::normalType)
        .Field("normal", &Q::normal)
        .Field("lineWidthStart", &Q::lineWidthStart)
        .Field("lineWidthEnd", &Q::lineWidthEnd)
        .Field("pointSpace", &Q::pointSpace)
        .Field("cameraTag", &Q::cameraTag)
        .Field("updateSelf", &Q::updateSelf);
}};
const engine::EnumRegistration<Q::NormalType> normalTypeNames{
    "QFLineRenderer.NormalType",
    {{"Billboard", Q::NormalType::Billboard},
     {"Custom", Q::NormalType::Custom},
     {"StraightBillboard", Q::NormalType::StraightBillboard}}};

// Where point k lies along a line of n points, 0 to 1.
float Along(const int k, const int n) { return n > 1 ? engine::Mathf::Clamp01(static_cast<float>(k) / static_cast<float>(n - 1)) : 0.0f; }

float FrameDelta(const bool realtime) { return realtime ? TimeController::deltaRealtime : engine::Time::DeltaTime(); }
}  // namespace

// Leaves the mesh out on purpose: each line destroys its own mesh in OnDestroy, so a shared one
// would vanish from under the other line. The camera, the vertex channels and the flags start
// empty too and are filled again from the points.
QFLineRenderer::QFLineRenderer(const QFLineRenderer& other)
    : Behaviour(other),
      normalType(other.normalType),
      normal(other.normal),
      lineWidthStart(other.lineWidthStart),
      lineWidthEnd(other.lineWidthEnd),
      pointSpace(other.pointSpace),
      cameraTag(other.cameraTag),
      updateSelf(other.updateSelf),
      points(other.points) {}

void QFLineRenderer::Awake() {
    engine::Mesh* made = engine::World::CreateAsset<engine::Mesh>(GetGameObject()->GetName() + "Line");
    made->MarkDynamic();
    mesh = made;
    if (engine::MeshFilter* filter = GetComponent<engine::MeshFilter>()) filter->SetSharedMesh(made);
    // Points may already be there from a copy; the flag makes the first UpdateMesh build vertices
    // for them.
    pointsDirty = true;
}

// A pooled line that goes back stops its fade or sweep.
void QFLineRenderer::OnDisable() { StopAllTasks(); }

void QFLineRenderer::OnDestroy() {
    if (engine::Mesh* owned = mesh.Get()) engine::Object::Destroy(owned);
    mesh = nullptr;
}

engine::Mesh* QFLineRenderer::GetMesh() const { return mesh.Get(); }

void QFLineRenderer::LateUpdate() {
    if (updateSelf) UpdateMesh();
}

void QFLineRenderer::Points(const std::vector<engine::Vector3>& value) {
    points = value;
    pointsDirty = true;
}

void QFLineRenderer::UV(const std::vector<engine::Vector2>& value) {
    if (uv.empty()) return;
    if (value.size() != uv.size()) {
        engine::Log::Error("uv array must be the correct length", GetGameObject());
        return;
    }
    uv = value;
    uvDirty = true;
}

void QFLineRenderer::Colours(const std::vector<engine::Color>& value) {
    if (value.size() != colours.size()) {
        engine::Log::Error("colours array must be the correct length", GetGameObject());
        return;
    }
    colours = value;
    coloursDirty = true;
}

void QFLineRenderer::Verticies(const std::vector<engine::Vector3>& value) {
    verticies = value;
    verticiesDirty = true;
}

void QFLineRenderer::Triangles(const std::vector<int>& value) {
    triangles = value;
    trianglesDirty = true;
}

void QFLineRenderer::Initialise(const int pointCount) {
    const size_t count = static_cast<size_t>(std::max(pointCount, 0));
    // Points already of this length are kept, so a repeated call resets the vertices, UVs and
    // colours but not the positions.
    if (points.size() != count) {
        points.assign(count, engine::Vector3::Zero());
        pointsDirty = true;
    }
    SetVertCount(pointCount);
}

// Needs uv to hold at least 2 * pointCount entries already; it writes by index and doesn't resize.
void QFLineRenderer::SetDefaultUVs(const int pointCount) {
    for (int k = 0; k < pointCount; ++k) {
        const float u = Along(k, pointCount);
        uv[static_cast<size_t>(2 * k)] = {u, 0.0f};
        uv[static_cast<size_t>(2 * k + 1)] = {u, 1.0f};
    }
    uvDirty = true;
}

void QFLineRenderer::SetVertCount(const int pointCount) {
    const size_t count = static_cast<size_t>(std::max(pointCount, 0)) * 2;
    // Marks a full re-upload only when older vertices are being replaced; the first sizing has
    // nothing to clear.
    if (!verticies.empty()) refresh = true;
    verticies.assign(count, engine::Vector3::Zero());
    verticiesDirty = true;
    uv.resize(count);
    SetDefaultUVs(pointCount);
    colours.assign(count, engine::Color::White());
    coloursDirty = true;
    UpdateTriangles();
}

// Here v runs along the line, while in the default UVs u does. With YMin 0.2, YMax 0.6 and three
// points, the pairs get v = 0.2, 0.4 and 0.6.
void QFLineRenderer::SetUVs(const engine::Rect& uvRect) {
    const int n = static_cast<int>(uv.size() / 2);
    for (int k = 0; k < n; ++k) {
        const float v = uvRect.YMin() + (uvRect.YMax() - uvRect.YMin()) * Along(k, n);
        uv[static_cast<size_t>(2 * k)] = {uvRect.XMin(), v};
        uv[static_cast<size_t>(2 * k + 1)] = {uvRect.XMax(), v};
    }
    uvDirty = true;
}

void QFLineRenderer::UpdateTriangles() {
    trianglesDirty = true;
    const int vertexCount = static_cast<int>(verticies.size());
    // Six indices per segment: three points give 6 vertices and 3 * (6 - 2) = 12 indices, for the
    // quads 0,1,2,1,3,2 and 2,3,4,3,5,4. Fewer than two points give none, and max keeps the size
    // from going negative.
    triangles.assign(static_cast<size_t>(std::max(0, 3 * (vertexCount - 2))), 0);
    for (int k = 0; 2 * k + 3 < vertexCount; ++k) {
        const int at = 6 * k;
        const int first = 2 * k;
        const int quad[6] = {first, first + 1, first + 2, first + 1, first + 3, first + 2};
        for (int j = 0; j < 6; ++j) triangles[static_cast<size_t>(at + j)] = quad[j];
    }
}

bool QFLineRenderer::FindCamera() {
    // The camera found is kept, so a later change of cameraTag has no effect while that camera is
    // still there.
    if (cam) return true;
    // The main camera is the fallback: it stays when no object with the tag is found.
    cam = engine::Camera::Main();
    if (!cameraTag.empty())
        if (engine::GameObject* tagged = CachedUniqueTagObjectMap::GetObject(cameraTag)) cam = tagged->GetComponent<engine::Camera>();
    return cam.Get() != nullptr;
}

void QFLineRenderer::UpdateVerticies() {
    verticiesDirty = true;
    const int n = static_cast<int>(points.size());
    // A new number of points resizes every channel, which also puts UVs and colours back to their
    // defaults.
    if (refresh || verticies.size() != static_cast<size_t>(2 * n)) SetVertCount(n);
    // Without a camera the vertices are left as they stand; without points, front() and back()
    // below would be invalid.
    if (!FindCamera() || n == 0) return;
    const engine::Transform* own = GetTransform();
    const bool world = pointSpace == engine::Space::World;
    const engine::Vector3 eye = cam->GetTransform()->GetPosition();
    // The object's pose, taken once for every point.
    const engine::Matrix4x4& toWorld = own->LocalToWorldMatrix();
    // Mesh vertices are in the object's own space, so world points have to go back through the
    // inverse; own-space points need none, which saves the inversion.
    const engine::Matrix4x4 toLocal = world ? toWorld.Inverse() : engine::Matrix4x4::Identity();
    const engine::Quaternion rotation = own->GetRotation();
    const engine::Quaternion inverseRotation = engine::Quaternion::Inverse(rotation);
    auto worldOf = [&](const engine::Vector3& p) { return world ? p : toWorld.MultiplyPoint3x4(p); };
    auto localOf = [&](const engine::Vector3& p) { return world ? toLocal.MultiplyPoint3x4(p) : p; };

    engine::Vector3 facing = normal;
    engine::Vector3 direction = engine::Vector3::Forward();
    if (normalType == NormalType::StraightBillboard) {
        facing = (eye - worldOf(points.front())).Normalized();
        direction = rotation * (points.back() - points.front()).Normalized();
    }
    // The straight mode uses this one side vector for the whole ribbon; the other modes work it
    // out again at each point.
    engine::Vector3 side = engine::Vector3::Cross(facing, direction).Normalized();
    for (int k = 0; k < n; ++k) {
        const engine::Vector3& point = points[static_cast<size_t>(k)];
        if (normalType == NormalType::Billboard) facing = (eye - worldOf(point)).Normalized();
        if (normalType != NormalType::StraightBillboard) {
            // The last point has no next one and keeps the direction of the segment before it; a
            // single point keeps the initial forward direction.
            if (k + 1 < n) {
                direction = (points[static_cast<size_t>(k + 1)] - point).Normalized();
                if (!world) direction = inverseRotation * direction;
            }
            side = engine::Vector3::Cross(facing, direction).Normalized();
        }
        // The width is split evenly about the point: from 1 to 3 over five points, the middle one
        // gets width 2 and its vertices lie 1 to either side.
        const float width = engine::Mathf::Lerp(lineWidthStart, lineWidthEnd, Along(k, n));
        const engine::Vector3 offset = inverseRotation * (side * width * 0.5f);
        verticies[static_cast<size_t>(2 * k)] = localOf(point) + offset;
        verticies[static_cast<size_t>(2 * k + 1)] = localOf(point) - offset;
    }
}

void QFLineRenderer::UpdateMesh() {
    // Returns before any flag is touched, so changes made on the disabled layer are uploaded once
    // the line leaves it.
    if (GetGameObject()->GetLayer() == LayerManager::disabledLayer) return;
    engine::Mesh* target = mesh.Get();
    // A billboard is rebuilt at each call because the camera may have moved though the points have
    // not.
    if (refresh || pointsDirty || normalType == NormalType::Billboard) {
        pointsDirty = false;
        UpdateVerticies();
    }
    // Tested before the upload flags are lowered, so they stay raised while there is no mesh.
    if (!target) return;
    if (verticiesDirty || refresh) {
        // After a change of size the mesh is emptied first, so old indices can't point past a
        // shorter vertex array; as that drops every channel, refresh forces all the uploads below.
        if (refresh) {
            target->Clear();
            UpdateTriangles();
        }
        verticiesDirty = false;
        // Recomputes the bounds.
        target->CopyVertices(verticies);
    }
    if (trianglesDirty || refresh) {
        trianglesDirty = false;
        target->SetTriangles(triangles);
    }
    if (uvDirty || refresh) {
        uvDirty = false;
        target->CopyUV(uv);
    }
    if (coloursDirty || refresh) {
        coloursDirty = false;
        target->CopyColors(colours);
    }
    refresh = false;
}

engine::Task QFLineRenderer::FadeOut(const float fadeTime, const bool realtime) {
    // A fade of no length takes everything in its one in-between step.
    const float rate = fadeTime > 0.0f ? 1.0f / fadeTime : 0.0f;
    // Counts down past zero, so a fadeTime of 0 still runs one step, while a negative one skips
    // the loop.
    float remaining = fadeTime;
    while (remaining >= 0.0f) {
        coloursDirty = true;
        const float delta = FrameDelta(realtime);
        remaining -= delta;
        // The share of full alpha lost this frame: with fadeTime 0.5 and a delta of 0.1, it is
        // 0.2. Vertices that start fainter reach 0 sooner.
        const float drop = rate > 0.0f ? rate * delta : 1.0f;
        for (engine::Color& colour : colours) colour.a = std::max(0.0f, colour.a - drop);
        co_await engine::NextFrame{};
    }
    // Settles alpha at exactly 0, also for colours that were reset during the last wait or when
    // the loop did not run.
    coloursDirty = true;
    for (engine::Color& colour : colours) colour.a = 0.0f;
}

engine::Task QFLineRenderer::SweepOnUVs(const float sweepTime, const bool realtime) {
    const float rate = sweepTime > 0.0f ? 1.0f / sweepTime : 0.0f;
    float remaining = sweepTime;
    while (remaining >= 0.0f) {
        remaining -= FrameDelta(realtime);
        // Falls from about 1 to just below 0 over the sweep.
        const float r = remaining * rate;
        const int n = static_cast<int>(points.size());
        // After Points sets a new length, the channels keep their old size until the next
        // UpdateMesh; such a frame is skipped rather than indexed out of range.
        if (uv.size() == static_cast<size_t>(2 * n) && colours.size() == uv.size()) {
            for (int k = 0; k < n; ++k) {
                // A point shows once its place along the line plus r is no more than 1. At r =
                // 0.5, the point at 0.25 gives 0.75 and is visible, while the one at 0.75 gives
                // 1.25 and is hidden.
                const float b = Along(k, n) + r;
                const float u = engine::Mathf::Clamp01(b);
                const float alpha = b > 1.0f ? 0.0f : 1.0f;
                uv[static_cast<size_t>(2 * k)] = {u, 0.0f};
                uv[static_cast<size_t>(2 * k + 1)] = {u, 1.0f};
                colours[static_cast<size_t>(2 * k)].a = alpha;
                colours[static_cast<size_t>(2 * k + 1)].a = alpha;
            }
        }
        uvDirty = true;
        coloursDirty = true;
        co_await engine::NextFrame{};
    }
    // The last step may leave r below 0 and the UVs slightly shifted, so the exact defaults are
    // written. Custom UVs and alphas from before the sweep are not brought back.
    SetDefaultUVs(static_cast<int>(uv.size() / 2));
    for (engine::Color& colour : colours) colour.a = 1.0f;
    coloursDirty = true;
}

}  // namespace zorvik
