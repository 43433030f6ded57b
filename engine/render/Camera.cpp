/*
 * Converts points between world, camera, viewport and screen space, builds the view and projection
 * matrices, and tests bounds against the view. World points pass through camera space to reach the
 * viewport, and the pixel rectangle links viewport to screen. Camera-space z is kept as the
 * viewport's z, so a point can be converted back. The constructors enter each camera in a shared
 * list, which the lookups at the end read.
 */
#include "engine/render/Camera.h"

#include <cmath>

#include "engine/core/Statics.h"
#include "engine/math/Bounds.h"
#include "engine/reflect/Registration.h"
#include "engine/render/RenderPass.h"
#include "engine/input/Screen.h"
#include "engine/render/detail/LiveList.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace engine {

namespace {
const ClassRegistration<Camera> registration{"Camera", [](auto&) {}};
}  // namespace

namespace {
detail::LiveList& Cameras() {
    static detail::LiveList list;
    return list;
}
const Statics::Registration reset{"Cameras", [] { Cameras().Clear(); }};

constexpr float kDegreesToRadians = 0.017453292f;

// Keeps a projection finite for points on the camera's own plane.
float SafeDepth(float z) {
    // The sign is kept, so a point just behind the camera stays behind; exactly zero counts as in
    // front.
    constexpr float kTiny = 1e-6f;
    if (std::fabs(z) >= kTiny) return z;
    return z < 0.0f ? -kTiny : kTiny;
}

float Clamp01(float v) { return v < 0.0f ? 0.0f : (v > 1.0f ? 1.0f : v); }
}  // namespace

namespace detail {
CameraEntry::CameraEntry() { Cameras().Add(GetInstanceId()); }
// A copy does not run the default constructor, so it has to enter its own id in the list.
CameraEntry::CameraEntry(const CameraEntry& other) : Behaviour(other) { Cameras().Add(GetInstanceId()); }
}  // namespace detail

void RenderPass::CollectCameras(std::vector<Camera*>& out) { Cameras().Collect(out); }

Rect Camera::PixelRect() const {
    const RenderTexture* target = targetTexture.Get();
    const float w = static_cast<float>(target ? target->width : Screen::Width());
    const float h = static_cast<float>(target ? target->height : Screen::Height());
    // Edges are clamped before the size is taken, so a rect hanging off the target is cut, not
    // shifted: x from -0.5 to 0.5 on a target 800 wide gives pixels 0 to 400.
    const float x0 = Clamp01(rect.XMin()), y0 = Clamp01(rect.YMin());
    const float x1 = Clamp01(rect.XMax()), y1 = Clamp01(rect.YMax());
    return Rect(x0 * w, y0 * h, (x1 - x0) * w, (y1 - y0) * h);
}

int Camera::PixelWidth() const { return static_cast<int>(std::lround(PixelRect().width)); }
int Camera::PixelHeight() const { return static_cast<int>(std::lround(PixelRect().height)); }

float Camera::GetAspect() const {
    // A value given to SetAspect wins over the shape of the pixel rectangle from then on.
    if (hasAspect) return aspect;
    const Rect pixels = PixelRect();
    return pixels.height > 0.0f ? pixels.width / pixels.height : 1.0f;
}

void Camera::SetAspect(float value) {
    // The comparison also turns NaN into 1, so the divisions by aspect do not meet zero or a
    // negative.
    aspect = value > 0.0f ? value : 1.0f;
    hasAspect = true;
}

Matrix4x4 Camera::WorldToCameraMatrix() const {
    const Transform* t = GetTransform();
    if (!t) return Matrix4x4::Identity();
    ViewCache& cache = view.value;
    // The inverse is rebuilt only when the transform's version has moved on, since many
    // conversions may ask for it between two moves.
    if (t->GetVersion() != cache.version) {
        // Unit scale is used in place of the transform's, so scaling the object does not distort
        // the view. ViewportToWorldPoint relies on this, as it undoes the matrix with rotation and
        // position only.
        cache.worldToCamera = Matrix4x4::TRS(t->GetPosition(), t->GetRotation(), Vector3::One()).Inverse();
        cache.version = t->GetVersion();
    }
    return cache.worldToCamera;
}

Matrix4x4 Camera::ProjectionMatrix() const {
    const float a = GetAspect();
    // The size is half the view's height: 5 with aspect 2 covers -10 to 10 across and -5 to 5 up.
    if (orthographic)
        return Matrix4x4::Ortho(-orthographicSize * a, orthographicSize * a, -orthographicSize, orthographicSize,
                                nearClipPlane, farClipPlane);
    return Matrix4x4::Perspective(fieldOfView, a, nearClipPlane, farClipPlane);
}

Vector3 Camera::CameraToViewport(const Vector3& local) const {
    const float a = GetAspect();
    float halfHeight = orthographicSize;
    // In perspective, half the visible height grows with depth. With a 90 degree field of view and
    // z = 10 it is 10, so y = 5 lands at 0.5 + 0.5 * 5 / 10 = 0.75.
    if (!orthographic) halfHeight = std::tan(fieldOfView * kDegreesToRadians * 0.5f) * SafeDepth(local.z);
    // An orthographic size of zero would otherwise be a divisor below.
    if (halfHeight == 0.0f) halfHeight = 1e-6f;
    return {0.5f + 0.5f * local.x / (halfHeight * a), 0.5f + 0.5f * local.y / halfHeight, local.z};
}

Vector3 Camera::ViewportToCamera(const Vector3& v) const {
    const float a = GetAspect();
    // Nothing is divided here, so depth needs no guard; at z = 0 a perspective view maps every
    // viewport point to the camera's own position.
    const float halfHeight =
        orthographic ? orthographicSize : std::tan(fieldOfView * kDegreesToRadians * 0.5f) * v.z;
    return {(2.0f * v.x - 1.0f) * halfHeight * a, (2.0f * v.y - 1.0f) * halfHeight, v.z};
}

Vector3 Camera::WorldToViewportPoint(const Vector3& world) const {
    return CameraToViewport(WorldToCameraMatrix().MultiplyPoint3x4(world));
}

Vector3 Camera::ViewportToWorldPoint(const Vector3& viewport) const {
    const Vector3 local = ViewportToCamera(viewport);
    const Transform* t = GetTransform();
    return t ? t->GetPosition() + t->GetRotation() * local : local;
}

Vector3 Camera::ScreenToViewportPoint(const Vector3& screen) const {
    const Rect pixels = PixelRect();
    // An empty pixel rectangle divides by 1, which keeps the result finite.
    const float w = pixels.width != 0.0f ? pixels.width : 1.0f;
    const float h = pixels.height != 0.0f ? pixels.height : 1.0f;
    return {(screen.x - pixels.x) / w, (screen.y - pixels.y) / h, screen.z};
}

Vector3 Camera::ViewportToScreenPoint(const Vector3& viewport) const {
    const Rect pixels = PixelRect();
    return {pixels.x + viewport.x * pixels.width, pixels.y + viewport.y * pixels.height, viewport.z};
}

Ray Camera::ViewportPointToRay(const Vector3& viewport) const {
    // Rays start on the near plane, not at the camera, so whatever lies closer than that plane is
    // not hit.
    const Vector3 onNear = ViewportToWorldPoint({viewport.x, viewport.y, nearClipPlane});
    const Transform* t = GetTransform();
    if (!t) return Ray(onNear, Vector3::Forward());
    // Orthographic rays are all parallel; perspective ones fan out from the camera's position.
    if (orthographic) return Ray(onNear, t->Forward());
    return Ray(onNear, onNear - t->GetPosition());
}

// Gathers what Intersects needs into one value, so a caller with many bounds can compute the
// matrix and tangent once and reuse them.
Camera::ViewVolume Camera::GetViewVolume() const {
    ViewVolume view;
    view.toCamera = WorldToCameraMatrix();
    view.aspect = GetAspect();
    view.slope = std::tan(fieldOfView * kDegreesToRadians * 0.5f);
    view.nearClipPlane = nearClipPlane;
    view.farClipPlane = farClipPlane;
    view.orthographicSize = orthographicSize;
    view.orthographic = orthographic;
    return view;
}

bool Camera::IntersectsFrustum(const Bounds& world) const { return Intersects(GetViewVolume(), world); }

// Rejects a box only when all eight corners lie outside the same plane. A box that crosses the
// view is therefore kept even if no corner is inside it, and a box outside near an edge of the
// volume may be kept too.
bool Camera::Intersects(const ViewVolume& view, const Bounds& world) {
    const Matrix4x4& toCamera = view.toCamera;
    Vector3 corners[8];
    const Vector3 lo = world.Min(), hi = world.Max();
    // The three low bits of i pick high or low per axis: i = 5 (binary 101) takes hi.x, lo.y,
    // hi.z.
    for (int i = 0; i < 8; ++i)
        corners[i] = toCamera.MultiplyPoint3x4({i & 1 ? hi.x : lo.x, i & 2 ? hi.y : lo.y, i & 4 ? hi.z : lo.z});
    const float a = view.aspect;
    const float slope = view.slope;
    const float nearClipPlane = view.nearClipPlane, farClipPlane = view.farClipPlane;
    const float orthographicSize = view.orthographicSize;
    const bool orthographic = view.orthographic;
    // Each plane as a signed test: a corner is inside when the value is >= 0.
    const auto outsideAll = [&](auto&& inside) {
        for (const Vector3& c : corners)
            if (inside(c) >= 0.0f) return false;
        return true;
    };
    if (outsideAll([&](const Vector3& c) { return c.z - nearClipPlane; })) return false;
    if (outsideAll([&](const Vector3& c) { return farClipPlane - c.z; })) return false;
    if (orthographic) {
        const float hw = orthographicSize * a, hh = orthographicSize;
        if (outsideAll([&](const Vector3& c) { return c.x + hw; })) return false;
        if (outsideAll([&](const Vector3& c) { return hw - c.x; })) return false;
        if (outsideAll([&](const Vector3& c) { return c.y + hh; })) return false;
        if (outsideAll([&](const Vector3& c) { return hh - c.y; })) return false;
        return true;
    }
    // The side planes meet at the camera, so the limit scales with depth. With slope 1, aspect 2
    // and z = 10 the half width is 20; a corner at x = -25 gives -5 and is outside.
    if (outsideAll([&](const Vector3& c) { return c.x + c.z * slope * a; })) return false;
    if (outsideAll([&](const Vector3& c) { return c.z * slope * a - c.x; })) return false;
    if (outsideAll([&](const Vector3& c) { return c.y + c.z * slope; })) return false;
    if (outsideAll([&](const Vector3& c) { return c.z * slope - c.y; })) return false;
    return true;
}

Camera* Camera::Main() {
    // With several live cameras carrying the tag, the first one found in the list is used; there
    // may be none, so callers must expect null.
    return Cameras().FindFirst<Camera>([](const Camera* c) { return c->IsLive() && c->CompareTag("MainCamera"); });
}

std::vector<Camera*> Camera::AllCameras() {
    std::vector<Camera*> live;
    CollectLiveCameras(live);
    return live;
}

void Camera::CollectLiveCameras(std::vector<Camera*>& into) {
    // Earlier contents are dropped but the capacity stays, so a caller that keeps its vector can
    // avoid allocating on each call.
    into.clear();
    Cameras().Collect(into);
    // RenderPass::CollectCameras applies no such filter, so its callers have to check IsLive
    // themselves if it matters.
    std::erase_if(into, [](const Camera* c) { return !c->IsLive(); });
}

}  // namespace engine
