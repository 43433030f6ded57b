/*
 * Eases v towards 1 each frame and writes it to the second component of the main texture's scale.
 */
#include "combat/PoolOfBlood.h"

#include "engine/math/Mathf.h"
#include "engine/math/Vector2.h"
#include "engine/reflect/Registration.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"

namespace zorvik {

namespace {
const engine::ClassRegistration<PoolOfBlood> registration{"PoolOfBlood", [](auto& c) {
    c.Field("bloobScrollTime", &PoolOfBlood::bloobScrollTime).Field("renderer", &PoolOfBlood::renderer);
}};
}  // namespace

void PoolOfBlood::Awake() {
    // The renderer's own copy, made once for this pool.
    if (engine::Renderer* target = renderer.Get(); target && target->GetSharedMaterial()) material = target->GetMaterial();
}

void PoolOfBlood::Start() { v = 0.0f; }

void PoolOfBlood::Update() {
    engine::Material* pool = material.Get();
    // Without a renderer or a shared material, Awake leaves the reference empty and the pool does
    // nothing.
    if (!pool) return;
    // SmoothDamp keeps its current speed in `velocity` between calls, so that must stay a field.
    v = engine::Mathf::SmoothDamp(v, 1.0f, velocity, bloobScrollTime);
    pool->SetMainTextureScale(engine::Vector2(1.0f, v));
}

}  // namespace zorvik
