#include "hero/HeroCamera.h"

#include "core/runtime/LayerManager.h"
#include "core/util/ProxyLayerMask.h"
#include "engine/core/Statics.h"
#include "engine/io/Application.h"
#include "engine/physics/Physics.h"
#include "engine/reflect/Registration.h"
#include "engine/render/Camera.h"
#include "engine/scene/Transform.h"

namespace zorvik {

engine::Ref<HeroCamera> HeroCamera::instance;

namespace {
const engine::ClassRegistration<HeroCamera> registration{"HeroCamera"};
const engine::Statics::Registration reset{"HeroCamera", [] { HeroCamera::instance.Reset(); }};
}  // namespace

bool HeroCamera::TestLineOfSight(const engine::Vector3& testPoint) {
    const HeroCamera* rig = instance.Get();
    if (!rig || !engine::Application::IsPlaying()) return false;
    const engine::Camera* camera = rig->aimCamera.Get();
    if (!camera) return false;
    const engine::Vector3 target = camera->GetTransform()->GetPosition();
    const engine::Vector3 toCamera = target - testPoint;
    const ProxyLayerMask* mask = LayerManager::heroShootableLayerMask.Get();
    engine::RaycastHit hit;
    if (!engine::Physics::Raycast(testPoint, toCamera.Normalized(), hit, engine::Physics::Infinity, mask ? mask->layerMask : 0u))
        return true;
    return hit.distance >= toCamera.Magnitude();
}

void HeroCamera::StartDamageScreenEffect() {}

void HeroCamera::StartFlashScreenEffect() {}

void HeroCamera::CutToTargetSettings() {
    if (HeroCamera* rig = instance.Get()) ++rig->cutCount;
}

void HeroCamera::CrossFade(const HeroCameraSettingsData& settings) { targetSettings.CopyFrom(settings); }

void HeroCamera::Awake() { instance = this; }

void HeroCamera::OnDestroy() {
    if (instance == this) instance.Reset();
}

}  // namespace zorvik
