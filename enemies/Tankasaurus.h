#pragma once

#include <cstdint>
#include <vector>

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace zorvik {

class Enemy;
class Health;
class SequencedEnemy;

// A walking machine boss that carries gun turrets: ordinary enemies that enemy steps spawn onto it.
// It gathers the live turrets, fires them together when its animation asks, bites the hero at the
// bite frames while its own health lives and scatters explosions over its body; its animation's
// events call the three operations by name. A turret leaves the list when it goes back to its pool,
// so the boss never wakes or fires a pooled instance.
class Tankasaurus : public engine::Behaviour {
public:
    // Animation events.
    void PrepareShot(int index);
    void Bite();
    void Explosion();

    void AddTurret(Enemy* enemy);
    void OnDeath();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    // Scene data.
    std::vector<engine::Ref<SequencedEnemy>> turrets;
    // The live turret enemies, in spawn order, none twice.
    std::vector<engine::Ref<Enemy>> turretEnemyInstances;
    bool destroyTurretsOnDeath = false;
    engine::Ref<zorvik::Health> health;
    engine::Ref<engine::GameObject> biteEffect;
    engine::Ref<engine::Transform> biteTransform;
    std::vector<engine::Ref<engine::Transform>> explosionNodes;
    float randomOffset = 0.0f;
    engine::Ref<engine::GameObject> explosionTemplate;

private:
    void RemoveTurret(uint64_t enemyId);

    // The destroyed-event subscription of each listed turret, index for index.
    std::vector<uint64_t> destroyedTokens;
};

}  // namespace zorvik
