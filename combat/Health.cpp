/*
 * Keeps a target's hit points and turns hits into damage, events and death. A hit enters through
 * the `ImpactResult` overload of `Damage`, which reduces it by the same-shot rule and passes the
 * rest to the float overload, where invincibility, scale and cap apply. Crossing zero there runs
 * `Death`, so `onDeath` is raised before the hit's own `onImpact`. `lastImpact` carries the memory
 * of a shot from one hit to the next until `ResetHealth` clears it.
 */
#include "combat/Health.h"

#include <algorithm>
#include <cmath>

#include "audiofx/EffectManager.h"
#include "engine/core/Statics.h"
#include "engine/math/Quaternion.h"
#include "engine/reflect/Registration.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"
#include "missions/Objective.h"

namespace zorvik {

float Health::GlobalHealthScalar = 1.0f;

namespace {
const engine::ClassRegistration<Health> registration{"Health", [](auto& c) {
    c.Method("ResetHealth", &Health::ResetHealth)
        .Method("ForceKill", &Health::ForceKill)
        .Field("maxHealth", &Health::maxHealth).Range(0, 1e6)
        .Field("Invincible", &Health::Invincible)
        .Field("enableMaxDamage", &Health::enableMaxDamage)
        .Field("maxDamagePerImpact", &Health::maxDamagePerImpact).Range(0, 1e6)
        .Field("onEnableReset", &Health::onEnableReset);
}};
// The scale is shared by every Health and outlives them, so the statics reset puts it back to 1.
const engine::Statics::Registration reset{"Health", [] { Health::GlobalHealthScalar = 1.0f; }};
}  // namespace

float Health::MaxHealth() const { return maxHealth * GlobalHealthScalar; }

float Health::MaxDamagePerImpact() const { return maxDamagePerImpact * GlobalHealthScalar; }

// Rounds up, so a target with 0.2 left still reads 1 and not 0 while it is alive.
int Health::CurrentHealthInt() const { return static_cast<int>(std::ceil(currentHealth)); }

float Health::CurrentHealthPercentage() const { return currentHealth / MaxHealth(); }

bool Health::DiedThisFrame() const { return deathFrame == engine::Time::FrameCount(); }

void Health::Awake() {
    // Recorded before the reset below, which copies it back into `Invincible`; the other order
    // would lose the scene's setting.
    defaultInvincible = Invincible;
    if (!deathEffectTransform) deathEffectTransform = GetTransform();
    ResetHealth();
}

void Health::OnEnable() {
    if (onEnableReset) ResetHealth();
}

void Health::ResetHealth() {
    // An all-zero hit is not valid, so the same-shot rule starts afresh.
    lastImpact = ImpactResult(ImpactInfo{});
    Invincible = defaultInvincible;
    currentHealth = MaxHealth();
    deathFrame = -1;
    onReset.Raise();
}

void Health::Heal(float aid) { currentHealth = std::min(currentHealth + aid, MaxHealth()); }

void Health::ForceKill() {
    // Health already below zero stays there: 30 becomes 0, -5 stays -5. Invincibility is not
    // asked, and neither `onDamaged` nor `onImpact` is raised.
    currentHealth = std::min(currentHealth, 0.0f);
    Death();
}

float Health::Damage(const ImpactResult& impactResult) {
    const float before = currentHealth;
    // Several colliders of one target hit by one shot: only what goes beyond the shot's largest hit
    // so far is applied, so one shot never removes more than its largest hit.
    const bool sameShot = lastImpact.IsValid() && lastImpact.impactInfo.weaponProjectileInfo.projectileId ==
                                                      impactResult.impactInfo.weaponProjectileInfo.projectileId;
    // Hits of 30, 50 and 40 from one shot pass on 30, 20 and 0, in total the largest, 50.
    const float amount = sameShot ? std::max(0.0f, impactResult.damage - lastImpact.damage) : impactResult.damage;
    const float removed = Damage(amount);
    const float largest = sameShot ? std::max(lastImpact.damage, impactResult.damage) : impactResult.damage;
    lastImpact = impactResult;
    // Without this, hits of 50, 30 and 40 would be measured against the 30 at the end and remove
    // 10 more.
    lastImpact.damage = largest;

    ImpactResult heard = impactResult;
    // True just for the hit that crosses zero; later hits on a dead target start at or below zero.
    heard.wasKilled = before > 0.0f && currentHealth <= 0.0f;
    onImpact.Raise(heard);
    return removed;
}

float Health::Damage(float damage) {
    if (damage <= 0.0f || Invincible) return 0.0f;
    float amount = damage * GlobalHealthScalar;
    // A negative cap switches the cap off.
    if (enableMaxDamage && MaxDamagePerImpact() >= 0.0f) amount = std::min(amount, MaxDamagePerImpact());
    const float before = currentHealth;
    // Health may go negative, and the full amount is returned: 25 damage on 10 health leaves -15
    // and gives 25.
    currentHealth -= amount;
    onDamaged.Raise();
    if (before > 0.0f && currentHealth <= 0.0f) Death();
    return amount;
}

void Health::Death() {
    deathFrame = static_cast<int32_t>(engine::Time::FrameCount());
    if (deathEffect) {
        const engine::Transform* at = deathEffectTransform ? deathEffectTransform.Get() : GetTransform();
        EffectManager::SpawnEffect(deathEffect.Get(), at->GetPosition(), engine::Quaternion::Identity(), nullptr);
    }
    onDeath.Raise();
    for (const std::string& id : objectiveDeathEvents) Objective::TriggerObjectiveEvent(id, 1.0f);
}

}  // namespace zorvik
