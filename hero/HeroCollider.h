#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace zorvik {

class Hero;
class Shootable;

// On the hero's hit colliders: the hero they belong to and the collider's own hit receiver.
class HeroCollider : public engine::Behaviour {
public:
    void Awake() override;

    engine::Ref<zorvik::Hero> Hero;
    engine::Ref<zorvik::Shootable> Shootable;
};

}  // namespace zorvik
