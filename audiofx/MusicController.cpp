/*
 * Plays, cuts and fades music on one source and stings on another, driven by queued requests and a
 * fade stepped per frame. Requests fill nextTrack, loopNext and nextLeadin through SetNext;
 * CutToNextTrack starts the queue at once, while FadeInNextTrack starts it from silence or leaves
 * it for Update to cut to after a fade-out. Changes due at a loop's end wait as named timed calls
 * or, in one default track case, as a task. ApplyVolumes turns fadeScale and musicVolume into
 * source volumes, so code changing either calls it or leaves that to Update's fade steps.
 */
#include "audiofx/MusicController.h"

#include <algorithm>

#include "audiofx/AudioVolumeControl.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Statics.h"
#include "engine/reflect/Registration.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"

namespace zorvik {

namespace {
engine::Ref<MusicController> instance;

const engine::Statics::Registration reset{"MusicController", [] { instance.Reset(); }};
// Invoke and IsInvoking reach methods by name, so a rename must change the string here and the
// strings passed to those calls together, odd spelling included.
const engine::ClassRegistration<MusicController> registration{"MusicController", [](auto& c) {
    c.Method("FadeInNextTrack", &MusicController::FadeInNextTrack)
        .Method("CutToNextTrack", &MusicController::CutToNextTrack)
        .Method("ResumeTrack", &MusicController::ResumeTrack)
        .Method("FadeInDefaultTrackImediate", &MusicController::FadeInDefaultTrackImediate)
        .Method("PlayDefaultTrack", &MusicController::PlayDefaultTrack)
        .Method("FadeInDefaultTrack", &MusicController::FadeInDefaultTrack);
}};

// Seconds until the clip ends, or 0 without a source or clip: a 60 second clip at 57.5 gives 2.5.
// For a looping clip this is the end of the current pass.
float Remaining(const engine::AudioSource* source) {
    const engine::AudioClip* clip = source ? source->clip.Get() : nullptr;
    return clip ? std::max(0.0f, clip->GetLength() - source->GetTime()) : 0.0f;
}

bool PlaysClip(const engine::AudioSource* source) { return source && source->clip && source->IsPlaying(); }
}  // namespace

MusicController* MusicController::GetInstance() { return instance.Get(); }

engine::AudioClip* MusicController::CurrentTrack() const { return musicSource ? musicSource->clip.Get() : nullptr; }

// Deactivating stops the music, even an exempt clip, but leaves the clip assigned and freezes a
// running fade, since Update then returns early. Reactivating starts nothing here; that is left to
// Update's auto-start or a new request.
void MusicController::Activated(bool value) {
    activated = value;
    if (!activated && musicSource) musicSource->Stop();
}

void MusicController::MusicVolume(float value) {
    musicVolume = value;
    ApplyVolumes();
}

void MusicController::PlayDefaultTrack() { CutToNewTrack(defaultTrack.Get(), true, 0.0f, nullptr); }

void MusicController::CutToNewTrack(engine::AudioClip* clip, bool loop, float startTimeSeconds, engine::AudioClip* leadin) {
    CancelPending();
    startTime = startTimeSeconds;
    SetNext(clip, loop, leadin);
    CutToNextTrack();
}

void MusicController::CutToNewTrack(engine::AudioClip* clip, bool loop, bool ignoreIfTrackIsAlreadyPlaying,
                                    float startTimeSeconds, engine::AudioClip* leadin) {
    // Muted music does not count as already playing, because the cut is what unmutes it while a
    // sting holds it silent.
    if (ignoreIfTrackIsAlreadyPlaying && clip && CurrentTrack() == clip && !musicMuted) return;
    CutToNewTrack(clip, loop, startTimeSeconds, leadin);
}

void MusicController::FadeInNewTrack(engine::AudioClip* clip, bool loop, engine::AudioClip* leadin) {
    // No cancel is needed here, as FadeInNextTrack begins with one. The delayed form has to cancel
    // before it schedules, or it would drop its own call.
    SetNext(clip, loop, leadin);
    FadeInNextTrack();
}

void MusicController::FadeInNewTrackDelayed(engine::AudioClip* clip, float delay, bool loop, engine::AudioClip* leadin) {
    CancelPending();
    SetNext(clip, loop, leadin);
    Invoke("FadeInNextTrack", delay);
}

void MusicController::FadeInDefaultTrack() { FadeInNewTrack(defaultTrack.Get(), true, nullptr); }

void MusicController::FadeInDefaultTrackImediate() {
    // Clearing the source makes FadeInNextTrack see no music playing, so the default track starts
    // afresh even if it was already on. A sting that is still playing leads to the fade-out path
    // all the same.
    if (musicSource) StopAndClear(musicSource.Get());
    FadeInDefaultTrack();
}

void MusicController::FadeInDefaultTrackEndOfLoop(float fadeLength) {
    CancelPending();
    nextInternalFadeInLength = fadeLength;
    Invoke("FadeInDefaultTrackImediate", PlaysClip(musicSource.Get()) ? Remaining(musicSource.Get()) : 0.0f);
}

void MusicController::CutToNewTrackEndOfLoop(engine::AudioClip* clip, bool loop, engine::AudioClip* leadin) {
    CancelPending();
    SetNext(clip, loop, leadin);
    float delay = 0.0f;
    // Muted music runs silently under a sting, so the wait follows the sting instead. With 22
    // seconds gone of an audible 30 second loop the delay is 8; with neither source playing it is
    // 0.
    if (PlaysClip(musicSource.Get()) && !musicMuted)
        delay = Remaining(musicSource.Get());
    else if (PlaysClip(oneShotSoundSource.Get()))
        delay = Remaining(oneShotSoundSource.Get());
    Invoke("CutToNextTrack", delay);
}

void MusicController::CutToDefaultTrackEndOfLoop() {
    CancelPending();
    // Drops an earlier wait, so repeated calls do not each cut to the default track.
    StopTask(defaultTrackWait);
    SetNext(defaultTrack.Get(), true, nullptr);
    defaultTrackWait = StartTask(WaitForDefaultTrack(PlaysClip(musicSource.Get()) ? Remaining(musicSource.Get()) : 0.0f));
}

// Real time: the change lands on the loop's end even in slow motion, where the source runs on.
engine::Task MusicController::WaitForDefaultTrack(float remaining) {
    while (remaining > 0.0f) {
        co_await engine::NextFrame{};
        remaining -= engine::Time::UnscaledDeltaTime();
    }
    PlayDefaultTrack();
}

// The length is the time from full volume to silence, so a fade begun at fadeScale 0.4 with length
// 2.5 takes 1 second. The queue is emptied here; with auto-start on, Update refills it with the
// default track when the fade ends.
void MusicController::FadeOut(float length) {
    CancelPending();
    SetNext(nullptr, true, nullptr);
    fadeState = FadeState::FadeOut;
    internalFadeOutLength = length;
}

void MusicController::PlayOneShot(engine::AudioClip* clip) {
    CancelPending();
    if (!oneShotSoundSource) return;
    oneShotSoundSource->clip = clip;
    if (clip && (activated || IsExempt(clip))) oneShotSoundSource->Play();
}

// The music keeps running muted under the sting instead of being stopped. ResumeTrack falls due
// after the sting's length and receives resumeFadeLength through nextInternalFadeInLength; a null
// clip makes it due without delay.
void MusicController::StopAndPlayOneShot(engine::AudioClip* clip, float resumeFadeLength) {
    musicMuted = true;
    if (musicSource) musicSource->mute = true;
    CancelPending();
    if (oneShotSoundSource) {
        oneShotSoundSource->clip = clip;
        if (clip && (activated || IsExempt(clip))) oneShotSoundSource->Play();
    }
    ApplyVolumes();
    nextInternalFadeInLength = resumeFadeLength;
    Invoke("ResumeTrack", clip ? clip->GetLength() : 0.0f);
}

void MusicController::ResumeTrack() {
    fadeScale = 0.0f;
    fadeState = FadeState::FadeIn;
    ApplyVolumes();
    // Any other track is replaced by the default one from its start, while the default track
    // itself carries on from where it ran muted.
    if (musicSource && CurrentTrack() != defaultTrack.Get()) {
        musicSource->clip = defaultTrack;
        musicSource->loop = true;
        if (MayPlay(musicSource.Get())) musicSource->Play();
        musicSource->SetTime(0.0f);
    }
    musicMuted = false;
    if (musicSource) musicSource->mute = false;
    internalFadeInLength = nextInternalFadeInLength;
    nextInternalFadeInLength = fadeInLength;
}

void MusicController::FadeInNextTrack() {
    CancelPending();
    engine::AudioSource* music = musicSource.Get();
    engine::AudioSource* oneShot = oneShotSoundSource.Get();
    const bool oneShotPlays = PlaysClip(oneShot);
    if (PlaysClip(music) || oneShotPlays) {
        const engine::AudioClip* current = music ? music->clip.Get() : nullptr;
        // Music that is already the requested track or lead-in is left running if no sting plays,
        // with only its loop flag brought in line. Otherwise the queue stays untouched until
        // Update cuts to it at the end of the fade-out.
        if (oneShotPlays || (current != nextTrack.Get() && current != nextLeadin.Get())) {
            fadeState = FadeState::FadeOutIn;
        } else if (music && music->loop != loopNext) {
            music->loop = loopNext;
        }
    } else if (music) {
        bool leadinStarted = false;
        if (nextLeadin) {
            music->clip = nextLeadin;
            music->loop = false;
            nextLeadin.Reset();
            leadinStarted = true;
        } else {
            music->clip = nextTrack;
            music->loop = loopNext;
            nextTrack.Reset();
        }
        if (MayPlay(music)) music->Play();
        fadeScale = 0.0f;
        fadeState = FadeState::FadeIn;
        // The asked-for track follows its lead-in; left to auto-start it would be lost.
        if (leadinStarted && nextTrack) CutToNewTrackEndOfLoop(nextTrack.Get(), loopNext, nullptr);
    }
    // nextInternalFadeInLength serves a single fade and then falls back to fadeInLength, so a
    // caller wanting its own length sets it before the request.
    internalFadeInLength = nextInternalFadeInLength;
    nextInternalFadeInLength = fadeInLength;
    internalFadeOutLength = fadeOutLength;
    if (fadeState == FadeState::FadeOutIn) {
        const engine::AudioSource* playing = oneShotPlays ? oneShot : music;
        // Keeps the fade-out from outlasting the clip: with 2.5 seconds configured and 1 second
        // left to play, it takes 1.
        internalFadeOutLength = std::min(internalFadeOutLength, Remaining(playing));
    }
}

void MusicController::CutToNextTrack() {
    engine::AudioSource* music = musicSource.Get();
    if (!music) return;
    // Stopping comes before the queue check, so a cut with nothing queued silences the music and
    // leaves the fade state alone.
    music->Stop();
    engine::AudioClip* clip = nextLeadin ? nextLeadin.Get() : nextTrack.Get();
    if (!clip) return;
    musicMuted = false;
    music->mute = false;
    music->clip = clip;
    music->loop = nextLeadin ? false : loopNext;
    if (MayPlay(music)) music->Play();
    music->SetTime(startTime);
    fadeScale = 1.0f;
    fadeState = FadeState::None;
    ApplyVolumes();
    if (nextLeadin) {
        nextLeadin.Reset();
        // The delay is read from the lead-in now on the source, so this must come after Play and
        // SetTime.
        CutToNewTrackEndOfLoop(nextTrack.Get(), loopNext, nullptr);
    } else {
        nextTrack.Reset();
    }
}

void MusicController::Awake() {
    // A second controller destroys its own object before it touches any source, and the check in
    // OnDestroy keeps it from clearing the first one's instance.
    if (instance && instance.Get() != this) {
        engine::Object::Destroy(GetGameObject());
        return;
    }
    ignoreActivatedList.clear();
    ignoreActivatedList.reserve(5);
    for (const auto& clip : ignoreActivatedClips) ignoreActivatedList.push_back(clip);
    if (!musicSource) musicSource = GetComponent<engine::AudioSource>();
    if (musicSource) {
        musicSource->clip = defaultTrack;
        if (defaultTrack && MayPlay(musicSource.Get())) musicSource->Play();
    }
    internalFadeInLength = nextInternalFadeInLength = fadeInLength;
    internalFadeOutLength = fadeOutLength;
    instance = this;
    ApplyVolumes();
}

void MusicController::OnDestroy() {
    if (instance.Get() == this) instance.Reset();
}

void MusicController::Update() {
    // Done ahead of the activated check, because an exempt sting still has to follow the global
    // volume and mute while the controller is deactivated.
    if (oneShotSoundSource) oneShotSoundSource->volume = OneShotVolume();
    if (!activated) return;
    const float delta = FrameDelta();
    // The three fade blocks are tested in sequence, not as alternatives, so a state set by one is
    // handled further down in the same frame.
    if (fadeState == FadeState::FadeOutIn) {
        if (StepFadeOut(delta)) {
            CutToNextTrack();
            fadeState = FadeState::FadeIn;
        }
        ApplyVolumes();
    }
    if (fadeState == FadeState::FadeOut) {
        if (StepFadeOut(delta)) {
            fadeState = FadeState::None;
            if (autoStartDefaultTrack) {
                CancelPending();
                SetNext(defaultTrack.Get(), true, nullptr);
                FadeInNextTrack();
            }
        }
        ApplyVolumes();
    }
    if (fadeState == FadeState::FadeIn) {
        if (StepFadeIn(delta)) fadeState = FadeState::None;
        ApplyVolumes();
    }
    // A gap of silence between a lead-in and its track must not bring in the default track, since
    // FadeInNextTrack would cancel the scheduled cut.
    const bool waitingForCut = nextTrack && IsInvoking("CutToNextTrack");
    if (!PlaysClip(musicSource.Get()) && !PlaysClip(oneShotSoundSource.Get()) && defaultTrack && autoStartDefaultTrack &&
        !waitingForCut) {
        nextInternalFadeInLength = fadeInDefaultTrackLength;
        SetNext(defaultTrack.Get(), true, nullptr);
        FadeInNextTrack();
    }
}

bool MusicController::IsExempt(const engine::AudioClip* clip) const {
    if (!clip) return false;
    for (const auto& exempt : ignoreActivatedList)
        if (exempt.Get() == clip) return true;
    return false;
}

// The exemption is judged by the clip on the source, so callers must assign the new clip before
// asking.
bool MusicController::MayPlay(const engine::AudioSource* source) const {
    return source && source->IsActiveAndEnabled() && (activated || IsExempt(source->clip.Get()));
}

// While deactivated, an exempt clip ignores the fade and musicVolume and takes the global volume.
// Otherwise, at fadeScale 0.5 and musicVolume 0.8, the music plays at 0.4 and the sting at 0.2.
float MusicController::OneShotVolume() const {
    if (!activated) {
        if (AudioVolumeControl::GetMuteAllSound()) return 0.0f;
        if (oneShotSoundSource && IsExempt(oneShotSoundSource->clip.Get())) return AudioVolumeControl::GetVolume();
    }
    // The sting fades with the square of the fade factor, so it drops out ahead of the music.
    return fadeScale * fadeScale * musicVolume;
}

void MusicController::ApplyVolumes() {
    if (musicSource) musicSource->volume = fadeScale * musicVolume;
    if (oneShotSoundSource) oneShotSoundSource->volume = OneShotVolume();
}

void MusicController::CancelPending() { CancelInvoke(); }

// Replaces all three values together, so no lead-in or loop flag from an earlier request carries
// over.
void MusicController::SetNext(engine::AudioClip* track, bool loop, engine::AudioClip* leadin) {
    nextTrack = track;
    loopNext = loop;
    nextLeadin = leadin;
}

float MusicController::FrameDelta() const {
    return realTime ? engine::Time::UnscaledDeltaTime() : engine::Time::DeltaTime();
}

bool MusicController::StepFadeOut(float delta) {
    if (internalFadeOutLength > 0.0f) {
        fadeScale -= delta / internalFadeOutLength;
        if (fadeScale > 0.0f) return false;
    }
    // Full scale is restored for whatever plays next. The sources are stopped before Update
    // applies the volumes, so the jump is not heard on the old track.
    fadeScale = 1.0f;
    if (engine::AudioSource* oneShot = oneShotSoundSource.Get();
        PlaysClip(oneShot) && (activated || !IsExempt(oneShot->clip.Get())))
        StopAndClear(oneShot);
    if (musicSource) StopAndClear(musicSource.Get());
    return true;
}

bool MusicController::StepFadeIn(float delta) {
    if (internalFadeInLength > 0.0f) {
        fadeScale += delta / internalFadeInLength;
        if (fadeScale < 1.0f) return false;
    }
    fadeScale = 1.0f;
    return true;
}

void MusicController::StopAndClear(engine::AudioSource* source) const {
    source->Stop();
    source->clip = nullptr;
}

}  // namespace zorvik
