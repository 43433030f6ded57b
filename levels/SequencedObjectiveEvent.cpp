/*
 * Raises the objective event named by eventId when the step starts, and ends the step in the same
 * call.
 */
#include "levels/SequencedObjectiveEvent.h"

#include "engine/reflect/Registration.h"
#include "missions/Objective.h"

namespace zorvik {

namespace {
const engine::ClassRegistration<SequencedObjectiveEvent> registration{
    "SequencedObjectiveEvent", [](auto& c) { c.Field("eventId", &SequencedObjectiveEvent::eventId); }};
}  // namespace

SequencedObjectiveEvent::SequencedObjectiveEvent() {
    onSequenceStart.Add(this, &SequencedObjectiveEvent::Trigger);
}

SequencedObjectiveEvent::SequencedObjectiveEvent(const SequencedObjectiveEvent& other)
    : LevelSequence(other), eventId(other.eventId) {
    // The copy needs a hook bound to itself, or its start would not run its own Trigger.
    onSequenceStart.Add(this, &SequencedObjectiveEvent::Trigger);
}

void SequencedObjectiveEvent::Trigger(LevelSequence* /*sequence*/) {
    Objective::TriggerObjectiveEvent(eventId, 1.0f);
    // Comes after the trigger, so the event is raised before anything that the step's end sets
    // off.
    EndSequence();
}

std::string SequencedObjectiveEvent::EditorLabel() const {
    return "SequencedObjectiveEvent - " + eventId;
}

}  // namespace zorvik
