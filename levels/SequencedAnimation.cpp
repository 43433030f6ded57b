/*
 * Plays an animator state or a clip as a step of a level sequence, with optional start, loop and
 * end sounds. The constructors subscribe StartAnimation to the step's start; it crossfades into
 * the animation and schedules CompleteSequencedAnimation, which stops the loop, plays the end
 * sound and ends the step if it is still open. Restart, completion and destruction all give the
 * loop voice back through ReleaseLoop.
 */
#include "levels/SequencedAnimation.h"

#include <algorithm>

#include "audiofx/SoundEffectDefinition.h"
#include "audiofx/SoundEffectInstance.h"
#include "audiofx/SoundEffectManager.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/reflect/Registration.h"
#include "engine/scene/GameObject.h"

namespace zorvik {

namespace {
const engine::ClassRegistration<SequencedAnimation> registration{
    "SequencedAnimation", [](auto& c) {
        using S = SequencedAnimation;
        // This name has to match the string that StartAnimation passes to Invoke.
        c.Method("CompleteSequencedAnimation", &S::CompleteSequencedAnimation)
            .Method("EndSequencedAnimation", &S::EndSequencedAnimation)
            .Field("animator", &S::animator)
            .Field("endSequenceImmediately", &S::endSequenceImmediately)
            .Field("searchChildrenForAnimator", &S::searchChildrenForAnimator)
            .Field("startSound", &S::startSound)
            .Field("loopSound", &S::loopSound)
            .Field("endSound", &S::endSound)
            .Field("stateName", &S::stateName)
            .Field("length", &S::length)
            .Field("clip", &S::clip)
            .Field("startTimeNormalise", &S::startTimeNormalise)
            .Field("clipPlaybackSpeed", &S::clipPlaybackSpeed)
            .Field("crossfadeDuration", &S::crossfadeDuration)
            .Field("layer", &S::layer)
            .Field("forceSample", &S::forceSample);
    }};
}  // namespace

SequencedAnimation::SequencedAnimation() {
    onSequenceStart.Add(this, &SequencedAnimation::StartAnimation);
}

SequencedAnimation::SequencedAnimation(const SequencedAnimation& other)
    : LevelSequence(other),
      animator(other.animator),
      endSequenceImmediately(other.endSequenceImmediately),
      searchChildrenForAnimator(other.searchChildrenForAnimator),
      startSound(other.startSound),
      loopSound(other.loopSound),
      endSound(other.endSound),
      stateName(other.stateName),
      length(other.length),
      clip(other.clip),
      startTimeNormalise(other.startTimeNormalise),
      clipPlaybackSpeed(other.clipPlaybackSpeed),
      crossfadeDuration(other.crossfadeDuration),
      layer(other.layer),
      forceSample(other.forceSample),
      sequenceLength(other.sequenceLength) {
    // The copy subscribes itself, so that its own start runs its own animation. The loop voice is
    // not copied, because only the step that reserved it may release it.
    onSequenceStart.Add(this, &SequencedAnimation::StartAnimation);
}

void SequencedAnimation::StartAnimation(LevelSequence* /*sequence*/) {
    // The children are searched only while no animator is set, and the one found is kept for later
    // starts.
    if (!animator)
        if (const engine::GameObject* search = searchChildrenForAnimator.Get())
            animator = search->GetComponentInChildren<engine::Animator>();
    engine::Animator* machine = animator.Get();
    if (!machine) {
        // Nothing to animate: the step does not hold its parent.
        EndSequence();
        return;
    }
    std::string name = stateName;
    float seconds = length;
    // A clip takes precedence over stateName and length: its own name is used as the state to fade
    // to.
    if (const engine::AnimationClip* played = clip.Get()) {
        const auto playing = machine->GetCurrentAnimatorClipInfo(layer);
        // The clip is already playing on this layer and not fading, so the step ends without
        // restarting it, playing sounds or scheduling a completion.
        if (!machine->IsInTransition(layer) && !playing.empty() && playing.front().clip.Get() == played) {
            EndSequence();
            return;
        }
        name = played->GetName();
        seconds = played->GetLength();
    }
    engine::GameObject* source = machine->GetGameObject();
    if (startSound) SoundEffectManager::Play(startSound.Get(), source, 0.0f, 0);
    if (loopSound) {
        // A step started again may still hold a voice; overwriting the reference would leave that
        // one reserved with nobody to release it.
        ReleaseLoop();
        if (SoundEffectInstance* voice = SoundEffectManager::Play(loopSound.Get(), source, 0.0f, 0)) {
            voice->Reserve();
            loopSource = voice;
        }
    }
    // The fade is never longer than the animation: 0.5 against a clip of 0.2 seconds becomes 0.2.
    // The last argument is the starting point in seconds, not as a fraction.
    machine->CrossFadeInFixedTime(name, std::min(seconds, crossfadeDuration), layer,
                                  seconds * startTimeNormalise);
    machine->speed = clipPlaybackSpeed;
    // A step of zero time applies the new pose at once without advancing the animation.
    if (forceSample) machine->Update(0.0f);
    // Only the step ends early; the animation runs on, and the completion below still stops the
    // loop and plays the end sound.
    if (endSequenceImmediately) EndSequence();
    // The wait is what remains to be played at the playback speed: 4 seconds started at 0.25 with
    // speed 2 gives (4 - 1) / 2 = 1.5 seconds.
    Invoke("CompleteSequencedAnimation", (seconds - seconds * startTimeNormalise) / clipPlaybackSpeed);
}

void SequencedAnimation::ReleaseLoop() {
    SoundEffectInstance* voice = loopSource.Get();
    // Cleared before the voice is stopped, so a repeated call finds nothing and returns.
    loopSource.Reset();
    if (!voice) return;
    voice->Stop();
    voice->Release();
}

void SequencedAnimation::CompleteSequencedAnimation() {
    ReleaseLoop();
    if (endSound) {
        const engine::Animator* machine = animator.Get();
        // Without an animator the sound comes from the step's own object.
        SoundEffectManager::Play(endSound.Get(), machine ? machine->GetGameObject() : GetGameObject(), 0.0f,
                                 0);
    }
    CompleteSequence();
    // The step may have ended already, for instance through endSequenceImmediately, and must not
    // be ended twice.
    if (!Ended()) EndSequence();
}

void SequencedAnimation::EndSequencedAnimation() {
    EndSequence();
}

void SequencedAnimation::OnDestroy() {
    // The voice belongs to the sound manager, so destroying the step midway would otherwise leave
    // the loop reserved.
    ReleaseLoop();
    LevelSequence::OnDestroy();
}

// Besides building the label this refreshes sequenceLength when a clip is set: 4 seconds at speed
// 2 gives 2. The label prefers the clip's name to the state's.
std::string SequencedAnimation::EditorLabel() {
    const engine::Animator* machine = animator.Get();
    const engine::AnimationClip* played = clip.Get();
    if (played) sequenceLength = played->GetLength() / clipPlaybackSpeed;
    if (machine && played)
        return machine->GetGameObject()->GetName() + " SequencedAnimation - " + played->GetName();
    if (!machine && searchChildrenForAnimator && played)
        return searchChildrenForAnimator->GetName() + " SequencedAnimation - " + played->GetName();
    if (machine && !stateName.empty())
        return machine->GetGameObject()->GetName() + " SequencedAnimation - " + stateName;
    return "SequencedAnimation - Null Animatior or Clip";
}

}  // namespace zorvik
