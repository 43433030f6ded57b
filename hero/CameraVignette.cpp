/*
 * Measures the camera's view at the quad's depth and sets the quad's local scale to fill it. Awake
 * prepares the size factors and, in play, does a first fit; LateUpdate repeats the fit so that it
 * follows changes of view or depth.
 */
#include "hero/CameraVignette.h"

#include "core/runtime/CachedUniqueTagObjectMap.h"
#include "engine/io/Application.h"
#include "engine/math/Mathf.h"
#include "engine/math/Vector3.h"
#include "engine/reflect/Registration.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace zorvik {

namespace {
const engine::ClassRegistration<CameraVignette> registration{"CameraVignette"};

// Turns a full size into the factor that a half extent is multiplied by: size 1 gives 2, size 4
// gives 0.5. A zero size gives 0, which collapses the quad instead of dividing by zero.
float HalfInverse(const float size) { return size != 0.0f ? 1.0f / (size * 0.5f) : 0.0f; }
}  // namespace

void CameraVignette::Awake() {
    // Computed just here, so a later change of vignetteSize has no effect on the fit by itself.
    vignetteSizeHalfInverse = {HalfInverse(vignetteSize.x), HalfInverse(vignetteSize.y)};
    if (engine::Application::IsPlaying()) Fit();
}

void CameraVignette::LateUpdate() { Fit(); }

engine::Camera* CameraVignette::FitCamera() {
    if (!vignetteCamera && !cameraLookedUp) {
        // Set before the search, so a tag that finds nothing is not looked up again every frame;
        // the main camera serves from then on.
        cameraLookedUp = true;
        if (!vignetteCameraTag.empty())
            if (engine::GameObject* tagged = CachedUniqueTagObjectMap::GetObject(vignetteCameraTag))
                vignetteCamera = tagged->GetComponent<engine::Camera>();
    }
    if (engine::Camera* camera = vignetteCamera.Get()) return camera;
    return engine::Camera::Main();
}

void CameraVignette::Fit() {
    if (!IsEnabled()) return;
    const engine::Camera* camera = FitCamera();
    if (!camera) return;
    const engine::Transform* view = camera->GetTransform();
    engine::Transform* quad = GetTransform();
    const engine::Vector3 cameraPosition = view->GetPosition();
    // Depth is measured along the view direction, not as straight distance, because that is what
    // ViewportToWorldPoint expects.
    const float depth = engine::Vector3::Dot(view->Forward(), quad->GetPosition() - cameraPosition);
    const engine::Vector3 corner = camera->ViewportToWorldPoint({0.0f, 0.0f, depth}) - cameraPosition;
    // The offset to the view's corner, projected on the camera's right and up axes, gives half the
    // width and half the height. A half width of 8 with a quad size of 1 gives a scale of 8 * 2 =
    // 16. The result is a local scale, so scaled parents would change the covered area.
    quad->SetLocalScale({engine::Mathf::Abs(engine::Vector3::Dot(corner, view->Right())) * vignetteSizeHalfInverse.x,
                         engine::Mathf::Abs(engine::Vector3::Dot(corner, view->Up())) * vignetteSizeHalfInverse.y, 1.0f});
}

}  // namespace zorvik
