#pragma once

#include "engine/math/Vector3.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "hero/HeroCameraSettingsData.h"

namespace engine {
class Camera;
}

namespace zorvik {

// The camera rig that follows the hero. For now its instance, its two cameras, the line-of-sight
// question enemies ask and the screen-effect entry points.
class HeroCamera : public engine::Behaviour {
public:
    static HeroCamera* Instance() { return instance.Get(); }
    // Whether a ray from the point to the aim camera meets nothing the hero can shoot on the way;
    // false without a rig or outside play.
    static bool TestLineOfSight(const engine::Vector3& testPoint);
    // Screen effects of the rig; they do nothing until the rig draws them.
    static void StartDamageScreenEffect();
    static void StartFlashScreenEffect();
    // Snaps the camera to its current target settings.
    static void CutToTargetSettings();

    // Blends to the settings over their cross-fade duration; for now the rig only keeps them as
    // its target.
    void CrossFade(const HeroCameraSettingsData& settings);
    const HeroCameraSettingsData& TargetSettings() const { return targetSettings; }
    int CutCount() const { return cutCount; }

    void Awake() override;
    void OnDestroy() override;

    // The camera aiming and on-screen tests use, and the rendering view camera.
    engine::Ref<engine::Camera> aimCamera;
    engine::Ref<engine::Camera> cameraNode;

    static engine::Ref<HeroCamera> instance;

private:
    HeroCameraSettingsData targetSettings;
    int cutCount = 0;
};

}  // namespace zorvik
