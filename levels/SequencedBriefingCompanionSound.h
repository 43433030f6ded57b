#pragma once

#include <string>

#include "levels/Companion.h"
#include "levels/LevelSequence.h"

namespace zorvik {

// Plays one of the companion's sounds and ends, also with no companion chosen.
class SequencedBriefingCompanionSound : public LevelSequence {
public:
    SequencedBriefingCompanionSound();
    SequencedBriefingCompanionSound(const SequencedBriefingCompanionSound& other);

    void StartAnimation(LevelSequence* sequence);
    std::string EditorLabel() const;

    CompanionSounds sound = CompanionSounds::Talk;
};

}  // namespace zorvik
