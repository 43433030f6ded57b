#pragma once

#include <string>

#include "engine/tasks/Task.h"
#include "levels/LevelSequence.h"

namespace zorvik {

// Slows game time for a while of real time. With endSequenceImmediately the slow motion lasts until
// the step's own end or the real-time duration, whichever comes first; without it the step lasts
// the real-time duration.
class SequencedSlowMotionEffect : public LevelSequence {
public:
    SequencedSlowMotionEffect();
    SequencedSlowMotionEffect(const SequencedSlowMotionEffect& other);

    void OnDisable() override;

    void StartSlowMotion(LevelSequence* sequence);
    void EndSlowMotion(LevelSequence* sequence);
    engine::Task SlowMotionTimer(LevelSequence* sequence, float duration);
    std::string EditorLabel() const;

    float timeScale = 0.5f;
    float blendSpeed = 0.3f;
    float realTimeSlowMotionDuration = 0.5f;
    bool endSequenceImmediately = true;

    // Runtime.
    bool slowMotionActive = false;

private:
    void Subscribe();
    // Blends the game back to full speed while this step's slow motion is in force.
    void RestoreTimeScale();

    engine::TaskHandle timer;
};

}  // namespace zorvik
