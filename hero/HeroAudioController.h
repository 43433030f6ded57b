#pragma once

#include "engine/scene/Behaviour.h"
#include "hero/HeroAnimationStates.h"

namespace zorvik {

// The hero's voice and body sounds. For now only the state-entry sound request, which plays nothing,
// and the hurt line, which is counted.
class HeroAudioController : public engine::Behaviour {
public:
    void PlayAnimationStateSound(AnimationStateSound sound);
    void OnHurt() { ++hurtCount; }

    int hurtCount = 0;
};

}  // namespace zorvik
