#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace zorvik {

class HeroAudio;

// On a trigger volume or collider of the level: the environment sounds (footsteps, landings) that
// apply while the hero is there.
class ProxyHeroAudio : public engine::Behaviour {
public:
    engine::Ref<HeroAudio> heroAudio;
};

}  // namespace zorvik
