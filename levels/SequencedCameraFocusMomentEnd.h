#pragma once

#include <string>

#include "levels/LevelSequence.h"

namespace zorvik {

// Cuts the running focus moment short and ends.
class SequencedCameraFocusMomentEnd : public LevelSequence {
public:
    SequencedCameraFocusMomentEnd();
    SequencedCameraFocusMomentEnd(const SequencedCameraFocusMomentEnd& other);

    void EndFocusMoment(LevelSequence* sequence);
    std::string EditorLabel() const;
};

}  // namespace zorvik
