#pragma once

#include <string>

#include "hero/CameraFocusMoment.h"
#include "levels/LevelSequence.h"

namespace zorvik {

// Turns the camera to a focus moment. It ends after the moment's duration, at once, or at once
// while the moment is cut short when the parent step ends.
class SequencedCameraFocusMoment : public LevelSequence {
public:
    SequencedCameraFocusMoment();
    SequencedCameraFocusMoment(const SequencedCameraFocusMoment& other);

    void StartFocusMoment(LevelSequence* sequence);
    void EndMoment(LevelSequence* sequence);
    void FinishMoment();
    std::string EditorLabel() const;

    // All zero until set in the scene.
    CameraFocusMomentParameters parameters{
        0.0f,  0.0f, 0.0f, false, {}, {}, false, false, CameraFocusMomentParameters::FocusMethod::Pan,
        false, 0.0f, false};
    bool endImmediately = false;
    bool finishOnParentSequenceEnd = false;
};

}  // namespace zorvik
