#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/tasks/Task.h"

namespace zorvik {

// The result screen after a run, on the "TallyMenu" menu. For now its tally only records the run
// score as the high score and waits until the player continues.
class TallyScreen : public engine::Behaviour {
public:
    // Timed task: ends when the player continues.
    engine::Task Tally();
    // The continue button.
    void Continue();

    bool IsTallying() const { return tallying; }

private:
    bool tallying = false;
    bool continued = false;
};

}  // namespace zorvik
