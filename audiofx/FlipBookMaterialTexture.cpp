/*
 * Writes the current flip book frame into a property block at every update and hands the block to
 * the renderer. Awake finds the renderer and resolves the texture property, OnEnable marks the
 * book's time zero, and Update asks the book for the frame at the time elapsed since then.
 */
#include "audiofx/FlipBookMaterialTexture.h"

#include "audiofx/FlipBookAnimation.h"
#include "engine/io/Log.h"
#include "engine/reflect/Registration.h"
#include "engine/render/Shader.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"

namespace zorvik {

namespace {
const engine::ClassRegistration<FlipBookMaterialTexture> registration{"FlipBookMaterialTexture", [](auto& c) {
    using F = FlipBookMaterialTexture;
    c.Field("flipBookAnimation", &F::flipBookAnimation)
        .Field("textureProperty", &F::textureProperty)
        .Field("realTime", &F::realTime)
        .Field("targetRenderer", &F::targetRenderer);
}};
}  // namespace

void FlipBookMaterialTexture::Awake() {
    if (!targetRenderer) {
        engine::Log::Warning(GetGameObject()->GetName() + " FlipBookMaterialTexture Renderer", GetGameObject());
        targetRenderer = GetComponent<engine::Renderer>();
    }
    animationBlock.Clear();
    // The name is resolved to an id once, here, so a later change to textureProperty does not
    // alter which property Update writes.
    texturePropertyId = engine::Shader::PropertyToID(textureProperty);
    if (engine::Renderer* renderer = targetRenderer.Get()) renderer->SetPropertyBlock(animationBlock);
    Update();
}

// startTime and Update must read the same clock: switching realTime while the component is enabled
// makes the elapsed time jump by the difference between the two.
void FlipBookMaterialTexture::OnEnable() { startTime = Clock(); }

void FlipBookMaterialTexture::Update() {
    const FlipBookAnimation* book = flipBookAnimation.Get();
    if (!book) return;
    engine::Texture* frame = book->GetFrame(Clock() - startTime);
    if (!frame) {
        engine::Log::Error("null frame in animation", GetGameObject());
        return;
    }
    animationBlock.SetTexture(texturePropertyId, frame);
    if (engine::Renderer* renderer = targetRenderer.Get()) renderer->SetPropertyBlock(animationBlock);
}

float FlipBookMaterialTexture::Clock() const {
    return static_cast<float>(realTime ? engine::Time::GameTime() : engine::Time::RealTime());
}

}  // namespace zorvik
