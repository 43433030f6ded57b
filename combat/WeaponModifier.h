#pragma once

#include "engine/scene/Behaviour.h"

namespace zorvik {

class Weapon;

// Changes a weapon instance when it is made. The base changes nothing.
class WeaponModifier : public engine::Behaviour {
public:
    virtual void ModifyInternal(Weapon& /*weapon*/) {}
};

}  // namespace zorvik
