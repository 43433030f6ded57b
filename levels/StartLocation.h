#pragma once

#include "engine/scene/Behaviour.h"

namespace zorvik {

// Marks the movement-state trigger on its object as the one at which the hero starts the level.
class StartLocation : public engine::Behaviour {
public:
    void Awake() override;
};

}  // namespace zorvik
