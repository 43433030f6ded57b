/*
 * Applies one animator state's settings to the hero when the animator enters that state.
 * OnStateEnter looks up the hero, then copies speed, abilities, grounding, attachment, modes and
 * sound across in a fixed order, since some steps read what later ones overwrite. OnStateUpdate
 * does one-off work on the first update after entry and then renews the cover and dodge frame
 * stamps. Without a hero, neither callback changes any hero setting.
 */
#include "hero/HeroMovementStateParameters.h"

#include "engine/animation/Animator.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "hero/Hero.h"
#include "hero/HeroAnimationHelper.h"
#include "hero/HeroAnimator.h"
#include "hero/HeroAudioController.h"
#include "missions/Objective.h"

namespace zorvik {

Hero* HeroMovementStateParameters::FindHero(engine::Animator& animator) {
    // The hero is looked up once and kept; a failed search leaves the reference empty, so the next
    // call tries again.
    if (!hero) {
        if (HeroAnimator* relay = animator.GetComponentInParent<HeroAnimator>()) hero = relay->Hero();
        if (!hero) hero = animator.GetComponentInParent<Hero>();
    }
    return hero.Get();
}

void HeroMovementStateParameters::OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& /*state*/,
                                               int /*layer*/) {
    const int64_t frame = engine::Time::FrameCount();
    // A second entry in the same frame is dropped, so the sound and the objective event fire once.
    if (frameActivated == frame && lastEnteredState == this) return;
    lastEnteredState = this;
    frameActivated = frame;
    firstUpdate = true;
    Hero* target = FindHero(animator);
    if (!target) return;
    if (clearAttachment) target->SetAttachPoint(nullptr);
    if (!maintainPreviousSpeed) target->HeroSpeedState(movementSpeed);
    target->JumpState = jumpState;
    target->CanShoot = canShoot;
    target->CanReload = canReload;
    target->CanThrowGrenade = canActivateGrenade;
    target->CanJump(canJump);
    target->CanRoll(canRoll);
    target->Sneaking(sneakState);
    // Reviving in zero gravity keeps the hero's current ground settings. The test needs the old
    // gameplay state, so it must stay ahead of the GamePlayState call further down.
    if (!(target->GamePlayState() == HeroGamePlayState::ZeroG && gameplayState == HeroGamePlayState::Revive)) {
        target->PlaceOnGround = placeOnGround;
        target->AttachToGround(attachToGround);
    }
    target->IsKinematic(isKinematic);
    target->WeaponHidden(hideWeapon);
    target->IsTriggerable(isTriggerable);
    target->CameraTracking = cameraTracking;
    // With neither flag set, an attachment made by an earlier state survives; with only
    // clearAttachment set, Attached becomes false.
    if (clearAttachment || attach) {
        target->Attached = attach;
        target->AttachedPositionBlendTime = attachedPositionBlendTime;
        target->AttachOffset(attachOffset);
        target->AttachOffsetBlendTime = attachedOffsetBlendTime;
    }
    target->CanOverrideStateSpeed = canOverrideSpeed;
    target->AlternateCameraFocusPoint = alternateCameraFocusPoint;
    target->AlwaysAim = alwaysAimState;
    if (heroActionState != HeroActionState::PreviousState) target->HeroActionState(heroActionState);
    if (gameplayState != HeroGamePlayState::PreviousState) target->GamePlayState(gameplayState);
    if (triggerState != HeroAnimationStates::None) target->CurrentState(triggerState);
    if (soundId != AnimationStateSound::None)
        if (HeroAudioController* audio = target->heroAudio.Get()) audio->PlayAnimationStateSound(soundId);
    if (weaponAimState != target->WeaponAimState()) target->WeaponAimState(weaponAimState);
    if (isDodgeState) target->DodgeStateFrame = frame;
    target->IsRidingVehicle(isRidingVehicleState);
    if (!objectiveTrigger.empty()) Objective::TriggerObjectiveEvent(objectiveTrigger, 1.0f);
}

void HeroMovementStateParameters::OnStateUpdate(engine::Animator& animator, const engine::AnimatorStateInfo& /*state*/,
                                                int /*layer*/) {
    Hero* target = FindHero(animator);
    if (firstUpdate) {
        // Cleared even without a hero. The trigger reset runs before the follow-on, so it cannot
        // wipe a trigger the follow-on sets.
        firstUpdate = false;
        HeroAnimationHelper::ResetTriggers(animator);
        if (triggerFollowOnState && target) target->TriggerFollowOnAnimationState();
    }
    if (!target) return;
    const int64_t frame = engine::Time::FrameCount();
    if (isCoverState) target->CoverStateFrame = frame;
    if (isDodgeState) target->DodgeStateFrame = frame;
}

}  // namespace zorvik
