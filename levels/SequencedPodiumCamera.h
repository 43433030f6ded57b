#pragma once

#include <string>

#include "levels/LevelSequence.h"

namespace zorvik {

// Starts the hero camera's podium sequence and ends; the backdrop ends the sequence a second later.
class SequencedPodiumCamera : public LevelSequence {
public:
    SequencedPodiumCamera();
    SequencedPodiumCamera(const SequencedPodiumCamera& other);

    void StartPodiumSequence(LevelSequence* sequence);
    void EndPodiumSequence();
    std::string EditorLabel() const;
};

}  // namespace zorvik
