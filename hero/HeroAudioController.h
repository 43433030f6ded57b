#pragma once

#include "engine/scene/Behaviour.h"
#include "hero/HeroAnimationStates.h"

namespace zorvik {

// The hero's voice and body sounds. For now only the requests the hero makes; they play nothing.
class HeroAudioController : public engine::Behaviour {
public:
    void PlayAnimationStateSound(AnimationStateSound sound);
    void OnLanded(float /*verticalVelocity*/) {}
    void OnScream() {}
    void OnEffort() {}
    void OnChickens() {}
    void OnSurprise() {}
};

}  // namespace zorvik
