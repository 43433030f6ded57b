#pragma once

#include "engine/scene/Behaviour.h"

namespace zorvik {

// The hero's voice and foley. For now the hurt line, counted.
class HeroAudioController : public engine::Behaviour {
public:
    void OnHurt() { ++hurtCount; }

    int hurtCount = 0;
};

}  // namespace zorvik
