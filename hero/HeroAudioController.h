#pragma once

#include "engine/scene/Behaviour.h"
#include "hero/HeroAnimationStates.h"

namespace zorvik {

// The hero's voice and body sounds. For now the requests the hero makes, which play nothing, and the
// hurt line, which is counted.
class HeroAudioController : public engine::Behaviour {
public:
    void PlayAnimationStateSound(AnimationStateSound sound);
    void OnHurt() { ++hurtCount; }
    void OnLanded(float /*verticalVelocity*/) {}
    void OnScream() {}
    void OnEffort() {}
    void OnChickens() {}
    void OnSurprise() {}

    int hurtCount = 0;
};

}  // namespace zorvik
