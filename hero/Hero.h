#pragma once

#include "engine/events/Event.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Behaviour.h"
#include "combat/WeaponId.h"
#include "engine/scene/Ref.h"
#include "hero/HeroActionState.h"
#include "hero/HeroGamePlayState.h"

namespace engine {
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
    // The action offered now; a change raises onActionStateChanged.
    ::zorvik::HeroActionState HeroActionState() const { return heroActionState; }
    void HeroActionState(::zorvik::HeroActionState value);
    // Input-driven jumps and rolls are blocked while set.
    bool NonInteractable() const { return nonInteractable; }
    void NonInteractable(bool value) { nonInteractable = value; }
    // Jumps when a jump is allowed; whether it did.
    bool TryJump();
    // Enemies do not attack a sneaking hero.
    bool Sneaking() const { return sneaking; }
    void Sneaking(bool value) { sneaking = value; }

    engine::Ref<HeroArmourController> ArmourController;
    float lastGroundedAimHeight = 0.0f;
    engine::Ref<engine::Transform> attachPoint;
    bool speedOverridden = false;
    float overrideSpeed = 0.0f;
    int respawnCount = 0;

    static engine::Ref<Hero> heroInstance;
    static engine::Event<::zorvik::HeroActionState> onActionStateChanged;
    static engine::Event<> onJump;

private:
    HeroGamePlayState gamePlayState = HeroGamePlayState::Cover;
    bool sneaking = false;
    WeaponId activeWeaponId = WeaponId::None;
    bool isRidingVehicle = false;
    ::zorvik::HeroActionState heroActionState = ::zorvik::HeroActionState::Disabled;
    bool nonInteractable = false;
    engine::Ref<HeroAvatar> currentAvatar;
};

}  // namespace zorvik
