#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "combat/ImpactResult.h"
#include "engine/events/Event.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace zorvik {

// The hit points of anything that can die. `Shootable::Impact` hands every hit to it; it caps one
// impact's damage, ignores hits while invincible, lets one shot remove no more than its largest
// hit across several colliders, and on the crossing to zero records the death frame, spawns the
// death effect, raises `onDeath` and fires its objective events.
class Health : public engine::Behaviour {
public:
    // Scaled by `GlobalHealthScalar`. The setter stores the unscaled value; callers follow it with
    // `ResetHealth`.
    float MaxHealth() const;
    void MaxHealth(float value) { maxHealth = value; }
    float MaxDamagePerImpact() const;
    float CurrentHealth() const { return currentHealth; }
    int CurrentHealthInt() const;
    // A fraction 0..1 of the maximum.
    float CurrentHealthPercentage() const;
    bool IsAlive() const { return currentHealth > 0.0f; }
    bool DiedThisFrame() const;

    void ResetHealth();
    void Heal(float aid);
    // Runs the death even when already dead; callers test `IsAlive` first.
    void ForceKill();
    // A hit from `Shootable::Impact`; gives the damage removed.
    float Damage(const ImpactResult& impactResult);
    // Gives the damage removed.
    float Damage(float damage);
    void Death();

    void Awake() override;
    void OnEnable() override;

    // Scene data.
    float maxHealth = 1.0f;
    engine::Ref<engine::Transform> deathEffectTransform;
    engine::Ref<engine::GameObject> deathEffect;
    bool Invincible = false;
    bool enableMaxDamage = false;
    float maxDamagePerImpact = 1.0f;
    bool onEnableReset = false;
    std::vector<std::string> objectiveDeathEvents;

    engine::Event<const ImpactResult&> onImpact;
    engine::Event<> onDamaged;
    engine::Event<> onDeath;
    engine::Event<> onReset;

    // Runtime.
    float currentHealth = 1.0f;
    int32_t deathFrame = -1;
    bool defaultInvincible = false;
    // The last hit, its damage raised to the largest hit of the same shot.
    ImpactResult lastImpact;

    // Multiplies the maximum, the cap and every damage; nothing in the game changes it.
    static float GlobalHealthScalar;
};

}  // namespace zorvik
