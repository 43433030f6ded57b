#pragma once

#include "engine/scene/Behaviour.h"

namespace zorvik {

// The hero's armour layers and death. For now only the alive flag that the level reads.
class HeroArmourController : public engine::Behaviour {
public:
    bool IsAlive() const { return isAlive; }
    void IsAlive(bool value) { isAlive = value; }
    // The first removable layer (kevlar) is still on.
    bool HasArmour() const { return hasArmour; }
    void HasArmour(bool value) { hasArmour = value; }

private:
    bool isAlive = true;
    bool hasArmour = true;
};

}  // namespace zorvik
