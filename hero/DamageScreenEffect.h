#pragma once

#include "engine/scene/Behaviour.h"

namespace zorvik {

// Starts the hero camera's damage overlay once, when its object first runs.
class DamageScreenEffect : public engine::Behaviour {
public:
    void Start() override;
};

}  // namespace zorvik
