#pragma once

#include <cstdint>
#include <vector>

#include "engine/math/Matrix4x4.h"
#include "engine/math/Ray.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector3.h"
#include "engine/render/Texture.h"
#include "engine/render/detail/NotCopied.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace engine {

struct Bounds;

namespace detail {
// Keeps every camera (and every clone of one) in the camera list.
class CameraEntry : public Behaviour {
protected:
    CameraEntry();
    CameraEntry(const CameraEntry& other);
};
}  // namespace detail

// A view into the world. It looks down its own +Z with Y up (left-handed). Viewport points run
// 0..1 from the bottom left of its rectangle, screen points are pixels from the bottom left of
// the screen (or of its target texture), and the z of both is the distance along its forward axis.
class Camera : public detail::CameraEntry {
public:
    float fieldOfView = 60.0f;  // vertical, degrees
    bool orthographic = false;
    float orthographicSize = 5.0f;  // half the view height in world units
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.0f;
    float depth = 0.0f;  // cameras render in increasing depth
    uint32_t cullingMask = 0xFFFFFFFFu;
    Rect rect{0.0f, 0.0f, 1.0f, 1.0f};  // normalised viewport
    Ref<RenderTexture> targetTexture;

    // Width over height of the pixel rectangle unless set explicitly.
    float GetAspect() const;
    void SetAspect(float aspect);
    void ResetAspect() { hasAspect = false; }
    Rect PixelRect() const;
    int PixelWidth() const;
    int PixelHeight() const;

    Vector3 WorldToViewportPoint(const Vector3& world) const;
    Vector3 ViewportToWorldPoint(const Vector3& viewport) const;
    Vector3 WorldToScreenPoint(const Vector3& world) const { return ViewportToScreenPoint(WorldToViewportPoint(world)); }
    Vector3 ScreenToWorldPoint(const Vector3& screen) const { return ViewportToWorldPoint(ScreenToViewportPoint(screen)); }
    Vector3 ScreenToViewportPoint(const Vector3& screen) const;
    Vector3 ViewportToScreenPoint(const Vector3& viewport) const;
    // From the near plane through the point, away from the camera.
    Ray ViewportPointToRay(const Vector3& viewport) const;
    Ray ScreenPointToRay(const Vector3& screen) const { return ViewportPointToRay(ScreenToViewportPoint(screen)); }

    Matrix4x4 WorldToCameraMatrix() const;
    Matrix4x4 ProjectionMatrix() const;
    // Whether world bounds reach into the view volume (a conservative box test).
    bool IntersectsFrustum(const Bounds& world) const;
    // What that test reads of the camera, taken once for a pass over many bounds.
    struct ViewVolume {
        Matrix4x4 toCamera;
        float aspect = 1.0f;
        float slope = 0.0f;  // tangent of half the vertical field of view
        float nearClipPlane = 0.0f;
        float farClipPlane = 0.0f;
        float orthographicSize = 0.0f;
        bool orthographic = false;
    };
    ViewVolume GetViewVolume() const;
    static bool Intersects(const ViewVolume& view, const Bounds& world);
    // Whether a layer (0..31) is in the culling mask.
    bool SeesLayer(int layer) const { return layer >= 0 && layer < 32 && (cullingMask >> layer & 1u) != 0; }

    // The first enabled camera on an active object tagged "MainCamera", or none.
    static Camera* Main();
    // Enabled cameras on active objects, in creation order.
    static std::vector<Camera*> AllCameras();
    // The live cameras into a list the caller keeps, so a frame need not allocate.
    static void CollectLiveCameras(std::vector<Camera*>& into);
    static int AllCamerasCount() { return static_cast<int>(AllCameras().size()); }

private:
    // Camera-space point (x right, y up, z forward) to viewport and back.
    Vector3 CameraToViewport(const Vector3& local) const;
    Vector3 ViewportToCamera(const Vector3& viewport) const;

    float aspect = 1.0f;
    bool hasAspect = false;
    // The world-to-camera matrix as of the transform's pose version it was made for (a copy makes its own).
    struct ViewCache {
        Matrix4x4 worldToCamera;
        uint64_t version = ~0ull;
    };
    mutable detail::NotCopied<ViewCache> view;
};

}  // namespace engine
