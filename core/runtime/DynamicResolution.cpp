/*
 * Estimates each frame how far the resolution must drop to meet the target frame time, and
 * redirects the cameras to a shared texture while the scale is reduced. Step smooths, rounds and
 * delays the estimate before it becomes lastResolutionScale, which the two render hooks read.
 * OnPreRender points the camera at the texture and OnPostRender undoes that, with the last camera
 * by depth completing the copy. The camera list, the texture and the copy count are static, so all
 * instances work on the same ones.
 */
#include "core/runtime/DynamicResolution.h"

#include <algorithm>

#include "core/runtime/QualitySettingsManager.h"
#include "core/startup/LoadingController.h"
#include "engine/core/Statics.h"
#include "engine/input/Screen.h"
#include "engine/math/Mathf.h"
#include "engine/reflect/Registration.h"
#include "engine/render/QualitySettings.h"
#include "engine/scene/World.h"
#include "engine/time/Time.h"

namespace zorvik {

std::vector<engine::Ref<DynamicResolution>> DynamicResolution::dynamicCameras;
engine::Ref<engine::RenderTexture> DynamicResolution::dynamicTexture;
int DynamicResolution::copiesToScreen = 0;

namespace {

constexpr float kFullScaleFactor = 0.99f;
constexpr float kBatterySaverMaxScale = 0.8f;
constexpr float kRiseWait = 1.0f;  // real seconds
constexpr int kSlowTargetFrameRate = 44;

const engine::ClassRegistration<DynamicResolution> registration{"DynamicResolution"};
const engine::Statics::Registration reset{"DynamicResolution", [] {
    DynamicResolution::dynamicCameras.clear();
    DynamicResolution::dynamicTexture = nullptr;
    DynamicResolution::copiesToScreen = 0;
}};

}  // namespace

bool DynamicResolution::RenderingScaled(float lastScale) {
    // The fixed DPI factor is the lower bound for the scale, so a factor near 1 leaves no room to
    // scale. Testing it here also keeps an old reduced scale from being used after scaling is
    // turned off, because Step then returns without updating it.
    return engine::QualitySettings::ResolutionScalingFixedDPIFactor() < kFullScaleFactor && lastScale < 0.999f;
}

bool DynamicResolution::IsLastCamera() const {
    const engine::Camera* own = cam.Get();
    const float ownDepth = own ? own->depth : 0.0f;
    for (const auto& ref : dynamicCameras) {
        const DynamicResolution* other = ref.Get();
        if (!other || other == this) continue;
        const engine::Camera* camera = other->cam.Get();
        // Disabled or inactive cameras don't render, so waiting for one of them would mean that
        // the copy never happens.
        if (!camera || !camera->IsEnabled() || !other->GetGameObject()->ActiveInHierarchy()) continue;
        if (camera->depth > ownDepth) return false;
    }
    return true;
}

void DynamicResolution::Start() {
    // Guards against a second entry for the same component.
    if (std::find(dynamicCameras.begin(), dynamicCameras.end(), engine::Ref<DynamicResolution>(this)) ==
        dynamicCameras.end())
        dynamicCameras.emplace_back(this);
    // The first instance to start creates the texture at screen size; the others reuse it.
    if (!dynamicTexture) {
        engine::RenderTexture* texture =
            engine::World::CreateAsset<engine::RenderTexture>(engine::Screen::Width(), engine::Screen::Height(), 32);
        texture->Create();
        dynamicTexture = texture;
    }
    if (!cam) cam = GetGameObject()->GetComponent<engine::Camera>();
    resolutionScale = 1.0f;
    // The platform reports no frame timings, so the estimate always comes from the smoothed delta.
    Step();
}

void DynamicResolution::Update() { Step(); }

void DynamicResolution::Step() {
    const float lowest = engine::QualitySettings::ResolutionScalingFixedDPIFactor();
    // Paused and loading frames say nothing about rendering speed, so the scale and the timer are
    // left as they are.
    if (lowest >= kFullScaleFactor || engine::Time::DeltaTime() <= 0.0f || LoadingController::IsLoading()) return;

    const float targetFrameTime =
        engine::Time::TargetFrameRate() <= kSlowTargetFrameRate ? frameRateTarget30 : frameRateTarget60;
    const float smoothed = engine::Time::SmoothDeltaTime();
    // For example, a target of 0.02 s and a smoothed frame of 0.027 s give about 0.74. Fast frames
    // give more than 1, which the clamp below cuts back.
    const float estimate = smoothed > 0.0f ? targetFrameTime / smoothed : 1.0f;
    const float realDelta = engine::Time::UnscaledDeltaTime();

    // A drop is taken over in full at once, while a rise moves by at most the real time passed:
    // from 0.7 to 0.9 takes about 0.2 seconds.
    if (resolutionScale > estimate) resolutionScale = estimate;
    resolutionScale = engine::Mathf::MoveTowards(resolutionScale, estimate, realDelta);
    resolutionScale = engine::Mathf::Clamp(resolutionScale, lowest, 1.0f);

    // Rounds down to a tenth, so 0.74 becomes 0.7. Small changes in the estimate then don't alter
    // the resolution every frame.
    float stepped = engine::Mathf::Floor(resolutionScale * 10.0f) * 0.1f;
    // Capped after rounding. If full scale is in force, the cap counts as a drop and applies at
    // once.
    if (QualitySettingsManager::BatterySaver()) stepped = std::min(stepped, kBatterySaverMaxScale);

    // An equal step also lets the timer run; a single lower step sets it back to zero.
    if (stepped >= lastResolutionScale)
        timer += realDelta;
    else
        timer = 0.0f;

    // Drops go through immediately and rises wait for the timer. A lower bound that now lies above
    // the scale in force also skips the wait.
    const bool apply = stepped < lastResolutionScale || timer > kRiseWait || lowest > lastResolutionScale;
    if (!apply) return;
    timer = 0.0f;
    lastResolutionScale = stepped;
    scaledRect.width = stepped;
    scaledRect.height = stepped;
    const engine::Camera* camera = cam.Get();
    const int screenHeight = engine::Screen::Height();
    // A camera that covers only part of the screen height needs a smaller share of the texture:
    // half the height at step 0.7 gives 0.35.
    const float heightShare =
        camera && screenHeight > 0 ? static_cast<float>(camera->PixelHeight()) / static_cast<float>(screenHeight) : 1.0f;
    scale = engine::Vector2(1.0f, 1.0f) * (heightShare * stepped);
}

void DynamicResolution::OnPreRender() {
    engine::Camera* camera = cam.Get();
    // OnPostRender makes the same test, so that a target set here is taken off again after the
    // render.
    if (!camera || !RenderingScaled(lastResolutionScale)) return;
    camera->targetTexture = dynamicTexture;
    camera->rect = scaledRect;
}

void DynamicResolution::OnPostRender() {
    if (!RenderingScaled(lastResolutionScale)) return;
    if (!cam) cam = GetGameObject()->GetComponent<engine::Camera>();
    engine::Camera* camera = cam.Get();
    if (!camera) return;
    camera->targetTexture = nullptr;
    camera->rect = defaultRect;
    engine::RenderTexture* texture = dynamicTexture.Get();
    // The cameras draw into the same texture, so it may be copied and discarded only once the last
    // one is done.
    if (!texture || !IsLastCamera()) return;
    // The scaled lower-left region is stretched over the screen with `scale` and `offset`.
    ++copiesToScreen;
    texture->DiscardContents();
}

void DynamicResolution::OnDestroy() {
    // Also removes references whose object is already gone, which would otherwise pile up in the
    // static list.
    std::erase_if(dynamicCameras, [this](const engine::Ref<DynamicResolution>& ref) {
        return ref.Get() == this || !ref;
    });
}

}  // namespace zorvik
