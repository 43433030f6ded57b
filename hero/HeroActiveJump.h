#pragma once

#include "engine/scene/Behaviour.h"

namespace zorvik {

// The swipe that makes the hero jump (up). For now only whether a touch is being judged.
class HeroActiveJump : public engine::Behaviour {
public:
    // A touch is being judged, or this touch already made the hero jump.
    static bool Processing() { return jumpped || inputDetectionProcessing; }

    static bool inputDetectionProcessing;
    static bool jumpped;
};

}  // namespace zorvik
