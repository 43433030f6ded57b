#pragma once

#include <cstdint>

#include "levels/LevelSequence.h"

namespace zorvik {

// A sequence step that names a section heading in the log and ends.
class ActionHeadingDisplay : public LevelSequence {
public:
    enum class Headings : int32_t { ID_ACTION = 0, ID_RESCUE = 1, ID_RUN_N_GUN = 2 };

    ActionHeadingDisplay();
    ActionHeadingDisplay(const ActionHeadingDisplay& other);

    Headings heading = Headings::ID_ACTION;

private:
    void OnStart(LevelSequence* sequence);
};

}  // namespace zorvik
