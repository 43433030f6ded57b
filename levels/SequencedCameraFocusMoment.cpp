/*
 * Starts a camera focus moment and settles when the step itself ends. StartFocusMoment chooses
 * between three endings: tied to the parent, immediate, or after the duration through a delayed
 * FinishMoment. Only the parent-tied mode subscribes EndMoment, which also stops the moment
 * itself; the other two leave it to run.
 */
#include "levels/SequencedCameraFocusMoment.h"

#include "enemies/Enemy.h"
#include "engine/reflect/EnumDB.h"
#include "engine/reflect/Registration.h"
#include "levels/SequencedEnemy.h"

namespace zorvik {

namespace {
const engine::ClassRegistration<SequencedCameraFocusMoment> registration{
    "SequencedCameraFocusMoment", [](auto& c) {
        using S = SequencedCameraFocusMoment;
        using P = CameraFocusMomentParameters;
        // First hop of a two-part path: each nested entry pairs this pointer with a member of the
        // parameters struct, so a dotted name reaches a field inside it.
        constexpr auto moment = &S::parameters;
        // Registered under the same name that StartFocusMoment hands to Invoke; the two strings
        // have to stay equal.
        c.Method("FinishMoment", &S::FinishMoment)
            .Field("parameters.duration", moment, &P::duration)
            .Field("parameters.blendSpeed", moment, &P::blendSpeed)
            .Field("parameters.distanceFromSubject", moment, &P::distanceFromSubject)
            .Field("parameters.realTime", moment, &P::realTime)
            .Field("parameters.subjects", moment, &P::subjects)
            .Field("parameters.enemySubjects", moment, &P::enemySubjects)
            .Field("parameters.heroSubject", moment, &P::heroSubject)
            .Field("parameters.restrictY", moment, &P::restrictY)
            .Field("parameters.focusMethod", moment, &P::focusMethod)
            .Field("parameters.alterInfluence", moment, &P::alterInfluence)
            .Field("parameters.influenceScalar", moment, &P::influenceScalar)
            .Field("parameters.dampCamera", moment, &P::dampCamera)
            .Field("endImmediately", &S::endImmediately)
            .Field("finishOnParentSequenceEnd", &S::finishOnParentSequenceEnd);
    }};
const engine::EnumRegistration<CameraFocusMomentParameters::FocusMethod> focusMethodNames{
    "CameraFocusMomentParameters.FocusMethod",
    {{"Pan", CameraFocusMomentParameters::FocusMethod::Pan},
     {"Rotate", CameraFocusMomentParameters::FocusMethod::Rotate}}};
}  // namespace

SequencedCameraFocusMoment::SequencedCameraFocusMoment() {
    onSequenceStart.Add(this, &SequencedCameraFocusMoment::StartFocusMoment);
}

SequencedCameraFocusMoment::SequencedCameraFocusMoment(const SequencedCameraFocusMoment& other)
    : LevelSequence(other),
      parameters(other.parameters),
      endImmediately(other.endImmediately),
      finishOnParentSequenceEnd(other.finishOnParentSequenceEnd) {
    onSequenceStart.Add(this, &SequencedCameraFocusMoment::StartFocusMoment);
}

void SequencedCameraFocusMoment::StartFocusMoment(LevelSequence* /*sequence*/) {
    // Clears a FinishMoment still pending from an earlier start. With a duration of 5 and a
    // restart after 3 seconds, the old call would end the new run 2 seconds in.
    CancelInvoke();
    CameraFocusMoment::StartFocusMomentStatic(parameters);
    // Tested first, so it wins when endImmediately is set as well. Without a parent the step still
    // ends, but nothing here cuts the moment short.
    if (finishOnParentSequenceEnd) {
        EndSequence();
        // Heard from the parent's next end on; one subscription however often the step starts.
        if (LevelSequence* parent = ParentSequence()) {
            parent->onSequenceEnd.Remove(this, &SequencedCameraFocusMoment::EndMoment);
            parent->onSequenceEnd.Add(this, &SequencedCameraFocusMoment::EndMoment);
        }
        return;
    }
    if (endImmediately) {
        EndSequence();
        return;
    }
    Invoke("FinishMoment", parameters.duration);
}

// Runs on the parent's end, usually after this step has already ended, so its main effect is
// stopping the camera moment.
void SequencedCameraFocusMoment::EndMoment(LevelSequence* /*sequence*/) {
    CameraFocusMoment::EndFocusMomentNow();
    EndSequence();
}

// Ends the step and leaves the camera moment alone, unlike EndMoment.
void SequencedCameraFocusMoment::FinishMoment() {
    EndSequence();
}

std::string SequencedCameraFocusMoment::EditorLabel() const {
    return "SequencedCameraFocusMoment";
}

}  // namespace zorvik
