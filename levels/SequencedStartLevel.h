#pragma once

#include "levels/LevelSequence.h"

namespace zorvik {

// The root step that opens a mission: it switches the HUD on. While a scene load runs it does
// nothing and never ends.
class SequencedStartLevel : public LevelSequence {
public:
    SequencedStartLevel();
    SequencedStartLevel(const SequencedStartLevel& other);

private:
    void OnStart(LevelSequence* sequence);
};

}  // namespace zorvik
