#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/math/AnimationCurve.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace zorvik {

class LevelSequence;
class SoundEffect;

// Start, loop and end sounds of a level sequence step, driven by the step's events; the loop's
// volume and pitch follow curves over the step's running time. The end sounds come at the step's
// completion, or at its end for a step that ends without completing.
class SequenceAudio : public engine::Behaviour {
public:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    engine::Ref<SoundEffect> startSoundEffect;
    engine::Ref<SoundEffect> loopSoundEffect;
    engine::Ref<SoundEffect> endSoundEffect;
    bool delayLoopByStartClipTime = false;
    engine::AnimationCurve volumeOverTime;
    engine::AnimationCurve pitchOverTime;
    float timeScale = 1.0f;
    bool endSequence = false;
    engine::Ref<engine::AudioSource> loopingSource;
    engine::Ref<engine::AudioSource> oneShotSource;
    engine::Ref<engine::AudioClip> startClip;
    engine::Ref<engine::AudioClip> loopingClip;
    engine::Ref<engine::AudioClip> endClip;
    float currentTime = 0.0f;
    engine::Ref<LevelSequence> sequence;

private:
    void OnSequenceStart(LevelSequence* step);
    void OnSequenceComplete(LevelSequence* step);
    void OnSequenceEnd(LevelSequence* step);
    void OnSequencePaused(LevelSequence* step);
    void OnSequenceResumed(LevelSequence* step);
    void OnSequenceReset(LevelSequence* step);
    void ApplyCurves();
    engine::AudioSource* OneShotSource() const;

    engine::Ref<LevelSequence> subscribed;
    bool completed = false;
};

}  // namespace zorvik
