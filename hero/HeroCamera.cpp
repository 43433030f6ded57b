/*
 * Follows the hero with a smoothed rig and blends its view from one settings record to the next.
 * Update copies the hero's state into lastHeroSettings, asks GetTargetPosition where to stand,
 * eases the rig there and passes the blend progress to BlendTargetDynmaicValues for rotation, pan
 * and field of view. CrossFade and Cut work by rewriting the two records that Update reads. The
 * static calls go through instance, which Awake sets, and return without effect while it is empty.
 */
#include "hero/HeroCamera.h"

#include <string>

#include "core/runtime/LayerManager.h"
#include "core/runtime/LayerMaskUtility.h"
#include "core/save/Constants.h"
#include "core/time/TimeController.h"
#include "core/util/CameraExtensions.h"
#include "core/util/ProxyLayerMask.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/core/Statics.h"
#include "engine/io/Application.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Physics.h"
#include "engine/reflect/Registration.h"
#include "engine/render/Camera.h"
#include "engine/scene/Transform.h"
#include "engine/spline/Spline.h"
#include "engine/time/Time.h"
#include "hero/CameraZoom.h"
#include "hero/DamageVignette.h"
#include "hero/Hero.h"
#include "hero/ScreenFlashVignette.h"
#include "levels/SplineExtentions.h"
#include "screens/PodiumMenuBackground.h"

namespace zorvik {

float HeroCamera::fov = 1.7777777f;
float HeroCamera::inverseAspect = 1.0f;
engine::Ref<HeroCamera> HeroCamera::instance;
bool HeroCamera::snapNextCamera = true;

namespace {

using engine::Mathf;
using engine::Quaternion;
using engine::Vector3;

const engine::ClassRegistration<HeroCamera> registration{"HeroCamera"};
// Repeats the starting values of the definitions above, so a change to one list belongs in the
// other too.
const engine::Statics::Registration reset{"HeroCamera", [] {
    HeroCamera::fov = 1.7777777f;
    HeroCamera::inverseAspect = 1.0f;
    HeroCamera::instance.Reset();
    HeroCamera::snapNextCamera = true;
}};

constexpr float kWideAspect = 1.7777778f;
// Reciprocal of the aspect above, 9/16 against 16/9: their product is 1, so a wide screen gets no
// correction.
constexpr float kWideInverseAspect = 0.5625f;
constexpr float kFollowSmoothTime = 0.1f;
// Reach of the spline search on either side of the last parameter found, on the spline's 0 to 1
// scale.
constexpr float kSplineWindow = 0.05f;
constexpr float kSettledSmoothTime = 0.15f;
constexpr float kPodiumBlendSpeed = 2.0f;
constexpr float kOffScreenShakeFade = 0.3f;

// The start of a blend and its progress both read this clock, so a blend stands still while game
// time does.
float Now() { return static_cast<float>(engine::Time::GameTime()); }

// The animator state a record plays: its clip's name, or the default state.
std::string StateOf(const HeroCameraSettingsData& settings) {
    const engine::AnimationClip* clip = settings.cameraAnimationClip.Get();
    return clip ? clip->GetName() : std::string(HeroCamera::HeroCameraDefaultState);
}

void SetFieldOfView(engine::Camera* camera, const float value) {
    if (camera) camera->fieldOfView = value;
}

}  // namespace

// Takes a snapshot rather than reading the hero live, which lets CrossFade still work out the old
// target from the state of the last update.
void HeroCamera::HeroSettings::Set(const Hero& hero) {
    IsKinematic = hero.IsKinematic();
    Grounded = hero.Grounded();
    CameraTracking = hero.CameraTracking;
    AlternateCameraFocusPoint = hero.AlternateCameraFocusPoint;
    DeathTrigger = hero.DeathTrigger;
    JumpState = hero.JumpState;
    aimOrigin = hero.aimOrigin;
}

// Picks the point in order of priority: a dead hero freezes the last target, then a fixed point,
// then the spline, then the hero. It is const for the rig only: the spline branch writes the
// parameter it finds back into the record, and the next call searches from there.
Vector3 HeroCamera::GetTargetPosition(HeroCameraSettingsData& settings, const HeroSettings& heroSettings,
                                      const bool isCut) const {
    if (heroSettings.DeathTrigger) return target;
    const bool tracking = heroSettings.CameraTracking && !settings.disableCameraTracking;
    engine::Spline* spline = settings.spline.Get();
    const engine::Transform* point = settings.point.Get();
    // With tracking off and nothing else to stand on, the camera stays at the trigger, or where it
    // was. A spline or a point still applies with tracking off.
    if (!tracking && !spline && !point) {
        const engine::Transform* holdAt = settings.TriggerTransform.Get();
        return holdAt ? holdAt->GetPosition() : target;
    }

    const Hero* followed = hero.Get();
    Vector3 focus = target;
    if (followed) focus = followed->GetTransform()->GetPosition();
    if (heroSettings.AlternateCameraFocusPoint)
        if (const engine::Transform* aimOrigin = heroSettings.aimOrigin.Get()) focus = aimOrigin->GetPosition();
    // The camera does not rise with a jump or a fall; it does follow downward.
    if (!isCut && engine::Application::IsPlaying() &&
        (heroSettings.JumpState || (!heroSettings.IsKinematic && !heroSettings.Grounded)))
        focus.y = Mathf::Min(focus.y, GetTransform()->GetPosition().y);

    if (point) return point->GetPosition();
    if (spline) {
        // A negative lastSplineT means no memory, so the whole spline is searched. Otherwise only
        // the neighbourhood is, which also keeps the camera from leaping to a distant stretch that
        // passes close to the hero. From 0.98 the range is 0.93 to 1, cut off at the spline's end.
        float start = 0.0f;
        float end = 1.0f;
        if (settings.lastSplineT >= 0.0f) {
            start = Mathf::Clamp01(settings.lastSplineT - kSplineWindow);
            end = Mathf::Clamp01(settings.lastSplineT + kSplineWindow);
        }
        settings.lastSplineT =
            SplineExtentions::GetClosestPointParamOptimised(*spline, focus, 1, start, end, (end - start) * 0.05f);
        return spline->GetPosition(settings.lastSplineT);
    }
    return focus;
}

// The record's forward is relative to what it is attached to, so its rotation multiplies on the
// right of the point's or the spline's. The point is tested first, as in GetTargetPosition;
// position and rotation would otherwise come from different sources.
Quaternion HeroCamera::FramingRotation(const HeroCameraSettingsData& settings, const float splineT) {
    const Quaternion look = Quaternion::LookRotation(settings.forward, Vector3::Up());
    if (const engine::Transform* point = settings.point.Get()) return point->GetRotation() * look;
    if (const engine::Spline* spline = settings.spline.Get()) {
        // Node mode takes the orientation stored along the spline; other modes face along the
        // tangent.
        if (spline->rotationMode == engine::SplineRotationMode::Node) return spline->GetOrientation(splineT) * look;
        return Quaternion::LookRotation(spline->GetTangent(splineT).Normalized()) * look;
    }
    return look;
}

// Here t is the eased progress, 0 at the start of the blend and 1 at its end. The rotation follows
// t directly, while pan and field of view are springs that may still be settling when t reaches 1.
void HeroCamera::BlendTargetDynmaicValues(const float t) {
    HeroCameraSettingsData& start = startBlendCameraSettings;
    const HeroCameraSettingsData& goal = targetCameraSettings;
    // Two blends are nested: the start rotation itself drifts from rotationStart to rotationEnd,
    // and the view moves from that drifting start to the goal. At t = 0.5 it is halfway between
    // the half-drifted start and the goal; at t = 1 only the goal counts.
    start.rotation = Quaternion::Slerp(start.rotationStart, start.rotationEnd, t);
    const Quaternion targetRotation = FramingRotation(goal, goal.lastSplineT);

    if (engine::Transform* pivot = dynamicPivot.Get()) {
        // The turn made this frame is measured in the pivot's own frame and turned into a speed,
        // which CrossFade uses to carry the motion on.
        const Quaternion previous = pivot->GetRotation();
        pivot->SetRotation(Quaternion::Slerp(start.rotation, targetRotation, t));
        float angle = 0.0f;
        Vector3 axis = angularRotationAxis;
        (Quaternion::Inverse(previous) * pivot->GetRotation()).ToAngleAxis(angle, axis);
        angularRotationAxis = axis;
        angularSpeed = angle * TimeController::inverseDeltaTime;
    }

    // The springs tighten as the blend advances: for a one-second cross-fade the smoothing time is
    // 1 at t = 0, 0.575 at t = 0.5 and 0.15 once settled.
    const float smoothTime = Mathf::Lerp(goal.crossfadeDuration, kSettledSmoothTime, t);
    if (engine::Transform* pan = dynamicPan.Get())
        pan->SetLocalPosition(Mathf::SmoothDamp(pan->GetLocalPosition(), goal.pan, panVelocity, smoothTime));
    fov = Mathf::SmoothDamp(fov, goal.fieldOfView, fovVelocity, smoothTime);

    if (podiumMode)
        podiumModeBlend =
            Mathf::MoveTowards(podiumModeBlend, maxPodiumModeBlend, kPodiumBlendSpeed * engine::Time::DeltaTime());
    ApplyFieldsOfView();
}

void HeroCamera::ApplyFieldsOfView() const {
    const float factor = AspectRatioFovFactor() * fov;
    SetFieldOfView(aimCamera.Get(), factor * aimCameraFovScale);
    // The weapon zoom narrows what is seen, never the aim camera.
    SetFieldOfView(cameraNode.Get(), factor * CameraZoom::FOVScale());
    SetFieldOfView(heroOnTopCamera.Get(), factor * CameraZoom::FOVScale());
}

// Drops the motion carried over from the previous framing. Without this the springs would drift
// off a value just set by a cut, and the next cross-fade would continue a turn that no longer
// exists.
void HeroCamera::ZeroVelocities() {
    fovVelocity = 0.0f;
    angularSpeed = 0.0f;
    panVelocity = Vector3::Zero();
}

// The order matters: the old target is worked out before lastHeroSettings and targetCameraSettings
// are overwritten, and the record is copied only after its new target is known, so the copy
// carries the spline parameter just found.
void HeroCamera::CrossFade(HeroCameraSettingsData& settings) {
    HeroCameraSettingsData& start = startBlendCameraSettings;
    engine::Transform* rig = GetTransform();
    engine::Transform* pivot = dynamicPivot.Get();
    engine::Transform* pan = dynamicPan.Get();

    start.fieldOfView = fov;
    const Quaternion current = pivot ? pivot->GetRotation() : Quaternion::Identity();
    start.rotation = start.rotationStart = current;
    // A turning camera keeps turning into the blend.
    start.rotationEnd = current * Quaternion::AngleAxis(angularSpeed * settings.crossfadeDuration, angularRotationAxis);

    // Forces a search of the whole spline, since a parameter left from an earlier use may be far
    // from where the hero is now.
    settings.lastSplineT = -1.0f;
    const Vector3 oldTarget = GetTargetPosition(targetCameraSettings, lastHeroSettings, false);
    if (const Hero* followed = hero.Get()) lastHeroSettings.Set(*followed);
    const Vector3 newTarget = GetTargetPosition(settings, lastHeroSettings, false);
    // The rig jumps to the new target and the pan node takes the jump back: the view holds still.
    const Vector3 jump = newTarget - oldTarget;
    rig->SetPosition(rig->GetPosition() + rig->InverseTransformDirection(jump));
    if (pan) pan->SetLocalPosition(pan->GetLocalPosition() - pan->InverseTransformDirection(jump));
    if (pan) start.pan = pan->GetLocalPosition();

    targetCameraSettings.CopyFrom(settings);
    startCameraSettingsBlendTime = Now();

    if (settings.crossfadeDuration <= 0.0f || snapNextCamera) {
        Cut(settings);
    } else if (engine::Animator* clips = animator.Get()) {
        clips->CrossFadeInFixedTime(StateOf(settings), settings.crossfadeDuration, 0, 0.0f);
    }
    // Only a cross-fade uses up the snap: after a direct Cut, the next CrossFade still cuts if the
    // flag was set.
    snapNextCamera = false;
}

// Places everything at the record's framing at once. CutToTargetSettings passes
// targetCameraSettings itself, so CopyFrom has to cope with being given its own object.
void HeroCamera::Cut(HeroCameraSettingsData& settings) {
    settings.lastSplineT = -1.0f;
    targetCameraSettings.CopyFrom(settings);
    if (const Hero* followed = hero.Get()) lastHeroSettings.Set(*followed);

    engine::Transform* rig = GetTransform();
    // Passing true lifts the rule against rising, so a cut made in mid-jump frames the hero at the
    // real height.
    target = GetTargetPosition(targetCameraSettings, lastHeroSettings, true);
    rig->SetPosition(target);

    ZeroVelocities();
    HeroCameraSettingsData& start = startBlendCameraSettings;
    start.CopyFrom(settings);

    // The search above stored its result in targetCameraSettings, which need not be the record
    // passed in, so the start record finds its own parameter from where the rig now stands.
    if (const engine::Spline* spline = settings.spline.Get(); spline && !settings.point)
        start.lastSplineT = SplineExtentions::GetClosestPointParamOptimised(*spline, rig->GetPosition(), 3, 0.0f, 1.0f, 0.05f);
    const Quaternion rotation = FramingRotation(settings, start.lastSplineT);
    // With all three equal, a blend that Update still runs afterwards starts without a turn.
    start.rotation = start.rotationStart = start.rotationEnd = rotation;

    if (engine::Animator* clips = animator.Get()) {
        // Play alone waits for the animator's next update; updating by zero seconds applies the
        // state now without advancing it.
        clips->Play(StateOf(settings), 0, 0.0f);
        clips->Update(0.0f);
    }

    if (engine::Transform* pivot = dynamicPivot.Get()) pivot->SetLocalRotation(rotation);
    if (engine::Transform* pan = dynamicPan.Get()) pan->SetLocalPosition(settings.pan);
    fov = settings.fieldOfView;
    ApplyFieldsOfView();
}

void HeroCamera::CutToTargetSettings() {
    if (HeroCamera* rig = instance.Get()) rig->Cut(rig->targetCameraSettings);
}

void HeroCamera::PreviewSettings(const HeroCameraSettingsData& settings) {
    startBlendCameraSettings.CopyFrom(settings);
    targetCameraSettings.CopyFrom(settings);
    ZeroVelocities();
    float splineT = settings.lastSplineT;
    engine::Transform* rig = GetTransform();
    if (const engine::Spline* spline = settings.spline.Get(); spline && !settings.point)
        splineT = SplineExtentions::GetClosestPointParamOptimised(*spline, rig->GetPosition(), 3, 0.0f, 1.0f, 0.01f);
    const Quaternion rotation = FramingRotation(settings, splineT);

    const Hero* followed = hero.Get();
    // Without a hero the records are taken over, but the rig, pivot, pan and field of view stay as
    // they are.
    if (!followed) return;
    lastHeroSettings.Set(*followed);
    target = GetTargetPosition(targetCameraSettings, lastHeroSettings, true);
    rig->SetPosition(target);
    if (engine::Transform* pivot = dynamicPivot.Get()) pivot->SetLocalRotation(rotation);
    if (engine::Transform* pan = dynamicPan.Get()) pan->SetLocalPosition(settings.pan);
    fov = settings.fieldOfView;
    ApplyFieldsOfView();
}

void HeroCamera::SetDefaultCamera() {
    startBlendCameraSettings.SetDefaultValues();
    targetCameraSettings.SetDefaultValues();
    ZeroVelocities();
}

// The hero leaves the main camera's mask and is drawn by the on-top camera instead. Update sets
// that camera's enabled state from podiumMode each frame, so enabling it without the flag would
// not last.
void HeroCamera::StartPodiumSequence() {
    HeroCamera* rig = instance.Get();
    if (!rig) return;
    rig->podiumMode = true;
    if (engine::Camera* view = rig->cameraNode.Get()) view->cullingMask = rig->noHeroMask;
    if (engine::Camera* onTop = rig->heroOnTopCamera.Get()) onTop->SetEnabled(true);
    PodiumMenuBackground::SpawnArmouryLights();
}

// Only the culling masks change. podiumMode stays set, so the on-top camera keeps drawing the hero
// and the field of view keeps its podium blend.
void HeroCamera::EndPodiumSequence(const bool includeHeroInBackground) {
    HeroCamera* rig = instance.Get();
    if (!rig) return;
    if (engine::Camera* view = rig->cameraNode.Get())
        view->cullingMask = includeHeroInBackground ? rig->podiumBackgroundAndHeroMask : rig->podiumBackgroundMask;
    if (engine::Camera* onTop = rig->heroOnTopCamera.Get()) onTop->cullingMask = rig->heroMask;
}

// The curve is read at the distance as a share of falloffDistance: 50 units with a falloff of 100
// reads it at 0.5.
float HeroCamera::ScaleByDistance(const float amplitude, const Vector3& position) const {
    const float distance = Vector3::Distance(GetTransform()->GetPosition(), position);
    return amplitude * shakeDistanceFalloff.Evaluate(distance * inverseFalloffDistance);
}

void HeroCamera::Shake(const float amplitude, const float sample) {
    const HeroCamera* rig = instance.Get();
    if (!rig) return;
    if (CameraShake* shake = rig->cameraShake.Get()) shake->Shake(amplitude, sample);
}

void HeroCamera::Shake(const float amplitude, const float sample, const Vector3& position) {
    const HeroCamera* rig = instance.Get();
    if (!rig) return;
    if (CameraShake* shake = rig->cameraShake.Get()) shake->Shake(rig->ScaleByDistance(amplitude, position), sample);
}

void HeroCamera::ShakeOneshot(const float amplitude, const float frequency, const float duration) {
    const HeroCamera* rig = instance.Get();
    if (!rig) return;
    if (CameraShake* shake = rig->cameraShake.Get()) shake->ShakeOneshot(amplitude, frequency, duration);
}

void HeroCamera::ShakeOneshot(const float amplitude, const float frequency, const float duration,
                              const Vector3& position) {
    const HeroCamera* rig = instance.Get();
    if (!rig) return;
    CameraShake* shake = rig->cameraShake.Get();
    if (!shake) return;
    // Full strength on screen, nothing 0.3 viewport units beyond its edge.
    const float onScreen =
        Mathf::InverseLerp(kOffScreenShakeFade, 0.0f, CameraExtensions::OutsideViewportFactor(rig->aimCamera.Get(), position));
    // The two factors multiply: 0.15 beyond the edge gives 0.5, and where the distance curve gives
    // 0.5 as well, an amplitude of 2 shakes at 0.5.
    shake->ShakeOneshot(rig->ScaleByDistance(amplitude, position) * onScreen, frequency, duration);
}

// The caller keeps the returned handle to end the shake through StopContinuousShake. It is null
// without a rig or a shaker.
std::shared_ptr<CameraShake::OneshotShake> HeroCamera::ShakeContinuous(const float amplitude, const float frequency) {
    const HeroCamera* rig = instance.Get();
    CameraShake* shake = rig ? rig->cameraShake.Get() : nullptr;
    return shake ? shake->StartShakeContinuous(amplitude, frequency) : nullptr;
}

// Distance is measured once, when the shake starts; moving the camera or the source later does not
// rescale it here.
std::shared_ptr<CameraShake::OneshotShake> HeroCamera::ShakeContinuous(const float amplitude, const float frequency,
                                                                       const Vector3& position) {
    const HeroCamera* rig = instance.Get();
    CameraShake* shake = rig ? rig->cameraShake.Get() : nullptr;
    return shake ? shake->StartShakeContinuous(rig->ScaleByDistance(amplitude, position), frequency) : nullptr;
}

void HeroCamera::StopContinuousShake(const std::shared_ptr<CameraShake::OneshotShake>& shake, const float fadeDuration) {
    // Accepts the null handle that ShakeContinuous can return, so callers need not check it.
    if (!shake) return;
    const HeroCamera* rig = instance.Get();
    if (!rig) return;
    if (CameraShake* shaker = rig->cameraShake.Get()) shaker->EndContinuousShake(shake, fadeDuration);
}

void HeroCamera::StartDamageScreenEffect() {
    const HeroCamera* rig = instance.Get();
    if (!rig) return;
    if (DamageVignette* vignette = rig->damageVignette.Get()) vignette->StartEffect();
}

void HeroCamera::StartFlashScreenEffect() {
    const HeroCamera* rig = instance.Get();
    if (!rig) return;
    if (ScreenFlashVignette* vignette = rig->screenFlashVignette.Get()) vignette->StartEffect();
}

bool HeroCamera::TestLineOfSight(const Vector3& testPoint) {
    const HeroCamera* rig = instance.Get();
    if (!rig || !engine::Application::IsPlaying()) return false;
    const engine::Camera* camera = rig->aimCamera.Get();
    if (!camera) return false;
    const Vector3 cameraPosition = camera->GetTransform()->GetPosition();
    const Vector3 toCamera = cameraPosition - testPoint;
    // Without a mask object no layer is tested, so nothing blocks the view.
    const ProxyLayerMask* mask = LayerManager::heroShootableLayerMask.Get();
    engine::RaycastHit hit;
    if (!engine::Physics::Raycast(testPoint, toCamera.Normalized(), hit, engine::Physics::Infinity, mask ? mask->layerMask : 0u))
        return true;
    // The ray has no length limit, so a hit behind the camera must not count: with the camera 10
    // units away, a hit at 12 leaves the view clear and one at 4 blocks it.
    return hit.distance >= toCamera.Magnitude();
}

// On a 4:3 screen the factor is 0.75 * 1.7778, about 1.33; with the podium blend at 0.5 it drops
// to about 1.17.
float HeroCamera::AspectRatioFovFactor() const {
    return Mathf::Lerp(inverseAspect * kWideAspect, 1.0f, podiumModeBlend);
}

void HeroCamera::SetInverseAspect() {
    const engine::Camera* view = cameraNode.Get();
    if (!view) return;
    const float aspect = view->GetAspect();
    // A view without a usable size keeps the previous value and avoids a division by zero.
    if (aspect <= 0.0f) return;
    // Anything wider than 16:9 is treated as 16:9, so the field of view does not shrink there.
    inverseAspect = aspect > kWideAspect ? kWideInverseAspect : 1.0f / aspect;
}

void HeroCamera::Awake() {
    instance = this;
    hero = Hero::GetHero();
    SetInverseAspect();
    SetDefaultCamera();
    // A falloff of 0 gives an inverse of 0, which reads the curve at its start for any distance.
    // Changing falloffDistance after this point has no effect on shakes until the inverse is
    // computed again.
    inverseFalloffDistance = falloffDistance != 0.0f ? 1.0f / falloffDistance : 0.0f;
    if (engine::Camera* onTop = heroOnTopCamera.Get()) onTop->SetEnabled(false);
    if (engine::Application::IsPlaying()) {
        using L = Constants::Layers;
        if (engine::Camera* view = cameraNode.Get()) view->cullingMask = cameraCullingMask;
        noHeroMask = LayerMaskUtility::RemoveFromMask(cameraCullingMask, {L::Hero});
        podiumBackgroundAndHeroMask = LayerMaskUtility::NamesToMask({L::PodiumBackground, L::Hero});
        podiumBackgroundMask = LayerMaskUtility::NamesToMask({L::PodiumBackground});
        heroMask = LayerMaskUtility::NamesToMask({L::Hero});
    }
    // Makes the first CrossFade a cut, so the view does not sweep in from wherever the rig was
    // placed.
    snapNextCamera = true;
}

void HeroCamera::Update() {
    engine::Camera* view = cameraNode.Get();
    const bool viewEnabled = view && view->IsEnabled();
    if (engine::Camera* onTop = heroOnTopCamera.Get()) onTop->SetEnabled(viewEnabled && podiumMode);
    // A desktop window may be resized; a phone's screen is measured once.
    if (!engine::Application::IsMobilePlatform()) SetInverseAspect();
    // The hero may not exist yet when the rig wakes, so the lookup repeats until it succeeds.
    if (!hero) hero = Hero::GetHero();
    const Hero* followed = hero.Get();
    // Nothing moves while the view is off, but blend progress comes from the clock, so a blend may
    // be further along or finished when the view returns.
    if (!followed || !viewEnabled) return;

    lastHeroSettings.Set(*followed);
    target = GetTargetPosition(targetCameraSettings, lastHeroSettings, false);
    engine::Transform* rig = GetTransform();
    // Outside play there is no smoothing or blending: the rig shows the target record directly.
    if (!engine::Application::IsPlaying()) {
        rig->SetPosition(target);
        PreviewSettings(targetCameraSettings);
        return;
    }
    rig->SetPosition(Mathf::SmoothDamp(rig->GetPosition(), target, currentVelocity, kFollowSmoothTime));

    const float end = startCameraSettingsBlendTime + targetCameraSettings.crossfadeDuration;
    // Equal times would leave InverseLerp an empty range, so an instant blend counts as finished.
    // For a two-second blend, half a second in is 0.25 of the way, eased to about 0.16.
    const float t = end == startCameraSettingsBlendTime
                        ? 1.0f
                        : Mathf::SmoothStep(0.0f, 1.0f, Mathf::InverseLerp(startCameraSettingsBlendTime, end, Now()));
    BlendTargetDynmaicValues(t);
}

void HeroCamera::OnDestroy() {
    // Another rig may have taken over instance in its own Awake; clearing it regardless would cut
    // that one off.
    if (instance == this) instance.Reset();
}

}  // namespace zorvik
