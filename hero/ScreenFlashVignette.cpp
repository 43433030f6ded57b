/*
 * Plays a tint flash by enabling a renderer and rewriting its material's alpha each frame. Awake
 * hides the renderer and switches the component off, StartEffect turns both on and stamps the
 * time, and Update turns both off again once the curve has run out.
 */
#include "hero/ScreenFlashVignette.h"

#include "core/util/SceneObjectExtensions.h"
#include "engine/reflect/Registration.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/Shader.h"
#include "engine/time/Time.h"

namespace zorvik {

namespace {
const engine::ClassRegistration<ScreenFlashVignette> registration{"ScreenFlashVignette"};
}  // namespace

void ScreenFlashVignette::StartEffect() {
    SetEnabled(true);
    if (engine::Renderer* renderer = vignetteRenderer.Get()) renderer->SetEnabled(true);
    startTime = static_cast<float>(engine::Time::GameTime());
}

void ScreenFlashVignette::Awake() {
    colorProperty = engine::Shader::PropertyToID("_TintColor");
    if (engine::Renderer* renderer = vignetteRenderer.Get()) {
        renderer->SetEnabled(false);
        material = renderer->GetMaterial();
        // The tint is read once here; later frames change its alpha and write the whole colour
        // back.
        if (const engine::Material* own = material.Get()) color = own->GetColor(colorProperty);
    }
    SetEnabled(false);
}

void ScreenFlashVignette::Update() {
    engine::Renderer* renderer = vignetteRenderer.Get();
    if (!renderer || !renderer->IsEnabled()) return;
    const float elapsed = static_cast<float>(engine::Time::GameTime()) - startTime;
    // With a curve lasting 0.5, an elapsed 0.2 sets the alpha from the curve, while 0.5 itself
    // already ends the flash.
    if (SceneObjectExtensions::Duration(animationCurve) > elapsed) {
        color.a = animationCurve.Evaluate(elapsed);
        if (engine::Material* own = material.Get()) own->SetColor(colorProperty, color);
        return;
    }
    renderer->SetEnabled(false);
    SetEnabled(false);
}

}  // namespace zorvik
