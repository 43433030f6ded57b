#include "ui/widgets/AdjustCameraFovForScreenShape.h"

#include <limits>

#include "engine/io/Log.h"
#include "engine/math/Mathf.h"
#include "engine/reflect/Registration.h"
#include "engine/scene/GameObject.h"

namespace zorvik {

namespace {
const engine::ClassRegistration<AdjustCameraFovForAspect> registration{"AdjustCameraFovForAspect", [](auto& c) {
    c.Method("Adjust", &AdjustCameraFovForAspect::Adjust);
}};
constexpr float kWide = 16.0f / 9.0f;
}  // namespace

void AdjustCameraFovForAspect::Awake() {
    if (cam) return;
    engine::Log::Warning(GetGameObject()->GetName() + " " + GetClassName(), GetGameObject());
    cam = GetComponent<engine::Camera>();
}

void AdjustCameraFovForAspect::OnEnable() { Adjust(); }

void AdjustCameraFovForAspect::Adjust() {
    if (!cam) return;
    float a = cam->GetAspect();
    if (clampTo16By9) a = engine::Mathf::Min(a, kWide);
    if (a <= std::numeric_limits<float>::min()) return;
    cam->fieldOfView = initialFov * engine::Mathf::Lerp(1.0f, kWide / a, adjustmentPercent);
    lastAspect = a;
}

}  // namespace zorvik
