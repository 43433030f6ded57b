#pragma once

#include "combat/WeaponModifier.h"
#include "engine/scene/Ref.h"

namespace zorvik {

class Projectile;

// Makes the weapon fire another projectile; an empty slot changes nothing.
class ProjectileModifier : public WeaponModifier {
public:
    // Scene data.
    engine::Ref<Projectile> newProjectile;

protected:
    void ModifyInternal(Weapon& weapon) override;
};

}  // namespace zorvik
