#include "hero/HeroArmourController.h"

#include "engine/io/Log.h"
#include "engine/reflect/Registration.h"
#include "hero/Hero.h"
#include "levels/GameModeController.h"
#include "missions/Objective.h"

namespace zorvik {

namespace {
const engine::ClassRegistration<HeroArmourController> registration{"HeroArmourController"};
}  // namespace

void HeroArmourController::Damage() {
    Hero* owner = hero ? hero.Get() : GetComponent<Hero>();
    if (!owner) {
        engine::Log::Warning("Trying to damage null hero?", GetGameObject());
        return;
    }
    if (Invincible() || !isAlive || owner->IsReviving) return;
    Objective::TriggerObjectiveEvent("HeroDamage", 1.0f);
    if (armourLevel > 0) {
        --armourLevel;
        return;
    }
    isAlive = false;
    GameModeController::GameOver();
}

void HeroArmourController::Revive() { isAlive = true; }

void HeroArmourController::ResetArmour() {
    armourLevel = maxArmourLevel;
    isAlive = true;
}

}  // namespace zorvik
