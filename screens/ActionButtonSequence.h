#pragma once

#include "levels/LevelSequence.h"

namespace zorvik {

// A retired sequence step kept so that older level scripts still load: it only ends.
class ActionButtonSequence : public LevelSequence {
public:
    ActionButtonSequence();
    ActionButtonSequence(const ActionButtonSequence& other);

private:
    void OnStart(LevelSequence* sequence);
};

}  // namespace zorvik
