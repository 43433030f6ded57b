/*
 * Turns the start and the completion of a level into objective events. At the start it reports the
 * equipped weapon and the kind of level; at completion it compares the level's stat counters with
 * their totals and reports each goal met. The checks are independent, so one level can raise
 * several events.
 */
#include "missions/LevelObjectivesHelper.h"

#include "core/save/StatCounter.h"
#include "core/save/StatID.h"
#include "core/startup/Scene.h"
#include "engine/reflect/Registration.h"
#include "engine/scene/GameObject.h"
#include "items/LoadoutManager.h"
#include "levels/LevelController.h"
#include "levels/LevelDefinition.h"
#include "missions/Objective.h"

namespace zorvik {

namespace {
const engine::ClassRegistration<LevelObjectivesHelper> registration{"LevelObjectivesHelper"};

int Stat(StatID id) { return StatCounter::GetStatCounter(id)->IntValue(); }

// No current level counts as no mission, so a check that follows this one can use the pointer.
bool IsMission(const LevelDefinition* level) { return level && level->levelType == LevelType::Mission; }
}  // namespace

void LevelObjectivesHelper::Awake() {
    LevelController::onLevelStart.Add(this, &LevelObjectivesHelper::OnLevelStart);
    LevelController::onLevelComplete.Add(this, &LevelObjectivesHelper::OnLevelComplete);
}

void LevelObjectivesHelper::OnLevelStart() {
    if (const WeaponItem* weapon = LoadoutManager::EquippedWeapon()) {
        // Passes the weapon's level as the value, where the other events pass 1. A weapon at its
        // highest level raises both this event and the next.
        Objective::TriggerObjectiveEvent("UseWeaponLevel", static_cast<float>(weapon->ItemLevel()));
        if (weapon->IsMaxLevel()) Objective::TriggerObjectiveEvent("UseWeaponLevelMax", 1.0f);
    }
    const LevelDefinition* level = LevelController::CurrentLevel();
    if (IsMission(level)) Objective::TriggerObjectiveEvent("MissionStart", 1.0f);
    // Compares positions in the Scene list, so this mission scene and those after it count;
    // reordering the list changes which missions qualify.
    if (IsMission(level) && level->sceneIndex >= static_cast<int>(Scene::Rocketbase08))
        Objective::TriggerObjectiveEvent("Astronaut", 1.0f);
}

void LevelObjectivesHelper::OnLevelComplete() {
    const int henchmen = Stat(StatID::LevelHenchman);
    // The total must be above zero, or a level without henchmen would pass as 0 of 0. With 5
    // henchmen, 5 kills raise the event and 4 do not.
    if (henchmen > 0 && Stat(StatID::LevelHenchmanKills) >= henchmen) Objective::TriggerObjectiveEvent("KilledAllHenchmen", 1.0f);
    const int hats = Stat(StatID::LevelHats);
    if (hats > 0 && Stat(StatID::LevelHatsHit) >= hats) Objective::TriggerObjectiveEvent("RemovedAllHats", 1.0f);
    const int hostages = Stat(StatID::LevelHostages);
    // Rescues and kills are each measured against the same total: of 3 hostages, 2 rescued and 1
    // killed raise neither event.
    if (hostages > 0 && Stat(StatID::LevelRescuedHostages) >= hostages) Objective::TriggerObjectiveEvent("RescueAllHostages", 1.0f);
    if (hostages > 0 && Stat(StatID::LevelHostageKills) >= hostages) Objective::TriggerObjectiveEvent("KilledAllHostages", 1.0f);
    // Zero is the goal itself here, so no total is checked, and the level type does not matter.
    if (Stat(StatID::LevelHeroDamage) == 0) Objective::TriggerObjectiveEvent("FinishedUnharmed", 1.0f);
    // Only a level that had bonus henchmen can have them all killed.
    const int bonus = Stat(StatID::LevelBonusHenchmen);
    if (bonus > 0 && Stat(StatID::LevelBonusHenchmenKilled) >= bonus) Objective::TriggerObjectiveEvent("KillAllBonusHenchmen", 1.0f);
    const LevelDefinition* level = LevelController::CurrentLevel();
    if (IsMission(level)) Objective::TriggerObjectiveEvent("MissionComplete", 1.0f);
    if (level && level->levelType == LevelType::Briefing) Objective::TriggerObjectiveEvent("BriefingComplete", 1.0f);
    if (level && level->sceneIndex == static_cast<int>(Scene::MoonBriefing01)) Objective::TriggerObjectiveEvent("CrashVehicle", 1.0f);
}

}  // namespace zorvik
