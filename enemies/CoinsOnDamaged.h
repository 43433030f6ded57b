#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace engine {
class Transform;
}  // namespace engine

namespace zorvik {

class Coin;
class Health;

// Coins into the HUD coin counter for every whole hit point its health loses.
class CoinsOnDamaged : public engine::Behaviour {
public:
    void OnDamage();
    void OnReset();

    void Awake() override;
    void OnDestroy() override;

    // Scene data.
    engine::Ref<Coin> coinTemplate;
    int coinsPerHealthPoint = 1;
    engine::Ref<engine::Transform> spawnPoint;
    engine::Ref<Health> health;
    bool spawnAfterDeath = false;

    int lastHealth = 0;
};

}  // namespace zorvik
