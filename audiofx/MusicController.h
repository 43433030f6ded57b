/*
 * Offers one shared music player through GetInstance, with requests that cut, fade or play a sting
 * and setters for volume and activation. The next fields hold what is queued, the internal lengths
 * govern the running fade, and the plain lengths are the configured defaults. Fades advance only
 * in Update, so a request returns before its fade is done.
 */
#pragma once

#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/tasks/Task.h"

namespace engine {
class AudioSource;
}

namespace zorvik {

// The one music player: a music source for tracks and lead-ins, a one-shot source for stings, and a
// small fade state machine stepped every frame. Pending timed calls are cancelled by every request
// that changes what plays, so the last request wins.
class MusicController : public engine::Behaviour {
public:
    // FadeOutIn fades the current sound out and then cuts to the queued track; FadeOut ends in
    // silence unless the default track auto-starts.
    enum class FadeState { None = 0, FadeOut = 1, FadeIn = 2, FadeOutIn = 3 };

    // Null before the first controller's Awake and again after that controller is destroyed, so
    // callers must check it.
    static MusicController* GetInstance();

    engine::AudioClip* CurrentTrack() const;
    bool Activated() const { return activated; }
    void Activated(bool value);
    // Includes the running fade, unlike the setter: at fadeScale 0.5 and musicVolume 0.8 it
    // returns 0.4, and writing that back would lower the setting itself.
    float MusicVolume() const { return fadeScale * musicVolume; }
    void MusicVolume(float value);
    // Changes only what later requests and the auto-start use; the track now playing goes on.
    void SetDefaultTrack(engine::AudioClip* clip) { defaultTrack = clip; }
    void AutoStartDefaultTrack(bool value) { autoStartDefaultTrack = value; }
    void PlayDefaultTrack();
    void CutToNewTrack(engine::AudioClip* clip, bool loop, float startTimeSeconds = 0.0f,
                       engine::AudioClip* leadin = nullptr);
    // Reached only with all five arguments. In a three-argument call a bool in third place
    // converts to the start time, true meaning 1 second.
    void CutToNewTrack(engine::AudioClip* clip, bool loop, bool ignoreIfTrackIsAlreadyPlaying, float startTimeSeconds,
                       engine::AudioClip* leadin);
    void FadeInNewTrack(engine::AudioClip* clip, bool loop, engine::AudioClip* leadin = nullptr);
    void FadeInNewTrackDelayed(engine::AudioClip* clip, float delay, bool loop, engine::AudioClip* leadin = nullptr);
    void FadeInDefaultTrack();
    void FadeInDefaultTrackImediate();
    void FadeInDefaultTrackEndOfLoop(float fadeLength);
    void CutToNewTrackEndOfLoop(engine::AudioClip* clip, bool loop, engine::AudioClip* leadin = nullptr);
    void CutToDefaultTrackEndOfLoop();
    void FadeOut() { FadeOut(fadeOutLength); }
    void FadeOut(float length);
    void PlayOneShot(engine::AudioClip* clip);
    void StopAndPlayOneShot(engine::AudioClip* clip, float resumeFadeLength);

    FadeState GetFadeState() const { return fadeState; }
    float FadeScale() const { return fadeScale; }

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    // Called by name from the controller's timed calls.
    void FadeInNextTrack();
    void CutToNextTrack();
    void ResumeTrack();

    // Scene data.
    engine::Ref<engine::AudioClip> defaultTrack;
    engine::Ref<engine::AudioSource> musicSource;
    engine::Ref<engine::AudioSource> oneShotSoundSource;
    float fadeOutLength = 2.5f;
    float fadeInLength = 0.0f;
    float fadeInDefaultTrackLength = 2.0f;
    // Set while a sting holds the music silent; a cut or ResumeTrack clears it.
    bool musicMuted = false;
    // Clips that may play even while activated is false. Awake copies them into
    // ignoreActivatedList, so later edits here have no effect.
    std::vector<engine::Ref<engine::AudioClip>> ignoreActivatedClips;
    bool activated = true;
    float internalFadeInLength = 0.0f;
    float internalFadeOutLength = 0.0f;
    engine::Ref<engine::AudioClip> nextLeadin;
    engine::Ref<engine::AudioClip> nextTrack;
    bool loopNext = true;
    float startTime = 0.0f;
    float nextInternalFadeInLength = 0.0f;
    float musicVolume = 1.0f;
    float fadeScale = 1.0f;
    FadeState fadeState = FadeState::None;
    bool autoStartDefaultTrack = true;
    bool realTime = false;

private:
    bool IsExempt(const engine::AudioClip* clip) const;
    bool MayPlay(const engine::AudioSource* source) const;
    float OneShotVolume() const;
    void ApplyVolumes();
    void CancelPending();
    void SetNext(engine::AudioClip* track, bool loop, engine::AudioClip* leadin);
    float FrameDelta() const;
    bool StepFadeOut(float delta);
    bool StepFadeIn(float delta);
    void StopAndClear(engine::AudioSource* source) const;
    engine::Task WaitForDefaultTrack(float remaining);

    std::vector<engine::Ref<engine::AudioClip>> ignoreActivatedList;
    engine::TaskHandle defaultTrackWait;
};

}  // namespace zorvik
