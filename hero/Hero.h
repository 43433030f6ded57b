#pragma once

#include "engine/math/Vector3.h"
#include "engine/scene/Behaviour.h"
#include "combat/WeaponId.h"
#include "engine/scene/Ref.h"
#include "hero/HeroGamePlayState.h"

namespace zorvik {

class HeroArmourController;

// The player character. For now its look-up, its liveness and its play mode.
class Hero : public engine::Behaviour {
public:
    // The hero of the loaded scenes, cached; none when there is none.
    static Hero* GetHero();

    void Awake() override;

    // The armour controller's alive flag; false without one.
    bool IsAlive() const;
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

    engine::Ref<HeroArmourController> ArmourController;
    float lastGroundedAimHeight = 0.0f;

    static engine::Ref<Hero> heroInstance;

private:
    HeroGamePlayState gamePlayState = HeroGamePlayState::Cover;
    bool sneaking = false;
    WeaponId activeWeaponId = WeaponId::None;
    bool isRidingVehicle = false;
};

}  // namespace zorvik
