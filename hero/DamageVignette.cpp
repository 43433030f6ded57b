/*
 * Plays a depth curve on its own transform while the overlay renderer is on, and switches both
 * renderer and component off at the end so no updates run between plays.
 */
#include "hero/DamageVignette.h"

#include "core/util/SceneObjectExtensions.h"
#include "engine/reflect/Registration.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"

namespace zorvik {

namespace {
const engine::ClassRegistration<DamageVignette> registration{"DamageVignette"};
}  // namespace

void DamageVignette::StartEffect() {
    SetEnabled(true);
    if (engine::Renderer* renderer = vignetteRenderer.Get()) renderer->SetEnabled(true);
    startTime = static_cast<float>(engine::Time::GameTime());
}

void DamageVignette::Awake() {
    if (engine::Renderer* renderer = vignetteRenderer.Get()) renderer->SetEnabled(false);
    SetEnabled(false);
}

void DamageVignette::Update() {
    engine::Renderer* renderer = vignetteRenderer.Get();
    if (!renderer || !renderer->IsEnabled()) return;
    const float elapsed = static_cast<float>(engine::Time::GameTime()) - startTime;
    // The curve plays while elapsed is below its duration; at exactly the duration, or with a zero
    // duration, the overlay shuts down.
    if (SceneObjectExtensions::Duration(animationCurve) > elapsed) {
        GetTransform()->SetLocalPosition({0.0f, 0.0f, animationCurve.Evaluate(elapsed)});
        return;
    }
    renderer->SetEnabled(false);
    SetEnabled(false);
    // Drops the last depth offset so the transform rests at its local origin.
    GetTransform()->SetLocalPosition(engine::Vector3::Zero());
}

}  // namespace zorvik
