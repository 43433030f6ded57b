#pragma once

#include <cstdint>
#include <vector>

#include "combat/ImpactInfo.h"
#include "combat/ImpactResult.h"
#include "combat/ImpactType.h"
#include "engine/events/Event.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace engine {
class Collider;
class Rigidbody;
class Transform;
}  // namespace engine

namespace zorvik {

class Enemy;
class Health;
class ShootableImpactEffects;

// The hit receiver on every collider that can be hit. `Impact` applies one hit: the friendly rule,
// the target's damage multiplier (capped at 1) and head bonus, its Health, the impact effect of the
// hit's kind, physics release and push, the combo and `onImpact`. The class also keeps the static
// target registries (emptied at every scene load; their handles read as none once a target is
// destroyed), hands out targeting indices and estimates a target's velocity for lead aiming.
class Shootable : public engine::Behaviour {
public:
    // Aim-candidate flags, set whenever the component is enabled.
    struct TargetType {
        bool shootable = false;
        bool target = false;
        bool priorityTarget = false;
    };

    ImpactResult Impact(const ImpactInfo& impactInfo);
    // The impact effect for a hit passing through, nothing else; receiver of "TriggerFXCollision".
    void TriggerFXCollision(const ImpactInfo& impactInfo);
    engine::Vector3 Velocity() const;
    bool IsMovingTarget() const;
    // On a combo-prop layer.
    bool Chainable() const;
    bool isArmour() const { return victomType == VictomType::Hat; }
    void GenerateTargetingIndex() { TargetingIndex = NewTargetingIndex(); }
    // The world position of `TargetingTransform` (the own transform before creation).
    engine::Vector3 TargetingPosition() const;
    void UpdateVelocity(float inverseTimeDelta);

    // The first index handed out is 1.
    static int32_t NewTargetingIndex();
    static std::vector<engine::Ref<Shootable>>& Targets() { return targets; }
    // Empties both registries and clears the membership flags of the entries still alive.
    static void ClearAllTargets();
    // Samples the position of every live moving target for the velocity estimate.
    static void UpdateMovingTargets();

    void Awake() override;
    void OnEnable() override;

    engine::Event<const ImpactResult&> onImpact;

    // Runtime.
    TargetType targetType;
    // Scene data.
    float damageMultiplier = 1.0f;
    bool immuneToPowerShots = false;
    bool blocksPowerShots = false;
    bool blocksExplosions = false;
    bool isFriendly = false;
    float explosionRadusScalar = 1.0f;
    bool immuneToScreenExplosions = false;
    engine::Ref<engine::Transform> transformOverride;
    bool forceTrackPosition = false;
    bool forcePredictPosition = false;
    bool forceAddInterceptVelocity = false;
    VictomType victomType = VictomType::Generic;
    engine::Ref<Enemy> enemy;
    engine::Ref<ShootableImpactEffects> impactEffects;
    engine::Ref<ShootableImpactEffects> deathImpactOverrideEffects;
    float impactForceMultiplier = 1.0f;
    bool standardPhysics = false;
    bool detachOnDeath = false;
    bool setNotIsKinematicOnDeath = false;
    bool setNotIsKinematicOnImpact = false;
    bool chainWhenDead = true;
    int32_t TargetingIndex = 0;
    engine::Ref<engine::Rigidbody> Rigidbody;
    bool movingTarget = false;
    engine::Ref<zorvik::Health> Health;
    engine::Ref<engine::Collider> Collider;
    engine::Ref<engine::Transform> TargetingTransform;
    bool movingTargetAdded = false;
    bool targetAdded = false;
    bool isTarget = true;
    bool soakTarget = false;
    engine::Vector3 lastPosition;
    engine::Vector3 position;
    float lastInverseTimeDelta = 0.0f;

    static std::vector<engine::Ref<Shootable>> targets;
    static std::vector<engine::Ref<Shootable>> movingTargets;
    static int32_t newTargetingIndex;

private:
    void SamplePosition();
};

}  // namespace zorvik
