#pragma once

#include <cstdint>
#include <memory>

#include "engine/math/AnimationCurve.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "hero/CameraShake.h"
#include "hero/HeroCameraSettingsData.h"

namespace engine {
class Animator;
class Camera;
class Transform;
}  // namespace engine

namespace zorvik {

class CameraZoom;
class DamageVignette;
class Hero;
class ScreenFlashVignette;

// The gameplay camera rig of a level and of the menu backdrop. The rig root stands at the smoothed
// target point, `dynamicPivot` carries the view rotation, `dynamicPan` the framing's pan offset, and
// the cameras render from below the pan node. Framings arrive as settings records that are copied
// into the rig's own two records (the one blended from and the one blended to) and reached by a cut
// or a cross-fade. It owns the field of view of its three cameras (aspect and zoom corrected), and is
// the front door for shakes, screen effects and the podium presentation. Runs on game time.
class HeroCamera : public engine::Behaviour {
public:
    // What the camera reads of the hero each frame.
    struct HeroSettings {
        bool IsKinematic = false;
        bool Grounded = false;
        bool CameraTracking = true;
        bool AlternateCameraFocusPoint = false;
        bool DeathTrigger = false;
        bool JumpState = false;
        engine::Ref<engine::Transform> aimOrigin;

        void Set(const Hero& hero);
    };

    static constexpr const char* HeroCameraDefaultState = "DefaultState";

    static HeroCamera* Instance() { return instance.Get(); }

    // Blends to the record; cuts when its duration is 0 or less or when this is the rig's first
    // record. The record's spline memory is reset and then holds the parameter found for it.
    void CrossFade(HeroCameraSettingsData& settings);
    void Cut(HeroCameraSettingsData& settings);
    static void CutToTargetSettings();
    // Applies a record at once without the animator or the spline memory.
    void PreviewSettings(const HeroCameraSettingsData& settings);
    void SetDefaultCamera();
    static void StartPodiumSequence();
    static void EndPodiumSequence(bool includeHeroInBackground);

    // Shakes; nothing (or none) without a rig. A position scales the amplitude by distance, and a
    // positional one-shot also by how far off screen it is.
    static void Shake(float amplitude, float sample);
    static void Shake(float amplitude, float sample, const engine::Vector3& position);
    static void ShakeOneshot(float amplitude, float frequency, float duration);
    static void ShakeOneshot(float amplitude, float frequency, float duration, const engine::Vector3& position);
    static std::shared_ptr<CameraShake::OneshotShake> ShakeContinuous(float amplitude, float frequency);
    static std::shared_ptr<CameraShake::OneshotShake> ShakeContinuous(float amplitude, float frequency,
                                                                      const engine::Vector3& position);
    static void StopContinuousShake(const std::shared_ptr<CameraShake::OneshotShake>& shake, float fadeDuration);

    static void StartDamageScreenEffect();
    static void StartFlashScreenEffect();
    // Whether a ray from the point to the aim camera meets nothing the hero can shoot on the way;
    // false without a rig or outside play.
    static bool TestLineOfSight(const engine::Vector3& testPoint);

    // 1 on a 16:9 or wider screen, larger on narrower ones so the 16:9 horizontal framing holds;
    // podium mode moves it back toward 1.
    float AspectRatioFovFactor() const;
    void SetInverseAspect();

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    engine::Ref<Hero> hero;
    engine::Ref<engine::Camera> aimCamera;
    engine::Ref<engine::Camera> cameraNode;
    uint32_t cameraCullingMask = 0xFFFFFFFFu;
    engine::Vector3 currentVelocity;
    engine::Ref<engine::Animator> animator;
    engine::Ref<CameraShake> cameraShake;
    engine::AnimationCurve shakeDistanceFalloff;
    float falloffDistance = 100.0f;
    float inverseFalloffDistance = 0.01f;
    engine::Ref<DamageVignette> damageVignette;
    engine::Ref<ScreenFlashVignette> screenFlashVignette;
    engine::Ref<engine::Transform> dynamicPivot;
    engine::Ref<engine::Transform> dynamicPan;
    engine::Ref<engine::Camera> heroOnTopCamera;
    uint32_t podiumBackgroundMask = 0;
    uint32_t podiumBackgroundAndHeroMask = 0;
    uint32_t heroMask = 0;
    uint32_t noHeroMask = 0;
    HeroCameraSettingsData startBlendCameraSettings;
    HeroCameraSettingsData targetCameraSettings;
    float startCameraSettingsBlendTime = 0.0f;
    bool podiumMode = false;
    float podiumModeBlend = 0.0f;
    float maxPodiumModeBlend = 0.5f;
    HeroSettings lastHeroSettings;
    engine::Vector3 target;
    engine::Vector3 panVelocity;
    float fovVelocity = 0.0f;
    float angularSpeed = 0.0f;  // degrees per second
    engine::Vector3 angularRotationAxis = engine::Vector3::Forward();
    engine::Ref<CameraZoom> cameraZoom;
    float aimCameraFovScale = 1.0f;

    static float fov;
    static float inverseAspect;
    static engine::Ref<HeroCamera> instance;
    static bool snapNextCamera;

private:
    engine::Vector3 GetTargetPosition(HeroCameraSettingsData& settings, const HeroSettings& heroSettings,
                                      bool isCut) const;
    void BlendTargetDynmaicValues(float t);
    // The view rotation of a record; with a spline, at `splineT`.
    static engine::Quaternion FramingRotation(const HeroCameraSettingsData& settings, float splineT);
    void ApplyFieldsOfView() const;
    void ZeroVelocities();
    float ScaleByDistance(float amplitude, const engine::Vector3& position) const;
};

}  // namespace zorvik
