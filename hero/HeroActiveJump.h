#pragma once

#include "engine/math/Vector3.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace zorvik {

class Hero;

// A short, straight, quick swipe up on the first pointer sample makes the hero jump.
class HeroActiveJump : public engine::Behaviour {
public:
    // A touch is being judged, or this touch already made the hero jump.
    static bool Processing() { return jumpped || inputDetectionProcessing; }

    void Awake() override;
    void Update() override;

    float jumpThreshold = 0.15f;  // inches
    engine::Vector3 jumpDirection{0.0f, 1.0f, 0.0f};
    engine::Ref<zorvik::Hero> hero;
    engine::Vector3 downPosition;
    float stationaryTimer = 0.0f;

    static bool inputDetectionProcessing;
    static bool jumpped;
};

}  // namespace zorvik
