#pragma once

#include <cstdint>

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace engine {
class Animator;
class Renderer;
}  // namespace engine

namespace zorvik {

class Enemy;
class EnemyBulletLauncher;
class Projectile;

// The weapon an enemy holds before throwing it: shown in the hand while a shot of its launcher
// charges, hidden when the launcher lets the projectile go.
class EnemyThrowingWeapon : public engine::Behaviour {
public:
    void Awake() override;

    void OnPrepareShot(EnemyBulletLauncher* launcher);
    void OnLaunched(EnemyBulletLauncher* launcher, Projectile* projectile);

    engine::Ref<EnemyBulletLauncher> launcher;
    engine::Ref<engine::Renderer> Renderer;
    engine::Ref<engine::Animator> Animator;
    engine::Ref<zorvik::Enemy> enemy;
    uint32_t spawnHash = 0;
};

}  // namespace zorvik
