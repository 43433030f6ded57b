#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace zorvik {

class Hero;
class ProxyLayerMask;

// Keeps the podium jeep on the ground found under the hero, at its own horizontal place.
class JeepPodium : public engine::Behaviour {
public:
    void Start() override;
    void Update() override;

    engine::Ref<ProxyLayerMask> groundLayers;
    engine::Ref<Hero> hero;
};

}  // namespace zorvik
