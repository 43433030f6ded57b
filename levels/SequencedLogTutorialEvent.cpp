/*
 * Reports one tutorial milestone as its step starts, then ends the step in the same call. Both
 * constructors hook LogEvent to onSequenceStart; LogEvent turns the id into a text flag and lets
 * logType choose the TutorialManager call. The registrations tie the same fields and enumerators
 * to text names.
 */
#include "levels/SequencedLogTutorialEvent.h"

#include "engine/io/Log.h"
#include "engine/reflect/EnumDB.h"
#include "engine/reflect/Registration.h"
#include "engine/scene/GameObject.h"

namespace zorvik {

namespace {
const engine::ClassRegistration<SequencedLogTutorialEvent> registration{
    "SequencedLogTutorialEvent", [](auto& c) {
        using S = SequencedLogTutorialEvent;
        c.Field("tutorialId", &S::tutorialId).Field("logType", &S::logType).Field("stepIndex", &S::stepIndex);
    }};
// These strings match what Name() returns for the same values, so an id added here needs a case
// there as well; without one, its flag would be empty.
const engine::EnumRegistration<TutorialIds> tutorialNames{
    "TutorialIds",
    {{"TUTORIAL_INTRO", TutorialIds::TUTORIAL_INTRO},
     {"TUTORIAL_SHOOTING", TutorialIds::TUTORIAL_SHOOTING},
     {"TUTORIAL_INTRO_JUMP", TutorialIds::TUTORIAL_INTRO_JUMP},
     {"NONE", TutorialIds::NONE}}};
const engine::EnumRegistration<TutorialLogType> logTypeNames{"TutorialLogType",
                                                             {{"Start", TutorialLogType::Start},
                                                              {"Step", TutorialLogType::Step},
                                                              {"Complete", TutorialLogType::Complete}}};

const char* Name(const TutorialIds id) {
    switch (id) {
        case TutorialIds::TUTORIAL_INTRO:
            return "TUTORIAL_INTRO";
        case TutorialIds::TUTORIAL_SHOOTING:
            return "TUTORIAL_SHOOTING";
        case TutorialIds::TUTORIAL_INTRO_JUMP:
            return "TUTORIAL_INTRO_JUMP";
        case TutorialIds::NONE:
            return "NONE";
    }
    // Reached only by a value that is none of the enumerators. It still returns a valid pointer,
    // because LogEvent and EditorLabel build strings from the result.
    return "";
}

const char* Name(const TutorialLogType type) {
    switch (type) {
        case TutorialLogType::Start:
            return "Start";
        case TutorialLogType::Step:
            return "Step";
        case TutorialLogType::Complete:
            return "Complete";
    }
    return "";
}
}  // namespace

SequencedLogTutorialEvent::SequencedLogTutorialEvent() {
    onSequenceStart.Add(this, &SequencedLogTutorialEvent::LogEvent);
}

SequencedLogTutorialEvent::SequencedLogTutorialEvent(const SequencedLogTutorialEvent& other)
    : LevelSequence(other), tutorialId(other.tutorialId), logType(other.logType), stepIndex(other.stepIndex) {
    // The hook is bound to this object, so the copy adds its own and logs with its own fields.
    onSequenceStart.Add(this, &SequencedLogTutorialEvent::LogEvent);
}

void SequencedLogTutorialEvent::LogEvent(LevelSequence* /*sequence*/) {
    // NONE is the field's default: a step nobody configured logs an error and reports nothing.
    if (tutorialId == TutorialIds::NONE) {
        engine::Log::Error("No tutorialId set", GetGameObject());
    } else {
        const std::string flag = Name(tutorialId);
        switch (logType) {
            case TutorialLogType::Start:
                TutorialManager::MarkTutorialStart(flag);
                break;
            case TutorialLogType::Step:
                // Only this call uses stepIndex. TUTORIAL_SHOOTING with Step and 2 gives
                // MarkTutorialStep("TUTORIAL_SHOOTING", 2).
                TutorialManager::MarkTutorialStep(flag, stepIndex);
                break;
            case TutorialLogType::Complete:
                TutorialManager::MarkTutorialComplete(flag);
                break;
        }
    }
    // Shared by both branches, so a missing id does not hold up the sequence.
    EndSequence();
}

std::string SequencedLogTutorialEvent::EditorLabel() const {
    return std::string("SequencedLogTutorialEvent - ") + Name(tutorialId) + " " + Name(logType) + " " +
           std::to_string(stepIndex);
}

}  // namespace zorvik
