#pragma once

#include "engine/scene/Behaviour.h"
#include "hero/HeroAnimationStates.h"

namespace zorvik {

// The hero's voice and body sounds. For now only the state-entry sound request, which plays nothing.
class HeroAudioController : public engine::Behaviour {
public:
    void PlayAnimationStateSound(AnimationStateSound sound);
};

}  // namespace zorvik
