#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace zorvik {

class Coin;
class Pickup;

// The reward of a coin pickup: a burst of coins into the HUD coin counter.
class CoinsPickup : public engine::Behaviour {
public:
    void OnPickedUp();

    void Awake() override;
    void OnDestroy() override;

    engine::Ref<Pickup> pickup;
    engine::Ref<Coin> coinTemplate;
    int quantity = 10;
};

}  // namespace zorvik
