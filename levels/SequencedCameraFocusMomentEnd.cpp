/*
 * Stops the current camera focus moment on the start event and ends in the same handler. The call
 * is static and names no particular moment, so the step carries no reference to whichever step
 * began it.
 */
#include "levels/SequencedCameraFocusMomentEnd.h"

#include "engine/reflect/Registration.h"
#include "hero/CameraFocusMoment.h"

namespace zorvik {

namespace {
const engine::ClassRegistration<SequencedCameraFocusMomentEnd> registration{"SequencedCameraFocusMomentEnd"};
}  // namespace

SequencedCameraFocusMomentEnd::SequencedCameraFocusMomentEnd() {
    onSequenceStart.Add(this, &SequencedCameraFocusMomentEnd::EndFocusMoment);
}

SequencedCameraFocusMomentEnd::SequencedCameraFocusMomentEnd(const SequencedCameraFocusMomentEnd& other)
    : LevelSequence(other) {
    // Bound to the copy, which otherwise would not react to its own start.
    onSequenceStart.Add(this, &SequencedCameraFocusMomentEnd::EndFocusMoment);
}

void SequencedCameraFocusMomentEnd::EndFocusMoment(LevelSequence* /*sequence*/) {
    CameraFocusMoment::EndFocusMomentNow();
    EndSequence();
}

std::string SequencedCameraFocusMomentEnd::EditorLabel() const {
    return "SequencedCameraFocusMomentEnd";
}

}  // namespace zorvik
