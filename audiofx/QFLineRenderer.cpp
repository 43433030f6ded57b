#include "audiofx/QFLineRenderer.h"

#include <algorithm>

#include "core/runtime/LayerManager.h"
#include "engine/io/Log.h"
#include "engine/math/Mathf.h"
#include "engine/reflect/Registration.h"
#include "engine/render/Camera.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"

namespace zorvik {

namespace {
using Q = QFLineRenderer;
const engine::ClassRegistration<Q> registration{"QFLineRenderer", [](auto& c) {
    c.Field("normalType", &Q::normalType)
        .Field("normal", &Q::normal)
        .Field("lineWidthStart", &Q::lineWidthStart)
        .Field("lineWidthEnd", &Q::lineWidthEnd)
        .Field("pointSpace", &Q::pointSpace)
        .Field("updateSelf", &Q::updateSelf);
}};
const engine::EnumRegistration<Q::NormalType> normalTypeNames{
    "QFLineRenderer.NormalType",
    {{"Billboard", Q::NormalType::Billboard},
     {"Custom", Q::NormalType::Custom},
     {"StraightBillboard", Q::NormalType::StraightBillboard}}};

// Where point k lies along a line of n points, 0 to 1.
float Along(const int k, const int n) { return n > 1 ? engine::Mathf::Clamp01(static_cast<float>(k) / static_cast<float>(n - 1)) : 0.0f; }
}  // namespace

QFLineRenderer::QFLineRenderer(const QFLineRenderer& other)
    : Behaviour(other),
      normalType(other.normalType),
      normal(other.normal),
      lineWidthStart(other.lineWidthStart),
      lineWidthEnd(other.lineWidthEnd),
      pointSpace(other.pointSpace),
      updateSelf(other.updateSelf),
      points(other.points) {}

void QFLineRenderer::Awake() {
    engine::Mesh* made = engine::World::CreateAsset<engine::Mesh>(GetGameObject()->GetName() + "Line");
    made->MarkDynamic();
    mesh = made;
    if (engine::MeshFilter* filter = GetComponent<engine::MeshFilter>()) filter->SetSharedMesh(made);
    pointsDirty = true;
}

void QFLineRenderer::OnDestroy() {
    if (engine::Mesh* owned = mesh.Get()) engine::Object::Destroy(owned);
    mesh = nullptr;
}

engine::Mesh* QFLineRenderer::GetMesh() const { return mesh.Get(); }

void QFLineRenderer::LateUpdate() {
    if (updateSelf) UpdateMesh();
}

void QFLineRenderer::Points(std::vector<engine::Vector3> value) {
    points = std::move(value);
    pointsDirty = true;
}

void QFLineRenderer::UV(std::vector<engine::Vector2> value) {
    if (uv.empty()) return;
    if (value.size() != uv.size()) {
        engine::Log::Error("uv array must be the correct length", GetGameObject());
        return;
    }
    uv = std::move(value);
    uvDirty = true;
}

void QFLineRenderer::SetVertCount(const int pointCount) {
    const size_t count = static_cast<size_t>(std::max(pointCount, 0)) * 2;
    if (!verticies.empty()) refresh = true;
    verticies.assign(count, engine::Vector3::Zero());
    verticiesDirty = true;
    uv.resize(count);
    for (int k = 0; k < pointCount; ++k) {
        const float u = Along(k, pointCount);
        uv[static_cast<size_t>(2 * k)] = {u, 0.0f};
        uv[static_cast<size_t>(2 * k + 1)] = {u, 1.0f};
    }
    uvDirty = true;
    colours.assign(count, engine::Color::White());
    coloursDirty = true;
    UpdateTriangles();
}

void QFLineRenderer::UpdateTriangles() {
    trianglesDirty = true;
    const int vertexCount = static_cast<int>(verticies.size());
    triangles.assign(static_cast<size_t>(std::max(0, 3 * (vertexCount - 2))), 0);
    for (int k = 0; 2 * k + 3 < vertexCount; ++k) {
        const int at = 6 * k;
        const int first = 2 * k;
        const int quad[6] = {first, first + 1, first + 2, first + 1, first + 3, first + 2};
        for (int j = 0; j < 6; ++j) triangles[static_cast<size_t>(at + j)] = quad[j];
    }
}

bool QFLineRenderer::FindCamera() {
    if (!cam) cam = engine::Camera::Main();
    return cam.Get() != nullptr;
}

void QFLineRenderer::UpdateVerticies() {
    verticiesDirty = true;
    const int n = static_cast<int>(points.size());
    if (refresh || verticies.size() != static_cast<size_t>(2 * n)) SetVertCount(n);
    if (!FindCamera() || n == 0) return;
    const engine::Transform* own = GetTransform();
    const bool world = pointSpace == engine::Space::World;
    const engine::Vector3 eye = cam->GetTransform()->GetPosition();
    auto worldOf = [&](const engine::Vector3& p) { return world ? p : own->TransformPoint(p); };
    auto localOf = [&](const engine::Vector3& p) { return world ? own->InverseTransformPoint(p) : p; };

    engine::Vector3 facing = normal;
    engine::Vector3 direction = engine::Vector3::Forward();
    if (normalType == NormalType::StraightBillboard) {
        facing = (eye - worldOf(points.front())).Normalized();
        direction = own->TransformDirection((points.back() - points.front()).Normalized());
    }
    engine::Vector3 side = engine::Vector3::Cross(facing, direction).Normalized();
    for (int k = 0; k < n; ++k) {
        const engine::Vector3& point = points[static_cast<size_t>(k)];
        if (normalType == NormalType::Billboard) facing = (eye - worldOf(point)).Normalized();
        if (normalType != NormalType::StraightBillboard) {
            if (k + 1 < n) {
                direction = (points[static_cast<size_t>(k + 1)] - point).Normalized();
                if (!world) direction = own->InverseTransformDirection(direction);
            }
            side = engine::Vector3::Cross(facing, direction).Normalized();
        }
        const float width = engine::Mathf::Lerp(lineWidthStart, lineWidthEnd, Along(k, n));
        const engine::Vector3 offset = own->InverseTransformDirection(side * width * 0.5f);
        verticies[static_cast<size_t>(2 * k)] = localOf(point) + offset;
        verticies[static_cast<size_t>(2 * k + 1)] = localOf(point) - offset;
    }
}

void QFLineRenderer::UpdateMesh() {
    if (GetGameObject()->GetLayer() == LayerManager::disabledLayer) return;
    engine::Mesh* target = mesh.Get();
    if (refresh || pointsDirty || normalType == NormalType::Billboard) {
        pointsDirty = false;
        UpdateVerticies();
    }
    if (!target) return;
    if (verticiesDirty || refresh) {
        if (refresh) {
            target->Clear();
            UpdateTriangles();
        }
        verticiesDirty = false;
        target->SetVertices(verticies);
        target->RecalculateBounds();
    }
    if (trianglesDirty || refresh) {
        trianglesDirty = false;
        target->SetTriangles(triangles);
    }
    if (uvDirty || refresh) {
        uvDirty = false;
        target->SetUV(uv);
    }
    if (coloursDirty || refresh) {
        coloursDirty = false;
        target->SetColors(colours);
    }
    refresh = false;
}

}  // namespace zorvik
