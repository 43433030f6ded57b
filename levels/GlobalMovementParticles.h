#pragma once

#include "engine/scene/Behaviour.h"

namespace zorvik {

// Pushes a particle system's particles with the world-scroll movement. A shared system's owner
// clears updateSelf and calls UpdateSystem itself when the scroll changes; the re-tuning itself
// is not built yet.
class GlobalMovementParticles : public engine::Behaviour {
public:
    void UpdateSystem();

    bool updateSelf = true;
};

}  // namespace zorvik
