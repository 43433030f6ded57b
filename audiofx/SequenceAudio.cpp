/*
 * Plays sound through the events of a level sequence step, using either SoundEffect components or
 * plain clips on audio sources. Awake subscribes to the step, the start handler plays the start
 * sound and sets up the loop, and Update advances a clock that the volume and pitch curves are
 * read at. Completion or end stops the clip loop and plays the end sound once per start. Pause,
 * resume and reset act on whichever source the loop currently uses.
 */
#include "audiofx/SequenceAudio.h"

#include "audiofx/SoundEffect.h"
#include "engine/reflect/Registration.h"
#include "engine/time/Time.h"
#include "levels/LevelSequence.h"

namespace zorvik {

namespace {
const engine::ClassRegistration<SequenceAudio> registration{"SequenceAudio", [](auto& c) {
    using S = SequenceAudio;
    c.Field("startSoundEffect", &S::startSoundEffect)
        .Field("loopSoundEffect", &S::loopSoundEffect)
        .Field("endSoundEffect", &S::endSoundEffect)
        .Field("delayLoopByStartClipTime", &S::delayLoopByStartClipTime)
        .Field("volumeOverTime", &S::volumeOverTime)
        .Field("pitchOverTime", &S::pitchOverTime)
        .Field("timeScale", &S::timeScale)
        .Field("endSequence", &S::endSequence)
        .Field("loopingSource", &S::loopingSource)
        .Field("oneShotSource", &S::oneShotSource)
        .Field("startClip", &S::startClip)
        .Field("loopingClip", &S::loopingClip)
        .Field("endClip", &S::endClip)
        .Field("sequence", &S::sequence);
}};
}  // namespace

void SequenceAudio::Awake() {
    if (!sequence) sequence = GetComponent<LevelSequence>();
    LevelSequence* step = sequence.Get();
    if (!step) return;
    step->onSequenceStart.Add(this, &SequenceAudio::OnSequenceStart);
    step->onSequenceComplete.Add(this, &SequenceAudio::OnSequenceComplete);
    step->onSequenceEnd.Add(this, &SequenceAudio::OnSequenceEnd);
    step->onSequencePaused.Add(this, &SequenceAudio::OnSequencePaused);
    step->onSequenceResumed.Add(this, &SequenceAudio::OnSequenceResumed);
    step->onSequenceReset.Add(this, &SequenceAudio::OnSequenceReset);
    // Records the step that holds the handlers, because OnDestroy must unsubscribe from that one
    // even if the public field now points elsewhere.
    subscribed = step;
}

void SequenceAudio::Update() {
    const LevelSequence* step = sequence.Get();
    if (!step || !step->Running() || step->Paused()) return;
    // The clock stands still while the step is paused, so the curves resume where they left off.
    // With a timeScale of 0.5, two seconds of running read the curves at 1.0.
    currentTime += engine::Time::DeltaTime() * timeScale;
    ApplyCurves();
}

void SequenceAudio::OnDestroy() {
    LevelSequence* step = subscribed.Get();
    if (!step) return;
    step->onSequenceStart.Remove(this, &SequenceAudio::OnSequenceStart);
    step->onSequenceComplete.Remove(this, &SequenceAudio::OnSequenceComplete);
    step->onSequenceEnd.Remove(this, &SequenceAudio::OnSequenceEnd);
    step->onSequencePaused.Remove(this, &SequenceAudio::OnSequencePaused);
    step->onSequenceResumed.Remove(this, &SequenceAudio::OnSequenceResumed);
    step->onSequenceReset.Remove(this, &SequenceAudio::OnSequenceReset);
}

void SequenceAudio::OnSequenceStart(LevelSequence* step) {
    currentTime = 0.0f;
    // Cleared on each start, so a step that runs again gets its end sounds again.
    completed = false;
    // Fetched before the loop sound below can replace loopingSource, which is the fallback for
    // one-shots.
    engine::AudioSource* oneShot = OneShotSource();
    if (SoundEffect* start = startSoundEffect.Get())
        start->AttemptPlay(PlayWhen::Custom);
    else if (startClip && oneShot)
        oneShot->PlayOneShot(startClip.Get());
    if (SoundEffect* loop = loopSoundEffect.Get()) {
        loop->AttemptPlay(PlayWhen::Custom);
        // Adopts the source of the loop sound, so that the curves, pause, resume and reset reach
        // it as they would a plain looping source.
        loopingSource = loop->audioSource;
    } else if (engine::AudioSource* looping = loopingSource.Get(); looping && loopingClip) {
        looping->loop = true;
        looping->clip = loopingClip;
        // Applied before playback begins, so the loop starts at the curve values for time zero and
        // not at whatever an earlier run left on the source.
        ApplyCurves();
        if (delayLoopByStartClipTime && startClip)
            looping->PlayDelayed(startClip->GetLength());
        else
            looping->Play();
    }
    // Comes last, so the start sound and the loop are already set up should ending the step call
    // back into the handlers here.
    if (endSequence && step) step->EndSequence();
}

void SequenceAudio::OnSequenceComplete(LevelSequence* /*step*/) {
    // Set first, so the end event that follows a completion does not play the end sound a second
    // time.
    completed = true;
    engine::AudioSource* looping = loopingSource.Get();
    if (looping && loopingClip && looping->IsPlaying()) looping->Stop();
    if (SoundEffect* end = endSoundEffect.Get())
        end->AttemptPlay(PlayWhen::Custom);
    else if (engine::AudioSource* oneShot = OneShotSource(); oneShot && endClip)
        oneShot->PlayOneShot(endClip.Get());
}

void SequenceAudio::OnSequenceEnd(LevelSequence* step) {
    // Most steps end without raising their completion; their loop must not outlive them.
    if (!completed) OnSequenceComplete(step);
}

void SequenceAudio::OnSequencePaused(LevelSequence* /*step*/) {
    if (engine::AudioSource* looping = loopingSource.Get()) looping->Pause();
}

void SequenceAudio::OnSequenceResumed(LevelSequence* /*step*/) {
    if (engine::AudioSource* looping = loopingSource.Get()) looping->UnPause();
}

void SequenceAudio::OnSequenceReset(LevelSequence* /*step*/) {
    if (engine::AudioSource* looping = loopingSource.Get()) looping->Stop();
    // Uses the field and not OneShotSource(), as the fallback would be the looping source that was
    // just stopped.
    if (engine::AudioSource* oneShot = oneShotSource.Get()) oneShot->Stop();
}

void SequenceAudio::ApplyCurves() {
    engine::AudioSource* looping = loopingSource.Get();
    if (!looping) return;
    // An empty curve leaves the value set on the source untouched.
    if (volumeOverTime.Length() > 0) looping->volume = volumeOverTime.Evaluate(currentTime);
    if (pitchOverTime.Length() > 0) looping->pitch = pitchOverTime.Evaluate(currentTime);
}

engine::AudioSource* SequenceAudio::OneShotSource() const {
    // Null when neither source is set, so callers test the result before playing.
    return oneShotSource ? oneShotSource.Get() : loopingSource.Get();
}

}  // namespace zorvik
