#pragma once

#include <memory>
#include <vector>

#include "engine/math/AnimationCurve.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace engine {
class AudioClip;
class AudioSource;
class RichText;
}  // namespace engine

namespace zorvik {

class StatCounter;

// The score of the current run, kept in the ModeRunScore stat. Everything that awards points goes
// through the static operations; the HUD component shows a number that chases the stat, ticks as it
// climbs and pulses. Before a component exists there is no bound stat and the operations do nothing.
class ScoreCounter : public engine::Behaviour {
public:
    // Adds to the stat and the shown number: no count-up.
    static void AddScore(float addition);
    // Adds to the stat only: the shown number counts up to it.
    static void AddScoreAnimated(float addition);
    // Queues the addition to land (animated) after `delay` seconds of game time.
    static void AddScoreAnimated(float addition, float delay);
    // Shows instantPercent of the bonus at once, counts up the rest and starts the bonus pulse.
    static void AddBonusScore(float addition, float instantPercent);
    // Lands every queued addition at once, with no count-up.
    static void FinalScoreTally();
    static void ResetScoreCounter();
    static int DisplayedScore();

    void SetScoreDisplay();
    void PlaySound(engine::AudioClip* clip);

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    static std::shared_ptr<StatCounter> score;
    static float animatedScore;
    static float lastCountClipTime;
    static float lastBonusTime;
    static std::vector<float> delayedScoreTimers;
    static std::vector<float> delayedScoreAdditions;
    static ScoreCounter* instance;

    // Scene data.
    engine::AnimationCurve scorePulse;
    engine::AnimationCurve bonusPulse;
    engine::Ref<engine::RichText> scoreCounter;
    std::vector<engine::Ref<engine::AudioSource>> AudioSources;
    int audioSourceIndex = 0;
    engine::Ref<engine::AudioClip> scoreCountClip;
    float minCountSpeed = 100.0f;
};

}  // namespace zorvik
