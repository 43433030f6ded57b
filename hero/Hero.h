#pragma once

#include <vector>

#include "engine/events/Event.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Behaviour.h"
#include "combat/WeaponId.h"
#include "engine/scene/Ref.h"
#include "hero/HeroAnimationStates.h"
#include "hero/HeroGamePlayState.h"
#include "hero/HeroSpeedState.h"

namespace engine {
class CharacterController;
class Spline;
class Transform;
}  // namespace engine

namespace zorvik {

class HeroArmourController;
class HeroAudioController;
class HeroAvatar;

// The player character. For now its look-up, its liveness and its play mode.
class Hero : public engine::Behaviour {
public:
    // The hero of the loaded scenes, cached; none when there is none.
    static Hero* GetHero();

    void Awake() override;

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

    // What level volumes and checkpoints drive.
    bool IsReviving() const { return isReviving; }
    bool IsTriggerable() const { return isTriggerable; }
    void IsTriggerable(bool value) { isTriggerable = value; }
    bool DeathTrigger() const { return deathTrigger; }
    void DeathTrigger(bool value) { deathTrigger = value; }
    void InheritGlobalMovement(bool value) { inheritGlobalMovement = value; }
    void PlayDeathAnimation();
    void TriggerAnimationState(HeroAnimationStates state, float normalisedStartTime, float crossFade);
    void SetFollowOnAnimationState(HeroAnimationStates state) { followOnAnimationState = state; }
    void SetFollowSpline(engine::Spline* spline);
    void HeroSpeedState(zorvik::HeroSpeedState value) { heroSpeedState = value; }
    void AddVelocity(const engine::Vector3& velocity) { extraVelocity += velocity; }
    void Mirror(bool value) { mirror = value; }
    void TargetPrediction(bool value) { targetPrediction = value; }
    void IgnoreZeroVelocity(bool value) { ignoreZeroVelocity = value; }
    void NonInteractable(bool value) { nonInteractable = value; }
    void DisableJump(bool value) { disableJump = value; }
    void DisableDodge(bool value) { disableDodge = value; }
    void AttachOffsetTriggerScalar(float value) { attachOffsetTriggerScalar = value; }
    void WeaponHidden(bool value) { weaponHidden = value; }
    engine::Vector3 LastGroundedAimPosition() const;
    // Toggles an automatic jump position for the soak test: removes one within 0.3, else adds it.
    void RegisterAutoJumpPosition(const engine::Vector3& position);
    // Enables the controller and settles it with a zero move.
    void Spawn();
    // A revive begins: the hero is back in play, briefly invulnerable, and raises onRespawn.
    void RespawnStarted();
    void RespawnFinished();
    static float RespawnTime() { return 1.0f; }

    engine::Event<> onRespawn;

    engine::Ref<HeroArmourController> ArmourController;
    engine::Ref<HeroAudioController> HeroAudio;
    engine::Ref<engine::CharacterController> controller;
    HeroAnimationStates currentAnimationState = HeroAnimationStates::None;
    HeroAnimationStates followOnAnimationState = HeroAnimationStates::None;
    zorvik::HeroSpeedState heroSpeedState{};
    engine::Ref<engine::Spline> followSpline;
    engine::Vector3 extraVelocity;
    bool mirror = false;
    bool targetPrediction = false;
    bool ignoreZeroVelocity = false;
    bool nonInteractable = false;
    bool disableJump = false;
    bool disableDodge = false;
    float attachOffsetTriggerScalar = 1.0f;
    bool weaponHidden = false;
    bool inheritGlobalMovement = false;
    int deathAnimationCount = 0;
    std::vector<engine::Vector3> autoJumpPositions;
    float lastGroundedAimHeight = 0.0f;
    engine::Ref<engine::Transform> attachPoint;
    bool speedOverridden = false;
    float overrideSpeed = 0.0f;
    int respawnCount = 0;

    static engine::Ref<Hero> heroInstance;

private:
    bool isReviving = false;
    bool isTriggerable = true;
    bool deathTrigger = false;
    HeroGamePlayState gamePlayState = HeroGamePlayState::Cover;
    bool sneaking = false;
    WeaponId activeWeaponId = WeaponId::None;
    bool isRidingVehicle = false;
    engine::Ref<HeroAvatar> currentAvatar;
};

}  // namespace zorvik
