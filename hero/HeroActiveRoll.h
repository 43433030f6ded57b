#pragma once

#include "engine/scene/Behaviour.h"

namespace zorvik {

// The swipe that makes the hero roll (down). For now only whether a touch is being judged.
class HeroActiveRoll : public engine::Behaviour {
public:
    // A touch is being judged, or this touch already made the hero roll.
    static bool Processing() { return rolled || inputDetectionProcessing; }

    static bool inputDetectionProcessing;
    static bool rolled;
};

}  // namespace zorvik
