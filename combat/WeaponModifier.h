#pragma once

#include "engine/scene/Behaviour.h"

namespace zorvik {

class Weapon;

// The base of the weapon modifiers a skin carries; each changes a new weapon instance once.
class WeaponModifier : public engine::Behaviour {
public:
    void Modify(Weapon& weapon) { ModifyInternal(weapon); }

protected:
    virtual void ModifyInternal(Weapon& /*weapon*/) {}
};

}  // namespace zorvik
