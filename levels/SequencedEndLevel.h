#pragma once

#include "levels/LevelSequence.h"

namespace zorvik {

// The root step that closes a level: the podium, then the level's completion.
class SequencedEndLevel : public LevelSequence {
public:
    SequencedEndLevel();
    SequencedEndLevel(const SequencedEndLevel& other);

private:
    void OnStart(LevelSequence* sequence);
};

}  // namespace zorvik
