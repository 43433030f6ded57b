// One raise of the objective event bus heard by the three active missions, each with two trackers
// on the bus (a counting one and a restart one), while 60 more objectives lie dormant. The raise
// counts on all three, so every one also runs its criterion check and the manager's progress handler.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/core/Statics.h"
#include "engine/io/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "missions/MissionObjectivesManager.h"
#include "missions/Objective.h"
#include "missions/ObjectiveCriteria.h"
#include "missions/ObjectiveRestartOnEvent.h"
#include "missions/ObjectiveTrackerEvent.h"

namespace {

constexpr int kObjectives = 63;

void ObjectiveEventRaise(benchmark::State& state) {
    engine::Statics::ResetAll();
    engine::Log::SetEchoLevel(3);
    engine::GameObject* root = engine::GameObject::Create("MissionObjectivesManager");
    for (int i = 0; i < kObjectives; ++i) {
        engine::GameObject* go = engine::GameObject::Create("Objective" + std::to_string(i));
        go->GetTransform()->SetParent(root->GetTransform(), false);
        auto* objective = go->AddComponent<zorvik::Objective>();
        go->AddComponent<zorvik::GreaterThanOrEqualToValue>()->target = 1e30f;  // never completes
        objective->Initialise();  // the trackers below wake when their objective activates
        auto* tracker = go->AddComponent<zorvik::ObjectiveTrackerEvent>();
        tracker->eventId = "Kill";
        tracker->valueMethod = zorvik::ObjectiveTrackerEvent::ValueMethod::EventCount;
        go->AddComponent<zorvik::ObjectiveRestartOnEvent>()->restartEvent = "HeroDamage";
    }
    root->AddComponent<zorvik::MissionObjectivesManager>();
    zorvik::MissionObjectivesManager::SelectNewObjectives();
    int goalChanges = 0;
    zorvik::MissionObjectivesManager::onGoalChanged.Add(nullptr, [&goalChanges] { ++goalChanges; });
    const std::string id = "Kill";
    for (auto _ : state) {
        zorvik::Objective::TriggerObjectiveEvent(id, 1.0f);
        benchmark::ClobberMemory();
    }
    benchmark::DoNotOptimize(goalChanges);
    state.counters["listeners"] = static_cast<double>(zorvik::Objective::onObjectEvent.Count());
    state.counters["active"] = static_cast<double>(zorvik::MissionObjectivesManager::GetCurrentObjectives().size());
    state.SetLabel("6 bus listeners, 3 progress changes per raise");
    engine::Statics::ResetAll();
}
BENCHMARK(ObjectiveEventRaise)->Unit(benchmark::kNanosecond);

}  // namespace

BENCHMARK_MAIN();
