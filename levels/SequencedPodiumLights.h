#pragma once

#include <string>

#include "engine/scene/Ref.h"
#include "levels/LevelSequence.h"

namespace zorvik {

// Lights the end-of-level podium with the backdrop's armoury lights and ends.
class SequencedPodiumLights : public LevelSequence {
public:
    SequencedPodiumLights();
    SequencedPodiumLights(const SequencedPodiumLights& other);

    void StartPodiumSequence(LevelSequence* sequence);
    std::string EditorLabel() const;
};

}  // namespace zorvik
