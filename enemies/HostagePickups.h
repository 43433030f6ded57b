#pragma once

#include <vector>

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace zorvik {

class Pickup;

// What a rescued hostage may drop: the armour pickup, or one of the bonus pickups.
class HostagePickups : public engine::Behaviour {
public:
    engine::Ref<Pickup> armourPickup;
    std::vector<engine::Ref<Pickup>> bonusPickups;
};

}  // namespace zorvik
