#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/tasks/Task.h"

namespace zorvik {

class SurvivalProgressPanel;

// The end-of-run display of a survival run: the finished levels fill one by one, the level the run
// ended at completes or shows the death, the title follows, and the hero cheers a completed run.
class SurvivalProgressTally : public engine::Behaviour {
public:
    // Waits are game time; a touch during the last wait shortens it once by 0.5 s.
    engine::Task DisplayLevels();

    engine::Ref<SurvivalProgressPanel> survivalProgressPanel;
};

}  // namespace zorvik
