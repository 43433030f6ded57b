#pragma once

#include <cstdint>

namespace zorvik {

// The kind of a hit; selects the impact effect.
enum class ImpactType : int32_t { Bullet = 0, Explosion = 1, Plasma = 2, Lightning = 3, Flame = 4, Pin = 5 };

// The kind of target that was hit. None marks an empty result; a target never has it.
enum class VictomType : int32_t {
    Generic = 0,
    Enemy = 1,
    EnemyHead = 2,
    Hat = 3,
    Chicken = 4,
    Vehicle = 5,
    Shield = 6,
    None = 7,
};

}  // namespace zorvik
