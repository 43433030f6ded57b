#pragma once

#include <cstdint>

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace engine {
class Animator;
}

namespace zorvik {

class Projectile;
class Weapon;

// Plays the model's "Fire" state for every projectile the weapon launches.
class WeaponAnimation : public engine::Behaviour {
public:
    void Start() override;

    // Scene data.
    engine::Ref<zorvik::Weapon> weapon;
    engine::Ref<engine::Animator> animator;

    // Runtime.
    uint32_t firedId = 0;

private:
    void OnProjectileLaunched(Projectile* projectile);

    bool subscribed = false;
};

}  // namespace zorvik
