#pragma once

#include "engine/events/Event.h"
#include "engine/scene/Behaviour.h"

namespace zorvik {

// A hostage a level step spawns. For now only the type that spawn records name and its spawn event.
class Hostage : public engine::Behaviour {
public:
    // Raised at the end of each spawn step.
    engine::Event<> onSpawn;
};

}  // namespace zorvik
