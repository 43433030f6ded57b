/*
 * Takes the renderer's shared material on waking, zeroes the scroll value at the start, then
 * pushes the vertical texture offset toward 1 each frame.
 */
#include "hero/HeroBloodSplash.h"

#include "engine/math/Mathf.h"
#include "engine/math/Vector2.h"
#include "engine/reflect/Registration.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/time/Time.h"

namespace zorvik {

namespace {
const engine::ClassRegistration<HeroBloodSplash> registration{"HeroBloodSplash"};
}  // namespace

void HeroBloodSplash::Awake() {
    if (const engine::Renderer* target = renderer.Get()) material = target->GetSharedMaterial();
}

void HeroBloodSplash::Start() { v = 0.0f; }

void HeroBloodSplash::Update() {
    engine::Material* scrolled = material.Get();
    if (!scrolled) return;
    // MoveTowards stops at its goal without overshooting: at a speed of 0.5 the offset is 1 after
    // two seconds.
    v = engine::Mathf::MoveTowards(v, 1.0f, bloobScrollTime * engine::Time::DeltaTime());
    scrolled->SetMainTextureOffset(engine::Vector2(0.0f, v));
}

}  // namespace zorvik
