#pragma once

#include <string>

#include "engine/events/Event.h"
#include "levels/LevelSequence.h"

namespace zorvik {

// Ends a level on the podium: the menus go, the game mode moves to its podium state, the
// podium's start is announced, and the step ends.
class SequencedStartPodium : public LevelSequence {
public:
    SequencedStartPodium();
    SequencedStartPodium(const SequencedStartPodium& other);

    void StartPodiumSequence(LevelSequence* sequence);
    std::string EditorLabel() const;

    static engine::Event<> onEndPodiumSequenceStarted;
};

}  // namespace zorvik
