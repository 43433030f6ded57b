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
    // Whether the top armour layer (the helmet) is present.
    bool FullArmour() const { return fullArmour; }
    void FullArmour(bool value) { fullArmour = value; }
    // One hit: the top armour layer comes off, or the hero dies when none is left.
    void Damage() {
        if (!isAlive) return;
        if (fullArmour) fullArmour = false;
        else if (hasArmour) hasArmour = false;
        else isAlive = false;
    }
    // Puts back the lowest missing layer; a dead hero comes back alive.
    void AddLowestLayerArmour() {
        if (!isAlive) isAlive = true;
        else if (!hasArmour) hasArmour = true;
        else if (!fullArmour) fullArmour = true;
    }
    void DetachAllArmour() {}
    void AttachAllArmour() {}

private:
    bool isAlive = true;
    bool hasArmour = true;
    bool fullArmour = true;
};

}  // namespace zorvik
