#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace engine {
class Collider;
}

namespace zorvik {

class Enemy;

// The hat an enemy may wear. For now only what its wearer needs: the link back, the collider its
// hit zones ignore, and the removal with its wearer.
class EnemyHat : public engine::Behaviour {
public:
    void DestroyMe();

    engine::Ref<Enemy> enemy;
    engine::Ref<engine::Collider> Collider;
};

}  // namespace zorvik
