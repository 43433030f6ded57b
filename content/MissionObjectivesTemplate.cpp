// The missions manager of the initialisation scene with the authored objectives as its children.
// The order here is the order in which missions are first offered; each objective carries one
// criterion and its trackers, and its briefing text is "ID_OBJECTIVE_" followed by its name.
#include <utility>
#include <vector>

#include "combat/WeaponId.h"
#include "core/save/StatID.h"
#include "core/startup/Scene.h"
#include "engine/core/Statics.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Templates.h"
#include "engine/scene/Transform.h"
#include "hero/HeroGamePlayState.h"
#include "levels/World.h"
#include "missions/LevelObjectivesHelper.h"
#include "missions/MissionObjectivesManager.h"
#include "missions/Objective.h"
#include "missions/ObjectiveCriteria.h"
#include "missions/ObjectiveRestartOnEvent.h"
#include "missions/ObjectiveRestartOnLevelStart.h"
#include "missions/ObjectiveStatChangeTracker.h"
#include "missions/ObjectiveStatTotalTracker.h"
#include "missions/ObjectiveTrackerEvent.h"

namespace {

using zorvik::ObjectiveTrackerEvent;
using ValueMethod = zorvik::ObjectiveTrackerEvent::ValueMethod;

// Returns the new object, not its Objective, so that the caller can hang a tracker on it. Nothing
// here counts progress: an objective without a tracker added by the caller has a target and no
// source of values. The name doubles as the briefing key, so renaming "KillEnemies" also calls for
// a new text in place of "ID_OBJECTIVE_KillEnemies".
engine::GameObject* AddObjective(engine::GameObject& root, const char* name, float target, const char* pluralId) {
    engine::GameObject* go = engine::GameObject::Create(name);
    go->GetTransform()->SetParent(root.GetTransform(), false);
    auto* objective = go->AddComponent<zorvik::Objective>();
    objective->pluralString = pluralId;
    go->AddComponent<zorvik::GreaterThanOrEqualToValue>()->target = target;
    return go;
}

// Hands the tracker back so that a caller can narrow it in the same statement, by world, weapon or
// gameplay state. Filters the caller leaves alone keep the component's defaults.
ObjectiveTrackerEvent* AddEventTracker(engine::GameObject* go, const char* eventId, ValueMethod method) {
    auto* tracker = go->AddComponent<ObjectiveTrackerEvent>();
    tracker->eventId = eventId;
    tracker->valueMethod = method;
    return tracker;
}

// Children are parented in the order of these calls, so a new objective inserted in the middle
// shifts the place of those after it.
void BuildObjectives(engine::GameObject& root) {
    root.AddComponent<zorvik::LevelObjectivesHelper>();

    // Four objectives listen to "Kill". This one takes it unfiltered; the others add a world, a
    // weapon or a restart.
    AddEventTracker(AddObjective(root, "KillEnemies", 25, "PLURAL_OBJECTIVE_ENEMY"), "Kill", ValueMethod::EventCount);

    AddEventTracker(AddObjective(root, "Headshots", 10, "PLURAL_OBJECTIVE_HEADSHOT"), "Headshot", ValueMethod::EventCount);

    engine::GameObject* missions = AddObjective(root, "CompleteMissions", 3, "PLURAL_OBJECTIVE_MISSION");
    AddEventTracker(missions, "MissionComplete", ValueMethod::EventCount);
    // AddObjective has already put the Objective on this object, so the lookup finds it.
    missions->GetComponent<zorvik::Objective>()->noHintLevels = {zorvik::Scene::Beach01};

    engine::GameObject* coins = AddObjective(root, "EarnCoins", 250, "PLURAL_OBJECTIVE_COIN");
    // Coins come from a statistic rather than an event, so no event tracker is added here.
    coins->AddComponent<zorvik::ObjectiveStatChangeTracker>()->statToTrack = zorvik::StatID::ModeRunCoins;

    engine::GameObject* run = AddObjective(root, "RunDistance", 500, "PLURAL_OBJECTIVE_METRE");
    // Adds up the values the events carry instead of counting events, so the target of 500 is a
    // distance and not a number of reports.
    AddEventTracker(run, "HeroRunDistance", ValueMethod::AccumulateValue)->requiredGameplayState =
        zorvik::HeroGamePlayState::RunNGun;
    run->AddComponent<zorvik::ObjectiveRestartOnLevelStart>();

    engine::GameObject* jungle = AddObjective(root, "JungleKills", 15, "PLURAL_OBJECTIVE_ENEMY");
    AddEventTracker(jungle, "Kill", ValueMethod::EventCount)->requiredWorldId = zorvik::World::Jungle;
    // The hint list and the world filter above are separate settings: a further jungle level has
    // to be added here by hand to be hinted.
    jungle->GetComponent<zorvik::Objective>()->hintLevels = {
        zorvik::Scene::Jungle01, zorvik::Scene::Jungle02, zorvik::Scene::Jungle03, zorvik::Scene::Jungle04,
        zorvik::Scene::Jungle05, zorvik::Scene::Jungle06, zorvik::Scene::Jungle07, zorvik::Scene::Jungle08,
        zorvik::Scene::Jungle09};

    engine::GameObject* unharmed = AddObjective(root, "KillsUnharmed", 10, "PLURAL_OBJECTIVE_ENEMY");
    AddEventTracker(unharmed, "Kill", ValueMethod::EventCount);
    // The restart is a component of its own; the tracker beside it is set up just as for
    // KillEnemies.
    unharmed->AddComponent<zorvik::ObjectiveRestartOnEvent>()->restartEvent = "HeroDamage";

    engine::GameObject* shotgun = AddObjective(root, "ShotgunKills", 20, "PLURAL_OBJECTIVE_ENEMY");
    AddEventTracker(shotgun, "Kill", ValueMethod::EventCount)->specificWeaponId = zorvik::WeaponId::Shotgun;

    engine::GameObject* unique = AddObjective(root, "UniqueMissions", 5, "PLURAL_OBJECTIVE_MISSION");
    unique->AddComponent<zorvik::ObjectiveStatTotalTracker>()->statToTrack = zorvik::StatID::UniqueMissionsCompleted;

    AddEventTracker(AddObjective(root, "ThrowGrenades", 15, "PLURAL_OBJECTIVE_GRENADE"), "HeroThrowGrenade",
                    ValueMethod::EventCount);

    engine::GameObject* chopper = AddObjective(root, "LeapOntoChopper", 1, "PLURAL_OBJECTIVE_TIME");
    AddEventTracker(chopper, "LeapOntoChopper", ValueMethod::EventCount);
    // With a target of 1 there is no partial progress to show.
    chopper->GetComponent<zorvik::Objective>()->progressDisplayType = zorvik::ProgressDisplayType::ShowNothing;
}

// Registered at the first reset, once every static table of the game exists; the template table
// keeps what is registered then across later resets.
const engine::Statics::Registration content{"Content.MissionObjectivesTemplate", [] {
    // The flag outlives a reset, so later runs of this function return before registering the
    // template again.
    static bool done = false;
    if (done) return;
    done = true;
    engine::Templates::Register("MissionObjectivesManager", [](engine::GameObject& root) {
        root.AddComponent<zorvik::MissionObjectivesManager>();
        BuildObjectives(root);
    });
}, -100};

}  // namespace
