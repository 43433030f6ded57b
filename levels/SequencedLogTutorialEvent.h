#pragma once

#include <string>

#include "levels/LevelSequence.h"
#include "missions/TutorialManager.h"

namespace zorvik {

// Logs a tutorial's start, step or completion and ends.
class SequencedLogTutorialEvent : public LevelSequence {
public:
    SequencedLogTutorialEvent();
    SequencedLogTutorialEvent(const SequencedLogTutorialEvent& other);

    void LogEvent(LevelSequence* sequence);
    std::string EditorLabel() const;

    TutorialIds tutorialId = TutorialIds::NONE;
    TutorialLogType logType = TutorialLogType::Start;
    int stepIndex = 0;
};

}  // namespace zorvik
