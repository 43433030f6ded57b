#pragma once

#include <cstdint>

namespace zorvik {

// The enemy's animator states; the names are also those of the placeholder clips a spawn replaces.
enum class EnemyAnimationState : int32_t {
    Default = 0,
    Spawn = 1,
    Attack = 2,
    Idle = 3,
    Shoot = 4,
    Static = 5,
    Death = 6,
    Despawn = 7,
    Count = 8,
};

enum class EnemyAnimationLayer : int32_t { BaseLayer = 0, ShootingLayer = 1 };

}  // namespace zorvik
