#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace engine {
class Transform;
}  // namespace engine

namespace zorvik {

class Coin;
class Health;

// A burst of coins into the HUD coin counter when its health dies; 20 tokens wait in the pool.
class CoinsOnDeath : public engine::Behaviour {
public:
    static constexpr int preAllocateCount = 20;

    void OnDeath();

    void Awake() override;
    void OnDestroy() override;

    // Scene data.
    engine::Ref<Coin> coinTemplate;
    int quantity = 1;
    engine::Ref<engine::Transform> spawnPoint;
    engine::Ref<Health> health;
};

}  // namespace zorvik
