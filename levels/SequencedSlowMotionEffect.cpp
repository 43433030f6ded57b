/*
 * Blends game time to timeScale when the step starts and back to 1 when the slow motion is over.
 * The timer, the step's end and the disabling of its object can each finish it, and they all meet
 * in RestoreTimeScale. The slowMotionActive flag lets only the first of them act.
 */
#include "levels/SequencedSlowMotionEffect.h"

#include "core/time/TimeController.h"
#include "engine/reflect/Registration.h"

namespace zorvik {

namespace {
const engine::ClassRegistration<SequencedSlowMotionEffect> registration{
    "SequencedSlowMotionEffect", [](auto& c) {
        using S = SequencedSlowMotionEffect;
        c.Field("timeScale", &S::timeScale)
            .Field("blendSpeed", &S::blendSpeed)
            .Field("realTimeSlowMotionDuration", &S::realTimeSlowMotionDuration)
            .Field("endSequenceImmediately", &S::endSequenceImmediately);
    }};
constexpr float kRestoreBlendSpeed = 0.3f;
}  // namespace

SequencedSlowMotionEffect::SequencedSlowMotionEffect() {
    Subscribe();
}

SequencedSlowMotionEffect::SequencedSlowMotionEffect(const SequencedSlowMotionEffect& other)
    : LevelSequence(other),
      timeScale(other.timeScale),
      blendSpeed(other.blendSpeed),
      realTimeSlowMotionDuration(other.realTimeSlowMotionDuration),
      endSequenceImmediately(other.endSequenceImmediately) {
    Subscribe();
}

void SequencedSlowMotionEffect::Subscribe() {
    onSequenceStart.Add(this, &SequencedSlowMotionEffect::StartSlowMotion);
    onSequenceEnd.Add(this, &SequencedSlowMotionEffect::EndSlowMotion);
}

void SequencedSlowMotionEffect::StartSlowMotion(LevelSequence* sequence) {
    // A restart drops the earlier countdown, which could otherwise cut the new slow motion short.
    StopTask(timer);
    slowMotionActive = true;
    TimeController::BlendToTimeScale(timeScale, blendSpeed);
    timer = StartTask(SlowMotionTimer(sequence, realTimeSlowMotionDuration));
    if (endSequenceImmediately) EndSequence();
}

// Counts real time, so the slow motion it makes does not stretch it.
engine::Task SequencedSlowMotionEffect::SlowMotionTimer(LevelSequence* sequence, float duration) {
    while (true) {
        // Tested before waiting, so a duration of zero or less waits for no frame. With 0.5 and
        // frames of 0.2 the value goes 0.3, 0.1, -0.1, and the slow motion ends after the third
        // wait.
        if (duration <= 0.0f) {
            EndSlowMotion(sequence);
            co_return;
        }
        duration -= TimeController::deltaRealtime;
        co_await engine::NextFrame{};
    }
}

// The timer stops with the step's object, so the slow motion is undone here too.
void SequencedSlowMotionEffect::OnDisable() { RestoreTimeScale(); }

void SequencedSlowMotionEffect::RestoreTimeScale() {
    // Later callers return here, so the blend back is requested once per start and a step that
    // never slowed time leaves it alone.
    if (!slowMotionActive) return;
    StopTask(timer);
    slowMotionActive = false;
    TimeController::BlendToTimeScale(1.0f, kRestoreBlendSpeed);
}

void SequencedSlowMotionEffect::EndSlowMotion(LevelSequence* /*sequence*/) {
    // Clears the flag before EndSequence, so entering again through onSequenceEnd finds nothing
    // left to restore.
    RestoreTimeScale();
    const LevelSequence* parent = ParentSequence();
    // Ends the step only if it is still running, its parent has not ended and StartSlowMotion did
    // not already end it. Having no parent does not prevent this.
    if (Running() && !(parent && parent->Ended()) && !endSequenceImmediately) EndSequence();
}

std::string SequencedSlowMotionEffect::EditorLabel() const {
    return "SequencedSlowMotionEffect";
}

}  // namespace zorvik
