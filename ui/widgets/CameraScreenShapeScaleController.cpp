#include "ui/widgets/CameraScreenShapeScaleController.h"

#include "engine/reflect/Registration.h"
#include "engine/scene/Transform.h"
#include "ui/widgets/TaggedCamera.h"

namespace zorvik {

namespace {
const engine::ClassRegistration<CameraAspectScaleController> registration{"CameraAspectScaleController", [](auto& c) {
    c.Method("SetScale", &CameraAspectScaleController::SetScale);
}};
}  // namespace

void CameraAspectScaleController::Awake() { FindTaggedCamera(cam, cameraTag); }

void CameraAspectScaleController::OnEnable() {
    lastAspect = -1.0f;
    SetScale();
}

void CameraAspectScaleController::Update() { SetScale(); }

float CameraAspectScaleController::GetScaleAtAspect(float aspect) const {
    const float slope = (scale_16_9 - scale_4_3) / (aspect_16_9 - aspect_4_3);
    return slope * aspect + (scale_4_3 - aspect_4_3 * slope);
}

void CameraAspectScaleController::SetScale() {
    if (!cam) return;
    const float aspect = cam->GetAspect();
    if (aspect == lastAspect) return;
    lastAspect = aspect;
    const float g = GetScaleAtAspect(aspect);
    GetTransform()->SetLocalScale({g, g, g});
    onAspectScaleChanged.Raise();
}

}  // namespace zorvik
