#pragma once

#include "engine/math/Vector3.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace zorvik {

class Hero;

// A short, straight, quick swipe down on the first pointer sample makes the hero roll.
class HeroActiveRoll : public engine::Behaviour {
public:
    // A touch is being judged, or this touch already made the hero roll.
    static bool Processing() { return rolled || inputDetectionProcessing; }

    void Awake() override;
    void Update() override;

    float rollThreshold = 0.2f;  // inches
    engine::Vector3 rollDirection{0.0f, -1.0f, 0.0f};
    engine::Ref<zorvik::Hero> hero;
    engine::Vector3 downPosition;
    float stationaryTimer = 0.0f;

    static bool inputDetectionProcessing;
    static bool rolled;
};

}  // namespace zorvik
