#pragma once

#include <string>

#include "combat/WeaponId.h"
#include "engine/scene/Ref.h"
#include "hero/HeroGamePlayState.h"
#include "levels/GameMode.h"
#include "levels/World.h"
#include "missions/ObjectiveTracker.h"

namespace zorvik {

class Hero;
class WeaponGroup;

// Counts one id of the objective event bus, under optional requirements on the hero, the weapon,
// the world and the game mode.
class ObjectiveTrackerEvent : public ObjectiveTracker {
public:
    enum class ValueMethod { AccumulateValue = 0, OverwriteValue = 1, EventCount = 2 };

    // The weapon and gameplay-state requirements; false whenever one is set and there is no hero.
    bool HeroHasValidWeapon() const;
    bool RequiresValidWeapon() const;

    std::string eventId;
    ValueMethod valueMethod = ValueMethod::AccumulateValue;
    bool requiresShitlessHero = false;
    bool requiresHeroOnVehicle = false;
    engine::Ref<WeaponGroup> requiredWeapons;
    WeaponId specificWeaponId = WeaponId::None;
    HeroGamePlayState requiredGameplayState = HeroGamePlayState::None;
    World requiredWorldId = World::None;
    GameMode requiredGameMode = GameMode::None;

    // Shared by every event tracker; refreshed whenever it is missing.
    static engine::Ref<Hero> hero;

protected:
    void StartListening() override;
    void StopListening() override;

private:
    static Hero* SharedHero();
    void OnObjectiveEvent(const std::string& id, float eventValue);
};

}  // namespace zorvik
