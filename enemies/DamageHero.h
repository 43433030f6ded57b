#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace zorvik {

class Health;

// Hurts the hero at a moment the scene data chooses (an attack's animation event), without a
// projectile.
class DamageHero : public engine::Behaviour {
public:
    void Awake() override;

    // One armour hit unless the hero is invulnerable; cover does not spare him.
    void Damage();
    // As Damage, but a hero in cover (or invulnerable) is missed and shown his close shave.
    void DamageOutsideCover();

    engine::Ref<zorvik::Health> health;

private:
    bool OwnerCanStrike() const;
};

}  // namespace zorvik
