#pragma once

#include "engine/events/Event.h"
#include "engine/scene/Behaviour.h"

namespace zorvik {

// The running level's controller.
class LevelController : public engine::Behaviour {
public:
    // Raised when the current level is reset.
    static engine::Event<> onLevelReset;
};

}  // namespace zorvik
