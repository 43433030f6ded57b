/*
 * Finds a renderer on its own object at start if none is assigned, then writes the colour to that
 * renderer's shared material on each update. A missing renderer or material just skips the frame.
 */
#include "audiofx/SharedMaterialAnimator.h"

#include "engine/reflect/Registration.h"
#include "engine/render/Material.h"

namespace zorvik {

namespace {
const engine::ClassRegistration<SharedMaterialAnimator> registration{
    "SharedMaterialAnimator", [](auto& c) { c.Field("color", &SharedMaterialAnimator::color); }};
}  // namespace

void SharedMaterialAnimator::Start() {
    if (!targetRenderer) targetRenderer = GetComponent<engine::Renderer>();
}

void SharedMaterialAnimator::Update() {
    const engine::Renderer* renderer = targetRenderer.Get();
    if (engine::Material* material = renderer ? renderer->GetSharedMaterial() : nullptr) material->SetColor(color);
}

}  // namespace zorvik
