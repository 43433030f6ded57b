#pragma once

#include "combat/WeaponModifier.h"
#include "engine/scene/Ref.h"

namespace engine {
class GameObject;
}

namespace zorvik {

class Warhead;

// Gives the weapon another warhead and impact effect; each empty slot leaves its part as it was.
class WarheadModifier : public WeaponModifier {
public:
    // Scene data.
    engine::Ref<Warhead> newWarhead;
    engine::Ref<engine::GameObject> newWarheadImpactEffect;

protected:
    void ModifyInternal(Weapon& weapon) override;
};

}  // namespace zorvik
