/*
 * Shows or blacks out a lens flare each frame by testing its place in the main camera's viewport
 * and then casting a ray from the camera to it. Awake saves the flare's own colour before Update
 * can overwrite it, and that saved value is what brings the flare back.
 */
#include "audiofx/LensFlareFastFade.h"

#include "engine/physics/Physics.h"
#include "engine/reflect/Registration.h"

namespace zorvik {

namespace {
const engine::ClassRegistration<LensFlareFastFade> registration{"LensFlareFastFade", [](auto& c) {
    c.Field("screenBuffer", &LensFlareFastFade::screenBuffer)
        .Field("rayMask", &LensFlareFastFade::rayMask)
        .Field("lensFlareTransform", &LensFlareFastFade::lensFlareTransform);
}};
}  // namespace

void LensFlareFastFade::Awake() {
    lensFlare = GetComponent<engine::LensFlare>();
    if (!lensFlare) {
        SetEnabled(false);
        return;
    }
    defaultColour = lensFlare->color;
    if (!lensFlareTransform) lensFlareTransform = GetTransform();
}

void LensFlareFastFade::Update() {
    // Looked up every frame so that a change of main camera is followed; with none, the flare
    // keeps its last colour.
    gameCam = engine::Camera::Main();
    const engine::Camera* camera = gameCam.Get();
    engine::LensFlare* flare = lensFlare.Get();
    if (!camera || !flare) return;
    const engine::Vector3 flarePosition = lensFlareTransform ? lensFlareTransform->GetPosition() : GetTransform()->GetPosition();
    const engine::Vector3 cameraPosition = camera->GetTransform()->GetPosition();
    const engine::Vector3 d = flarePosition - cameraPosition;
    const float distance = d.Magnitude();
    const engine::Vector3 v = camera->WorldToViewportPoint(flarePosition);
    // Viewport coordinates run from 0 to 1 across the screen, so a buffer of 0.2 accepts -0.2 to
    // 1.2 on both axes.
    if (v.x > 1.0f + screenBuffer || v.x < -screenBuffer || v.y < -screenBuffer || v.y > 1.0f + screenBuffer) {
        flare->color = engine::Color::Black();
        return;
    }
    // The ray ends at the flare's distance, so geometry behind the flare does not hide it. The
    // epsilon test avoids dividing by zero when camera and flare coincide.
    const bool hidden = distance > engine::Vector3::kEpsilon &&
                        engine::Physics::Raycast(cameraPosition, d / distance, distance, static_cast<uint32_t>(rayMask));
    flare->color = hidden ? engine::Color::Black() : defaultColour;
}

}  // namespace zorvik
