/*
 * Declares the settings that OnStateEnter copies to the hero, followed by the few fields the two
 * callbacks use to remember the hero, the frame of entry and whether the first update is still
 * due. Most defaults are real values that get written on entry, so changing one changes every
 * state that relies on it.
 */
#pragma once

#include <cstdint>
#include <string>

#include "engine/animation/StateMachineBehaviour.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Ref.h"
#include "hero/HeroActionState.h"
#include "hero/HeroAnimationStates.h"
#include "hero/HeroGamePlayState.h"
#include "hero/HeroSpeedState.h"

namespace zorvik {

class Hero;

// The record each state of the hero's animator carries: on entry it sets the hero's abilities and
// modes. Every animator gets its own copy, so the runtime fields belong to one hero.
class HeroMovementStateParameters : public engine::StateMachineBehaviour {
public:
    void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& state, int layer) override;
    void OnStateUpdate(engine::Animator& animator, const engine::AnimatorStateInfo& state, int layer) override;

    bool canShoot = true;
    bool canReload = true;
    bool canJump = true;
    bool canRoll = true;
    bool canActivateGrenade = false;
    bool isCoverState = false;
    bool isDodgeState = false;
    bool jumpState = false;
    bool sneakState = false;
    // HeroActionState::PreviousState leaves the hero's value alone; the default, Disabled, is
    // written.
    HeroActionState heroActionState = HeroActionState::Disabled;
    HeroGamePlayState gameplayState = HeroGamePlayState::Cover;
    // None requests no state change on entry.
    HeroAnimationStates triggerState = HeroAnimationStates::None;
    bool attach = false;
    // Reaches the hero only when attach or clearAttachment is set, like the two offset fields
    // below.
    float attachedPositionBlendTime = 0.1f;
    engine::Vector3 attachOffset;
    float attachedOffsetBlendTime = 0.0f;
    bool placeOnGround = false;
    bool attachToGround = false;
    bool isKinematic = false;
    bool clearAttachment = false;
    bool hideWeapon = false;
    // When true, movementSpeed is ignored and the hero keeps its speed state.
    bool maintainPreviousSpeed = false;
    HeroSpeedState movementSpeed = HeroSpeedState::Stopped;
    bool canOverrideSpeed = true;
    bool triggerFollowOnState = false;
    bool isTriggerable = true;
    bool cameraTracking = true;
    bool alternateCameraFocusPoint = false;
    WeaponAimState weaponAimState = WeaponAimState::WeaponSelected;
    bool alwaysAimState = false;
    AnimationStateSound soundId = AnimationStateSound::None;
    bool isRidingVehicleState = false;
    std::string objectiveTrigger;

    // Runtime.
    bool firstUpdate = false;
    engine::Ref<Hero> hero;
    // Starts at -1, which no frame count equals, so the first entry is not taken for a repeat.
    int64_t frameActivated = -1;
    const HeroMovementStateParameters* lastEnteredState = nullptr;

private:
    Hero* FindHero(engine::Animator& animator);
};

}  // namespace zorvik
