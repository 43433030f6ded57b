#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace zorvik {

class Hero;

// The hero's armour layers and death. For now the layer count, one hit at a time, the revive and
// the reset at a run's start; a hit without armour kills the hero and ends the run's play in game
// over.
class HeroArmourController : public engine::Behaviour {
public:
    bool IsAlive() const { return isAlive; }
    void IsAlive(bool value) { isAlive = value; }
    // Whether the first removable armour layer (the Kevlar) is present.
    bool HasArmour() const { return armourLevel > 0; }
    void HasArmour(bool value) { armourLevel = value ? maxArmourLevel : 0; }
    int ArmourLevel() const { return armourLevel; }
    void ArmourLevel(int value) { armourLevel = value; }
    bool Invincible() const { return invincibleCounter > 0; }
    void SetInvincible(bool invincible) { invincibleCounter += invincible ? 1 : -1; }

    // One hit: the top layer is lost, or without armour the hero dies. Nothing while the hero is
    // invincible, dead or reviving.
    void Damage();
    // The hero is alive again.
    void Revive();
    // Whether every layer the loadout gives is on.
    bool FullArmour() const { return armourLevel >= maxArmourLevel; }
    // Puts back the lowest missing layer; a dead hero comes back alive.
    void AddLowestLayerArmour() {
        if (!isAlive) isAlive = true;
        else if (armourLevel < maxArmourLevel) ++armourLevel;
    }
    // Every layer of the loadout back, and alive.
    void ResetArmour();
    // Around an avatar swap; there are no pieces to move yet.
    void DetachAllArmour() {}
    void AttachAllArmour() {}

    engine::Ref<Hero> hero;
    // The layers the loadout gives; until the armoury pieces exist, the Kevlar alone.
    int maxArmourLevel = 1;

private:
    bool isAlive = true;
    int armourLevel = 1;
    int invincibleCounter = 0;
};

}  // namespace zorvik
