#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace zorvik {

class Weapon;

// A second weapon on the same template that follows the first one's trigger, such as a rifle's
// under-barrel launcher: every trigger call, reload completion and late step of the primary is
// handed on to it right after the primary has handled it. Both live and die together.
class SecondaryWeapon : public engine::Behaviour {
public:
    void Awake() override;

    // Scene data.
    engine::Ref<Weapon> primaryWeapon;
    engine::Ref<Weapon> secondaryWeapon;
};

}  // namespace zorvik
