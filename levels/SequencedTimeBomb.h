#pragma once

#include <string>

#include "levels/LevelSequence.h"

namespace zorvik {

// Runs the HUD's bomb countdown while the step runs; its end tallies the bomb and ends the parent.
class SequencedTimeBomb : public LevelSequence {
public:
    SequencedTimeBomb();
    SequencedTimeBomb(const SequencedTimeBomb& other);

    void StartSound(LevelSequence* sequence);
    void OnEndSequence(LevelSequence* sequence);
    std::string EditorLabel() const;

    // For the label only: the countdown's length is the timer's own.
    float timeBombDuration = 60.0f;

private:
    void Subscribe();
};

}  // namespace zorvik
