/*
 * Level step that finishes as soon as it starts: the constructors hook OnStart to the start event,
 * and OnStart only calls EndSequence.
 */
#include "screens/ActionButtonSequence.h"

#include "engine/reflect/Registration.h"

namespace zorvik {

namespace {
const engine::ClassRegistration<ActionButtonSequence> registration{"ActionButtonSequence"};
}  // namespace

ActionButtonSequence::ActionButtonSequence() { onSequenceStart.Add(this, &ActionButtonSequence::OnStart); }

// The handler is bound to one object, so the copy hooks its own.
ActionButtonSequence::ActionButtonSequence(const ActionButtonSequence& other) : LevelSequence(other) {
    onSequenceStart.Add(this, &ActionButtonSequence::OnStart);
}

void ActionButtonSequence::OnStart(LevelSequence* /*sequence*/) { EndSequence(); }

}  // namespace zorvik
