/*
 * Drives one float shader property from a curve, timed from the latest flash start. Awake
 * subscribes to the Health and disables the component; a hit or death enables it through
 * PlayEffect, Update samples the curve, and EndEffect writes 0 and disables it again.
 * `lastDamageStrength` remembers the last value written, so that small changes can be skipped.
 */
#include "combat/DamageEffect.h"

#include <cmath>

#include "combat/Health.h"
#include "core/startup/DebugTarloZorvik.h"
#include "core/util/ProxyCurve.h"
#include "core/util/SceneObjectExtensions.h"
#include "engine/io/Log.h"
#include "engine/reflect/Registration.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"

namespace zorvik {

namespace {
const engine::ClassRegistration<DamageEffect> registration{"DamageEffect", [](auto& c) {
    c.Method("PlayEffect", &DamageEffect::PlayEffect)
        .Method("EndEffect", &DamageEffect::EndEffect)
        .Field("health", &DamageEffect::health)
        .Field("damageAnimation", &DamageEffect::damageAnimation)
        .Field("playWhenDead", &DamageEffect::playWhenDead)
        .Field("renderer", &DamageEffect::renderer);
}};

// Changes this small are not written.
constexpr float kStrengthStep = 0.01f;
}  // namespace

void DamageEffect::Awake() {
    propertyBlock.Clear();
    if (!renderer) {
        engine::Log::Warning(GetGameObject()->GetName() + " DamageEffect has no renderer set; looking on the object",
                             GetGameObject());
        renderer = GetComponent<engine::Renderer>();
    }
    if (zorvik::Health* target = health.Get()) {
        target->onDamaged.Add(this, &DamageEffect::OnDamaged);
        target->onDeath.Add(this, &DamageEffect::OnDeath);
    }
    const ProxyCurve* curve = damageAnimation.Get();
    // Without a curve the duration is 0, so a flash ends at the first update after its start time.
    duration = curve ? SceneObjectExtensions::Duration(curve->curve) : 0.0f;
    SetEnabled(false);
}

void DamageEffect::OnDamaged() {
    const zorvik::Health* target = health.Get();
    // Once the target is no longer alive, hits flash here only with `playWhenDead`; without it
    // OnDeath starts the flash instead.
    if (!target || target->IsAlive() || playWhenDead) PlayEffect();
}

void DamageEffect::OnDeath() {
    if (!playWhenDead) PlayEffect();
}

void DamageEffect::PlayEffect() {
    if (DebugTarloZorvik::CinematicMode()) return;
    damageTime = static_cast<float>(engine::Time::GameTime());
    SetEnabled(true);
}

void DamageEffect::Update() {
    const float t = static_cast<float>(engine::Time::GameTime()) - damageTime;
    if (t > duration) {
        EndEffect();
        return;
    }
    const ProxyCurve* curve = damageAnimation.Get();
    const float strength = curve ? curve->curve.Evaluate(t) : 0.0f;
    // Compared with the last written value, not the last frame's, so slow ramps still get through:
    // in steps of 0.004 the third one, at 0.012, is written.
    if (std::fabs(strength - lastDamageStrength) <= kStrengthStep) return;
    lastDamageStrength = strength;
    WriteStrength(strength);
}

void DamageEffect::OnDisable() { EndEffect(); }

void DamageEffect::EndEffect() {
    SetEnabled(false);
    // Written without the step test, so that no small remainder of the tint stays behind.
    WriteStrength(0.0f);
    lastDamageStrength = 0.0f;
}

void DamageEffect::WriteStrength(float strength) {
    engine::Renderer* target = renderer.Get();
    if (!target) return;
    // Reads the renderer's current block first, so that other properties set on it survive the
    // write.
    target->GetPropertyBlock(propertyBlock);
    propertyBlock.SetFloat(strengthProperty, strength);
    target->SetPropertyBlock(propertyBlock);
}

}  // namespace zorvik
