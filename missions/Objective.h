#pragma once

#include <string>
#include <vector>

#include "core/startup/Scene.h"
#include "engine/events/Event.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "levels/GameMode.h"

namespace zorvik {

class LevelDefinition;
class ObjectiveCriteria;
class ObjectiveTrackerEvent;

enum class ObjectiveState { Disabled = 0, Active = 1, Complete = 2 };

enum class ProgressDisplayType { None = 0, ShowProgressRemaining = 1, ShowNothing = 2 };

// A mission goal on its own scene object, with one completion criterion and its trackers beside it.
// Its identity is the object's name. The object is active exactly while the objective is Active.
//
// The static side is the objective event bus: any part of the game raises an event id with a value,
// and every listener hears it before the call returns.
class Objective : public engine::Behaviour {
public:
    // Ignores an empty id; otherwise raises `onObjectEvent` synchronously, in subscription order.
    static void TriggerObjectiveEvent(const std::string& eventId, float value);

    // Once: builds the briefing key, finds the criterion and hands it this objective, and
    // deactivates the object while the game runs.
    void Initialise();
    void Activate();
    void Deactivate();
    void Complete();
    // Back to Disabled with no progress, without a state change: the object's active flag is kept.
    void Abort();
    void Restart();
    void OnProgressChanged();

    bool IsDisabled() const { return state == ObjectiveState::Disabled; }
    bool IsActive() const { return state == ObjectiveState::Active; }
    bool IsComplete() const { return state == ObjectiveState::Complete; }
    ObjectiveState State() const { return state; }
    // Stores a state with no events and no change of the active flag (used by a load).
    void SetStateDirect(ObjectiveState newState) { state = newState; }
    ObjectiveCriteria* GetObjectiveCriteria() const;
    const std::string& Id() const;

    std::string GetBriefingString() const;
    std::string GetProgressRemainingString() const;
    std::string GetBrifingAndProgressRemainingString() const;
    std::string GetBrifingAndProgressStringByDisplayType() const;

    bool IsObjectiveMission(const LevelDefinition* level);
    bool RequiresMode(GameMode mode);
    bool IsArmouryObjective();

    // Each carries the objective.
    engine::Event<Objective*> onProgressChanged;
    engine::Event<Objective*> onActivate;
    engine::Event<Objective*> onDeactivate;
    engine::Event<Objective*> onComplete;
    engine::Event<Objective*> onAbort;
    engine::Event<Objective*> onStateChanged;

    static engine::Event<const std::string&, float> onObjectEvent;

    int sortOrder = 0;
    float value = 0.0f;
    bool testMe = false;
    bool CompleteAndShown = false;
    std::string briefingString;
    std::string pluralString;
    std::string pluralFormat = "#,##0";
    ProgressDisplayType progressDisplayType = ProgressDisplayType::ShowProgressRemaining;
    std::vector<Scene> hintLevels;
    std::vector<Scene> noHintLevels;
    bool armouryGoalHint = false;

private:
    void ChangeState(ObjectiveState newState);
    ObjectiveTrackerEvent* Requirements();

    ObjectiveState state = ObjectiveState::Disabled;
    bool initialised = false;
    engine::Ref<ObjectiveCriteria> objectiveCriteria;
    engine::Ref<ObjectiveTrackerEvent> requirements;
    bool requirementsLookedUp = false;
};

}  // namespace zorvik
