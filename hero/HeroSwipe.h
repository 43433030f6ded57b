#pragma once

#include "engine/math/Vector3.h"

namespace zorvik {

class Hero;
class InputData;

// What one swipe gesture keeps between frames: its own static flags and its object's fields.
struct HeroSwipeState {
    bool& processing;
    bool& acted;
    engine::Vector3& downPosition;
    float& stationaryTimer;
};

// How one swipe is recognised and what it does.
struct HeroSwipeRule {
    engine::Vector3 direction;
    float thresholdInches = 0.0f;
    // Whether the sample may end the gesture with its action (beyond the touch lifting).
    bool (*endsOnMove)(const Hero& hero) = nullptr;
    bool (*act)(Hero& hero) = nullptr;
};

// Judges the first pointer sample of the frame: a short, straight, quick swipe along the rule's
// direction acts once per touch; a touch that stalls, turns or lasts too long is let go. Nothing is
// judged while the hero cannot act.
void JudgeSwipe(Hero& hero, bool canAct, HeroSwipeState state, const HeroSwipeRule& rule);

}  // namespace zorvik
