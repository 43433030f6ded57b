/*
 * Moves one objective through Disabled, Active and Complete and builds its player texts. Activate,
 * Deactivate and Complete each accept just one starting state and go through ChangeState, which
 * also switches the game object; Abort sets the state itself. The criterion on the same object
 * supplies target and progress, and the optional tracker component helps decide which level, mode
 * and weapon suit the objective. Gameplay events enter through the static TriggerObjectiveEvent,
 * which passes them on to the listeners of onObjectEvent.
 */
#include "missions/Objective.h"

#include <algorithm>

#include "engine/core/Statics.h"
#include "engine/io/Application.h"
#include "engine/io/Format.h"
#include "engine/io/Log.h"
#include "engine/reflect/Registration.h"
#include "engine/scene/GameObject.h"
#include "levels/LevelDefinition.h"
#include "missions/ObjectiveCriteria.h"
#include "missions/ObjectiveTrackerEvent.h"
#include "ui/localisation/LocalisationManager.h"

namespace zorvik {

engine::Event<const std::string&, float> Objective::onObjectEvent;

namespace {
const engine::ClassRegistration<Objective> registration{"Objective"};
const engine::Statics::Registration reset{"Objective", [] { Objective::onObjectEvent.Clear(); }};
}  // namespace

void Objective::TriggerObjectiveEvent(const std::string& eventId, float value) {
    if (eventId.empty()) return;
    onObjectEvent.Raise(eventId, value);
}

ObjectiveCriteria* Objective::GetObjectiveCriteria() const { return objectiveCriteria.Get(); }

// The object's name is the identity: it is what the manager saves and part of the briefing's text
// key, so renaming the object cuts it off from existing saves.
const std::string& Objective::Id() const { return GetGameObject()->GetName(); }

void Objective::Initialise() {
    if (initialised) return;
    briefingString = "ID_OBJECTIVE_" + Id();
    CompleteAndShown = false;
    objectiveCriteria = GetComponent<ObjectiveCriteria>();
    if (ObjectiveCriteria* criteria = objectiveCriteria.Get())
        criteria->Initialise(this);
    else
        engine::Log::Error("Objective " + Id() + " has no criterion.", GetGameObject());
    if (engine::Application::IsPlaying()) GetGameObject()->SetActive(false);
    initialised = true;
}

// The object is switched before the state is stored, so components waking up on it still see the
// old state; they learn the new one from onStateChanged.
void Objective::ChangeState(ObjectiveState newState) {
    // Has to come first: in play the first Initialise switches the object off, which would undo
    // the SetActive(true) below.
    Initialise();
    GetGameObject()->SetActive(newState == ObjectiveState::Active);
    state = newState;
    onStateChanged.Raise(this);
}

void Objective::Activate() {
    if (state != ObjectiveState::Disabled) return;
    // Without a criterion nothing could ever complete it.
    Initialise();
    if (!objectiveCriteria) {
        engine::Log::Error("Objective " + Id() + " has no criterion and is not activated.", GetGameObject());
        return;
    }
    // value is left alone, so progress restored from a save counts on.
    ChangeState(ObjectiveState::Active);
    onActivate.Raise(this);
}

void Objective::Deactivate() {
    if (state != ObjectiveState::Active) return;
    ChangeState(ObjectiveState::Disabled);
    onDeactivate.Raise(this);
}

void Objective::Complete() {
    if (state != ObjectiveState::Active) return;
    // Cleared before the events, so listeners see a completion that hasn't been shown yet.
    CompleteAndShown = false;
    ChangeState(ObjectiveState::Complete);
    onComplete.Raise(this);
}

// Works from any state, Complete included, and announces itself through onAbort alone;
// onStateChanged stays silent.
void Objective::Abort() {
    value = 0.0f;
    state = ObjectiveState::Disabled;
    onAbort.Raise(this);
}

// Clears progress but keeps the state, unlike Abort.
void Objective::Restart() {
    value = 0.0f;
    OnProgressChanged();
}

void Objective::OnProgressChanged() { onProgressChanged.Raise(this); }

std::string Objective::GetBriefingString() const {
    const ObjectiveCriteria* criteria = objectiveCriteria.Get();
    const float target = criteria ? criteria->GetObjectiveTarget() : 0.0f;
    const std::string plural = LocalisationManager::GetPluralString(target, pluralString, true, pluralFormat, " ");
    return LocalisationManager::InsertValueString(LocalisationManager::GetLocalisedString(briefingString), {plural});
}

std::string Objective::GetProgressRemainingString() const {
    if (IsComplete()) return LocalisationManager::GetLocalisedString("ID_OBJECTIVE_PROGRESS_COMPLETE");
    const ObjectiveCriteria* criteria = objectiveCriteria.Get();
    const float remaining = criteria ? criteria->GetProgressRemaining() : 0.0f;
    return LocalisationManager::InsertValueString(LocalisationManager::GetLocalisedString("ID_OBJECTIVE_PROGRESS_REMAINING"),
                                                  {engine::Format::Number(remaining, pluralFormat)});
}

std::string Objective::GetBrifingAndProgressRemainingString() const {
    const ObjectiveCriteria* criteria = objectiveCriteria.Get();
    // An objective without progress shows just its briefing, as does a complete one; with progress
    // 3 of 10 the remaining part is added.
    if (criteria && criteria->GetProgress() > 0.0f && !IsComplete())
        return GetBriefingString() + " <nobr>" + GetProgressRemainingString() + "</nobr>";
    return GetBriefingString();
}

std::string Objective::GetBrifingAndProgressStringByDisplayType() const {
    if (progressDisplayType == ProgressDisplayType::ShowProgressRemaining) return GetBrifingAndProgressRemainingString();
    return GetBriefingString();
}

ObjectiveTrackerEvent* Objective::Requirements() {
    // The tracker is optional, so null is a valid result; the separate flag keeps such objectives
    // from searching again on each call.
    if (!requirementsLookedUp) {
        requirements = GetComponent<ObjectiveTrackerEvent>();
        requirementsLookedUp = true;
    }
    return requirements.Get();
}

// Passes a level through four tests in turn: the required world, the allow list hintLevels if it
// has entries, the exclusions in noHintLevels, and the weapon. A level listed in both is refused.
// Without a level the world is None and the scene -1, so a tracker that asks for a world refuses.
bool Objective::IsObjectiveMission(const LevelDefinition* level) {
    ObjectiveTrackerEvent* tracker = Requirements();
    const World world = level ? level->world : World::None;
    if (tracker && tracker->requiredWorldId != World::None && tracker->requiredWorldId != world) return false;
    const Scene scene = static_cast<Scene>(level ? level->sceneIndex : -1);
    auto holds = [scene](const std::vector<Scene>& list) { return std::find(list.begin(), list.end(), scene) != list.end(); };
    if (!hintLevels.empty() && !holds(hintLevels)) return false;
    if (holds(noHintLevels)) return false;
    return !tracker || tracker->HeroHasValidWeapon();
}

bool Objective::RequiresMode(GameMode mode) {
    const ObjectiveTrackerEvent* tracker = Requirements();
    return tracker && tracker->requiredGameMode == mode;
}

// A required weapon decides alone: true while the hero has no valid one, false once there is one.
// armouryGoalHint counts only when no weapon is required.
bool Objective::IsArmouryObjective() {
    const ObjectiveTrackerEvent* tracker = Requirements();
    if (tracker && tracker->RequiresValidWeapon()) return !tracker->HeroHasValidWeapon();
    return armouryGoalHint;
}

}  // namespace zorvik
