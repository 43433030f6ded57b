#pragma once

#include "engine/scene/Behaviour.h"

namespace zorvik {

// On an obstacle: a chase object that runs into it, by any of its colliders, stops.
class ChaseObjectStopper : public engine::Behaviour {
public:
    void OnCollisionEnter(const engine::Collision& collision) override;
};

}  // namespace zorvik
