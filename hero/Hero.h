#pragma once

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

    engine::Ref<HeroArmourController> ArmourController;

    static engine::Ref<Hero> heroInstance;

private:
    HeroGamePlayState gamePlayState = HeroGamePlayState::Cover;
    WeaponId activeWeaponId = WeaponId::None;
    bool isRidingVehicle = false;
};

}  // namespace zorvik
