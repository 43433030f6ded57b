/*
 * Works out the scene's ambient light each frame from two parts: a base colour that can blend to a
 * new one along a curve, and timed interior effects laid on top. BlendAmbientLight and
 * StartInteriorLightingEffect record a request with its game time; Update turns these into one
 * colour and hands it to the render settings. The state is static and outlives any one instance,
 * so Reset has to restore it.
 */
#include "levels/LightingController.h"

#include <algorithm>

#include "core/util/SceneObjectExtensions.h"
#include "engine/core/Statics.h"
#include "engine/math/Mathf.h"
#include "engine/reflect/Registration.h"
#include "engine/render/RenderSettings.h"
#include "engine/time/Time.h"

namespace zorvik {

engine::Color LightingController::defaultAmbientLight = engine::Color::White();
engine::Color LightingController::ambientLight = engine::Color::White();
engine::Color LightingController::ambientLightTarget = engine::Color::White();
engine::Color LightingController::startBlendColour = engine::Color::White();
float LightingController::startBlendTime = 0.0f;
std::optional<engine::AnimationCurve> LightingController::ambientBlendCurve;
engine::Color LightingController::additionalLight = engine::Color::Black();
bool LightingController::interiorLightingEffectsEnabled = false;
std::vector<LightingController::LightingEffect> LightingController::interiorLightingEffects;

namespace {
const engine::ClassRegistration<LightingController> registration{"LightingController"};
const engine::Statics::Registration reset{"LightingController", [] { LightingController::Reset(); }};

// Capacity reserved ahead, not a limit: the list can grow past it.
constexpr size_t kEffectRoom = 10;

float Now() {
    return static_cast<float>(engine::Time::GameTime());
}
}  // namespace

void LightingController::Reset() {
    defaultAmbientLight = engine::Color::White();
    ambientLight = ambientLightTarget = startBlendColour = engine::Color::White();
    startBlendTime = 0.0f;
    ambientBlendCurve.reset();
    additionalLight = engine::Color::Black();
    interiorLightingEffectsEnabled = false;
    interiorLightingEffects.clear();
    interiorLightingEffects.reserve(kEffectRoom);
}

LightingController::LightingEffect::LightingEffect(const engine::Color& effectColour,
                                                   const engine::AnimationCurve& effectBrightness)
    : colour(effectColour), startTime(Now()), brightness(effectBrightness) {}

void LightingController::BlendAmbientLight(const engine::Color& newAmbient,
                                           const engine::AnimationCurve& blendCurve) {
    startBlendTime = Now();
    ambientLightTarget = newAmbient;
    // A new blend starts from the colour reached so far, so interrupting a running one makes no
    // jump. A curve of no length cannot blend, so the colour is then set at once.
    if (SceneObjectExtensions::Duration(blendCurve) > 0.0f) {
        ambientBlendCurve = blendCurve;
        startBlendColour = ambientLight;
        return;
    }
    ambientBlendCurve.reset();
    ambientLight = newAmbient;
}

void LightingController::StartInteriorLightingEffect(const engine::Color& colour,
                                                     const engine::AnimationCurve& brightness) {
    if (interiorLightingEffectsEnabled) interiorLightingEffects.emplace_back(colour, brightness);
}

void LightingController::Start() {
    // With all three equal, a curve still held from an earlier blend runs between equal colours
    // and changes nothing.
    ambientLightTarget = startBlendColour = ambientLight = defaultAmbientLight;
}

void LightingController::Update() {
    const float now = Now();
    const float elapsed = now - startBlendTime;
    // Past the curve's end the target is taken exactly, even if the curve's last value is not 1.
    if (!ambientBlendCurve || elapsed > SceneObjectExtensions::Duration(*ambientBlendCurve)) {
        ambientLight = ambientLightTarget;
    } else {
        const float weight = engine::Mathf::Clamp01(ambientBlendCurve->Evaluate(elapsed));
        ambientLight = engine::Color::Lerp(startBlendColour, ambientLightTarget, weight);
    }

    additionalLight = engine::Color::Black();
    // Backwards, so erasing an expired effect does not shift those still to visit.
    for (size_t i = interiorLightingEffects.size(); i-- > 0;) {
        const LightingEffect& effect = interiorLightingEffects[i];
        const float age = now - effect.startTime;
        if (age > SceneObjectExtensions::Duration(effect.brightness)) {
            interiorLightingEffects.erase(interiorLightingEffects.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        const engine::Color c = effect.colour * effect.brightness.Evaluate(age);
        // Overlapping effects take the brightest value of each channel and do not add up: (0.4,
        // 0.1, 0) with (0.2, 0.3, 0) gives (0.4, 0.3, 0).
        additionalLight.r = std::max(additionalLight.r, c.r);
        additionalLight.g = std::max(additionalLight.g, c.g);
        additionalLight.b = std::max(additionalLight.b, c.b);
    }
    const engine::Color lit = ambientLight;
    // The effects are added to the ambient colour, while alpha comes from the ambient colour
    // alone.
    engine::RenderSettings::SetAmbientLight(
        {additionalLight.r + lit.r, additionalLight.g + lit.g, additionalLight.b + lit.b, lit.a});
}

}  // namespace zorvik
