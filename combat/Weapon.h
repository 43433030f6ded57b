#pragma once

#include "engine/scene/Behaviour.h"

namespace zorvik {

// A weapon the hero fires. For now only the fields the inventory scales and gates.
class Weapon : public engine::Behaviour {
public:
    float baseDamage = 1.0f;
    float bulletsPerSecond = 1.0f;
    float projectileSpeed = 1.0f;
    int ammoMax = 1;
    float warmUpDuration = 0.0f;
    int burst = 1;
    int headshotDamageBonus = 0;
    bool homing = false;
    float shotPower = 1.0f;
    float ScopeZoom = 0.0f;
};

}  // namespace zorvik
