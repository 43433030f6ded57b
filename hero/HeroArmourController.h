#pragma once

#include "engine/scene/Behaviour.h"

namespace zorvik {

// The hero's armour layers and death. For now the alive flag and the armour hand-over around an
// avatar swap, which has no pieces to move yet.
class HeroArmourController : public engine::Behaviour {
public:
    bool IsAlive() const { return isAlive; }
    void IsAlive(bool value) { isAlive = value; }
    // Whether the first removable armour layer (the Kevlar) is present.
    bool HasArmour() const { return hasArmour; }
    void HasArmour(bool value) { hasArmour = value; }
    // One hit: the armour comes off, or the hero dies when none is left.
    void Damage() {
        if (!isAlive) return;
        if (hasArmour) hasArmour = false;
        else isAlive = false;
    }
    void DetachAllArmour() {}
    void AttachAllArmour() {}

private:
    bool isAlive = true;
    bool hasArmour = true;
};

}  // namespace zorvik
