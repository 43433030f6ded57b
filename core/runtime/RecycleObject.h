#pragma once

#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/animation/RuntimeAnimatorController.h"
#include "engine/audio/AudioSource.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace zorvik {

class Blinker;
class RendererExtra;
class SharedParticleEmitter;
class SoundEffect;

enum class RecycleWhen { Longest = 0, Shortest = 1, Custom = 2 };

// Puts a spawned object (an effect, a trail, a pickup, a sound carrier) away once it has played
// out: the durations of its emitter, sound, clip, blinker and a custom timeout are measured once,
// and every start (also on reuse from a pool) arms a countdown with the longest or the shortest,
// or with nothing when its owner sets the time. A recycle happens at most once per start.
class RecycleObject : public engine::Behaviour {
public:
    RecycleWhen recycleWhen = RecycleWhen::Longest;
    bool onEmitterLifetime = true;
    bool onSoundEnd = true;
    bool onAnimationEnd = true;  // authoring aid only; a set clip always counts
    bool onTimeout = false;
    float timeout = 0.0f;
    bool realtime = false;
    engine::Ref<engine::AnimationClip> animationClip;
    engine::Ref<engine::AudioSource> audioSource;
    engine::Ref<SoundEffect> soundEffect;
    engine::Ref<SharedParticleEmitter> sharedEmitter;
    engine::Ref<engine::ParticleSystem> emitter;
    engine::Ref<Blinker> blinker;  // a template: a pooled blink starts on every start
    engine::Ref<RendererExtra> rendererExtra;
    bool pooled = true;
    bool fastPool = false;
    engine::Ref<engine::Animator> speedAnimator;

    void Recycle();
    // Replaces any running countdown; 0 recycles at the next frame step.
    void RecycleInSeconds(float delaySeconds);
    float GetDelay() const { return delay; }
    float GetDelayLongest() const { return delayLongest; }
    float GetDelayShortest() const { return delayShortest; }

    bool IsRecycled() const { return recycled; }
    bool IsCountingDown() const { return autoRecycle; }
    float RecycleTimer() const { return recycleTimer; }

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDisable() override;
    void OnEndOfLevelAutoPool() { Recycle(); }

private:
    void CalculateDelay();

    float delay = 0.0f;
    float delayLongest = 0.0f;
    float delayShortest = 0.0f;
    bool recycled = false;
    bool autoRecycle = false;
    float recycleTimer = 0.0f;
};

}  // namespace zorvik
