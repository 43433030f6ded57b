#pragma once

#include "engine/events/Event.h"
#include "levels/LevelSequence.h"

namespace zorvik {

// The sequence step that ends a level on the podium. For now its static event, raised when such a
// step starts.
class SequencedStartPodium : public LevelSequence {
public:
    static engine::Event<> onEndPodiumSequenceStarted;
};

}  // namespace zorvik
