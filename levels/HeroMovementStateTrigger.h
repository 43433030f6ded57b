#pragma once

#include "engine/math/Vector3.h"
#include "engine/scene/Ref.h"
#include "engine/tasks/Task.h"
#include "hero/HeroAnimationStates.h"
#include "levels/HeroEnvironmentTrigger.h"

namespace engine {
class Spline;
class Transform;
}  // namespace engine

namespace zorvik {

// The volume that changes how the hero moves: his animator state, path, attach point, facing,
// speed and allowed inputs. Each one that sets a state is a checkpoint: the last fired is kept, and
// a revive puts the hero back at its ground point and fires it again.
class HeroMovementStateTrigger : public HeroEnvironmentTrigger {
public:
    HeroMovementStateTrigger();
    HeroMovementStateTrigger(const HeroMovementStateTrigger& other);

    void Awake() override;

    void Trigger(Hero* hero);
    void AutoFollowOn();
    // The point under the attach point on the ground, or the attach point itself without ground.
    engine::Vector3 GetGroundPosition() const;
    static void TriggerCheckpoint(bool wasAlive);
    static void FinishRespawn(Hero* hero);
    static engine::Task HeroRevive(engine::Ref<Hero> hero);
    bool IsCheckpoint() const { return !disableCheckpoint && triggerState != HeroAnimationStates::None; }
    engine::Transform* AttachTransform() const;

    // The checkpoint; a destroyed one reads as none.
    static HeroMovementStateTrigger* Checkpoint() { return checkpoint.Get(); }
    static bool WasTriggerableAtCheckpoint() { return wasTriggerableAtCheckpoint; }

    // Authored fields.
    HeroAnimationStates triggerState = HeroAnimationStates::None;
    HeroAnimationStates followOnState = HeroAnimationStates::None;
    HeroAnimationStates overrideReviveState = HeroAnimationStates::None;
    engine::Ref<engine::Spline> followSpline;
    engine::Ref<engine::Transform> optionalAttachNode;
    bool mirrorHero = false;
    bool autoFollowOn = false;
    float autoFollowTime = 3.0f;
    bool disableCheckpoint = false;
    bool reviveAtDeathPosition = false;
    bool canBeExhusted = true;
    bool targetingPrediction = false;
    bool ignoreZeroVeloctiy = false;
    bool nonInteractable = false;
    bool disableJump = false;
    bool disableDodge = false;
    float attachOffsetScalar = 1.0f;
    float animationStartTimeNormalised = 0.0f;
    bool crossfade = true;
    bool exhusted = false;
    bool overrideSpeed = false;
    float speed = 5.0f;
    bool followedOn = false;

    static void Reset();

private:
    void Subscribe();
    // Counts `seconds` down by the frame steps, the first at once.
    static engine::Task CountDown(float seconds);

    static engine::Ref<HeroMovementStateTrigger> checkpoint;
    static bool wasTriggerableAtCheckpoint;
};

}  // namespace zorvik
