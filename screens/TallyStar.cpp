/*
 * Draws one star at a given fill fraction and marks the moment it completes. SetFill does only the
 * drawing, while Fill also compares the new progress with previousProgress to play the animation
 * and sound; OnEnable sets that value back to 0. Setup runs from Awake or from the first SetFill,
 * whichever comes first.
 */
#include "screens/TallyStar.h"

#include "screens/GoalsPanel.h"

#include "audiofx/SoundEffectManager.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/math/Color.h"
#include "engine/reflect/Registration.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Transform.h"

namespace zorvik {

namespace {
const engine::ClassRegistration<TallyStar> registration{"TallyStar"};
const engine::ClassRegistration<GoalsPanel> goalsPanelRegistration{"GoalsPanel"};
}  // namespace

void TallyStar::Initialise() {
    initialised = true;
    // The full look is the shader of the shared material, read before SetFill puts a shader on the
    // star's own material.
    if (starRenderer)
        if (const engine::Material* material = starRenderer->GetSharedMaterial()) filledShader = material->GetShader();
    notFilledBlock.SetColor("_Color", engine::Color(1.0f, 1.0f, 1.0f, notFilledAlpha));
    filledBlock.SetColor("_Color", engine::Color::White());
}

void TallyStar::Awake() {
    if (!initialised) Initialise();
}

void TallyStar::OnEnable() {
    if (animator && starFilledAnimation) animator->Play(starFilledAnimation->GetName(), 0, 1.0f);
    previousProgress = 0.0f;
}

void TallyStar::SetFill(const float percentage) {
    if (!initialised) Initialise();
    filled = percentage >= 1.0f;
    if (!starRenderer) return;
    if (percentage <= 0.01f) {
        starRenderer->SetEnabled(false);
        return;
    }
    starRenderer->SetEnabled(true);
    // The star's own material, so the crop and shader never reach the other stars.
    if (engine::Material* material = starRenderer->GetMaterial()) {
        material->SetMainTextureScale({1.0f, percentage});
        material->SetShader(filled ? filledShader : notFilledShader);
    }
    engine::Transform* transform = starRenderer->GetTransform();
    // Holds the bottom edge still for a mesh one unit high centred on its origin: at 0.4 the
    // centre is -0.3 and the height 0.4, spanning -0.5 to -0.1.
    transform->SetLocalPosition({0.0f, percentage * 0.5f - 0.5f, 0.0f});
    transform->SetLocalScale({1.0f, percentage, 1.0f});
    starRenderer->SetPropertyBlock(filled ? filledBlock : notFilledBlock);
}

void TallyStar::Fill(const float percentage, const float progress) {
    SetFill(percentage);
    // previousProgress is stored even for a part-filled star, so progress that is already 1 when
    // the star becomes full plays nothing.
    if (filled && progress >= 1.0f && previousProgress < 1.0f) {
        if (animator && starFilledAnimation) animator->Play(starFilledAnimation->GetName(), 0, 0.0f);
        if (medalFilledSoundDefinition)
            SoundEffectManager::Play(medalFilledSoundDefinition.Get(), static_cast<engine::GameObject*>(nullptr), 0.0f, 0);
    }
    previousProgress = progress;
}

}  // namespace zorvik
