#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/tasks/Task.h"

namespace zorvik {

// The survival run's progress after a run, on the "SurvivalProgressTally" menu. For now its display
// shows nothing and ends at once.
class SurvivalProgressTally : public engine::Behaviour {
public:
    engine::Task DisplayLevels();

    int displayCount = 0;
};

}  // namespace zorvik
