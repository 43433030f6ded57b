#pragma once

#include <vector>

#include "engine/scene/Behaviour.h"

namespace zorvik {

class WeaponItem;
class KevlarItem;
class HelmetItem;

// Equips the next (or previous) weapon, kevlar or helmet of the item registry, owned or not. The
// operations do nothing until an instance has started and bound the registry's lists.
class DebugChangeWeapon : public engine::Behaviour {
public:
    static void NextWeapon();
    static void PreviousWeapon();
    static void NextKevlar();
    static void NextHelmet();

    void Start() override;

    // The registry's own lists once bound, so items registered later are seen; null before.
    static const std::vector<KevlarItem*>* kevlar;
    static const std::vector<HelmetItem*>* helmets;
    static const std::vector<WeaponItem*>* weapons;
    static int weaponIndex;
    static int kevlarIndex;
    static int helmetIndex;

    static void Reset();
};

}  // namespace zorvik
