#pragma once

#include <string>

#include "engine/scene/Ref.h"
#include "levels/LevelSequence.h"

namespace zorvik {

// Raises an objective event with the value 1 and ends.
class SequencedObjectiveEvent : public LevelSequence {
public:
    SequencedObjectiveEvent();
    SequencedObjectiveEvent(const SequencedObjectiveEvent& other);

    void Trigger(LevelSequence* sequence);
    std::string EditorLabel() const;

    std::string eventId;
};

}  // namespace zorvik
