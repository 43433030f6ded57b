#pragma once

#include "engine/math/Vector3.h"
#include "engine/scene/Behaviour.h"
#include "combat/WeaponId.h"
#include "engine/scene/Ref.h"
#include "hero/HeroAnimationStates.h"
#include "hero/HeroGamePlayState.h"

namespace engine {
class Animator;
class CharacterController;
class Transform;
}  // namespace engine

namespace zorvik {

class HeroArmourController;
class HeroAvatar;

// The player character. For now its look-up, its liveness and its play mode.
class Hero : public engine::Behaviour {
public:
    // The hero of the loaded scenes, cached; none when there is none.
    static Hero* GetHero();

    void Awake() override;

    // Enters an animator state: at once from the normalised start time, or cross-fading.
    void TriggerAnimationState(HeroAnimationStates heroState, float animationStartTimeNormalised, float crossfadeTime);
    // The hero's cheer.
    void Excitement();
    engine::Animator* GetAnimator() const;

    // The armour controller's alive flag; false without one.
    bool IsAlive() const;
    // What the hero is carried by; none frees it.
    void SetAttachPoint(engine::Transform* attachPoint);
    void OverrideSpeed(bool overrideSpeed, float speed);
    // Takes the look's animation controller; the look is kept for the parts that fit to it.
    void SetHeroAvatar(HeroAvatar* newAvatar);
    HeroAvatar* CurrentAvatar() const;
    // Puts the hero back in play where it stands.
    void Respawn();
    HeroGamePlayState GamePlayState() const { return gamePlayState; }
    void GamePlayState(HeroGamePlayState value) { gamePlayState = value; }
    // The id of the weapon in the hero's hands.
    WeaponId ActiveWeaponId() const { return activeWeaponId; }
    void ActiveWeaponId(WeaponId value) { activeWeaponId = value; }
    bool IsRidingVehicle() const { return isRidingVehicle; }
    void IsRidingVehicle(bool value) { isRidingVehicle = value; }

    // The hero's position with its height raised to the last grounded aim height when that is
    // higher: where enemies aim and turn.
    engine::Vector3 EnemyAimPosition() const;
    // Enemies do not attack a sneaking hero.
    bool Sneaking() const { return sneaking; }
    void Sneaking(bool value) { sneaking = value; }

    bool IsKinematic() const { return isKinematic; }
    void IsKinematic(bool value) { isKinematic = value; }
    // The character controller's grounded flag; false without one.
    bool Grounded() const;

    engine::Ref<HeroArmourController> ArmourController;
    engine::Ref<engine::Transform> aimOrigin;
    engine::Ref<engine::CharacterController> controller;
    // Set by the current movement state and by level volumes; the camera reads them.
    bool JumpState = false;
    bool CameraTracking = true;
    bool AlternateCameraFocusPoint = false;
    bool DeathTrigger = false;
    bool InCover = false;
    float lastGroundedAimHeight = 0.0f;
    engine::Ref<engine::Transform> attachPoint;
    bool speedOverridden = false;
    float overrideSpeed = 0.0f;
    int respawnCount = 0;

    static engine::Ref<Hero> heroInstance;

private:
    HeroGamePlayState gamePlayState = HeroGamePlayState::Cover;
    bool sneaking = false;
    WeaponId activeWeaponId = WeaponId::None;
    bool isRidingVehicle = false;
    bool isKinematic = false;
    engine::Ref<HeroAvatar> currentAvatar;
};

}  // namespace zorvik
