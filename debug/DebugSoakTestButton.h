#pragma once

#include "engine/scene/Behaviour.h"

namespace zorvik {

// Marks a UI element the soak test may tap, with the chance that it does when it draws a target.
class DebugSoakTestButton : public engine::Behaviour {
public:
    float clickChance = 1.0f;
};

}  // namespace zorvik
