/*
 * Closes the level on the start event: it first moves the game mode to the podium state, then
 * completes the level, and ends the step last, after both calls have returned.
 */
#include "levels/SequencedEndLevel.h"

#include "engine/reflect/Registration.h"
#include "levels/GameModeController.h"

namespace zorvik {

namespace {
const engine::ClassRegistration<SequencedEndLevel> registration{"SequencedEndLevel"};
}  // namespace

SequencedEndLevel::SequencedEndLevel() { onSequenceStart.Add(this, &SequencedEndLevel::OnStart); }

SequencedEndLevel::SequencedEndLevel(const SequencedEndLevel& other) : LevelSequence(other) {
    onSequenceStart.Add(this, &SequencedEndLevel::OnStart);
}

void SequencedEndLevel::OnStart(LevelSequence* /*sequence*/) {
    GameModeController::TransitionEndOfLevelPodiumState();
    GameModeController::CompleteLevel();
    EndSequence();
}

}  // namespace zorvik
