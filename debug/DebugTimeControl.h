#pragma once

#include "engine/scene/Behaviour.h"

namespace zorvik {

// Keypad keys that change the debug time factor: plus +0.1, minus -0.1 (not below 0), multiply
// back to 1. Debug builds only.
class DebugTimeControl : public engine::Behaviour {
public:
    void Update() override;

    static constexpr float step = 0.1f;
};

}  // namespace zorvik
