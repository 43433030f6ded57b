#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace zorvik {

class Pickup;

// The reward of an armour pickup: the hero's lowest missing armour layer.
class ArmourPickup : public engine::Behaviour {
public:
    void OnPickedUp();

    void Awake() override;
    void OnDestroy() override;

    engine::Ref<Pickup> pickup;
};

}  // namespace zorvik
