/*
 * Keeps a run's score in a stat and moves a displayed number towards it. The static operations
 * change the stat and the number together, change the stat alone so that Update closes the gap, or
 * queue an addition for Update to count down. Awake binds the stat and then clears the run, so an
 * earlier score does not carry over. The score state is shared by all components, while text,
 * sounds and curves belong to each one.
 */
#include "missions/ScoreCounter.h"

#include <cmath>

#include "core/save/StatCounter.h"
#include "core/save/StatID.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Statics.h"
#include "engine/reflect/Registration.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/text/RichText.h"
#include "engine/time/Time.h"

namespace zorvik {

std::shared_ptr<StatCounter> ScoreCounter::score;
float ScoreCounter::animatedScore = 0.0f;
float ScoreCounter::lastCountClipTime = 0.0f;
float ScoreCounter::lastBonusTime = 0.0f;
std::vector<float> ScoreCounter::delayedScoreTimers;
std::vector<float> ScoreCounter::delayedScoreAdditions;
ScoreCounter* ScoreCounter::instance = nullptr;

namespace {
constexpr int kDelayedCapacity = 10;
constexpr float kCountClipInterval = 0.05f;
constexpr std::string_view kScoreFormat = "<mspace=0.3>{0}</mspace>";

void ResetStatics() {
    ScoreCounter::score.reset();
    ScoreCounter::animatedScore = 0.0f;
    ScoreCounter::lastCountClipTime = 0.0f;
    ScoreCounter::lastBonusTime = 0.0f;
    // Keep the lists' storage: they are made once and reused.
    ScoreCounter::delayedScoreTimers.clear();
    ScoreCounter::delayedScoreAdditions.clear();
    ScoreCounter::delayedScoreTimers.reserve(kDelayedCapacity);
    ScoreCounter::delayedScoreAdditions.reserve(kDelayedCapacity);
    ScoreCounter::instance = nullptr;
}

const engine::ClassRegistration<ScoreCounter> registration{"ScoreCounter"};
const engine::Statics::Registration reset{"ScoreCounter", ResetStatics};

float Now() { return static_cast<float>(engine::Time::GameTime()); }
}  // namespace

void ScoreCounter::AddScore(float addition) {
    if (!score) return;
    score->Add(addition);
    // Moving both by the same amount leaves any count-up already running with the same gap to
    // close.
    animatedScore += addition;
}

void ScoreCounter::AddScoreAnimated(float addition) {
    if (!score) return;
    score->Add(addition);
}

void ScoreCounter::AddScoreAnimated(float addition, float delay) {
    if (!score) return;
    // The two lists are parallel: a timer and its addition share an index, so they must be pushed,
    // erased and cleared together.
    delayedScoreTimers.push_back(delay);
    delayedScoreAdditions.push_back(addition);
}

void ScoreCounter::AddBonusScore(float addition, float instantPercent) {
    if (!score) return;
    lastBonusTime = Now();
    // A bonus of 100 with instantPercent 0.25 shows 25 at once and leaves 75 to count up; the stat
    // gets all 100 now.
    const float instant = addition * instantPercent;
    AddScore(instant);
    AddScoreAnimated(addition - instant);
}

void ScoreCounter::FinalScoreTally() {
    if (!score) return;
    float total = static_cast<float>(score->IntValue());
    for (float addition : delayedScoreAdditions) total += addition;
    // Rounds up to a whole score: 120 with 10.5 still queued gives 130.5, stored as 131.
    score->SetIntValue(static_cast<int>(std::ceil(total)));
    // Closes the gap, so the next Update has nothing left to count.
    animatedScore = static_cast<float>(score->IntValue());
    delayedScoreTimers.clear();
    delayedScoreAdditions.clear();
    if (instance) instance->SetScoreDisplay();
}

void ScoreCounter::ResetScoreCounter() {
    if (score) score->SetIntValue(0);
    animatedScore = 0.0f;
    delayedScoreTimers.clear();
    delayedScoreAdditions.clear();
    if (instance) instance->SetScoreDisplay();
}

int ScoreCounter::DisplayedScore() { return static_cast<int>(std::ceil(animatedScore)); }

void ScoreCounter::SetScoreDisplay() {
    if (scoreCounter) scoreCounter->SetText(kScoreFormat, static_cast<double>(DisplayedScore()));
}

void ScoreCounter::PlaySound(engine::AudioClip* clip) {
    if (AudioSources.empty()) return;
    // The index is a public field and the list may have changed size, so it is brought back into
    // range before use.
    if (audioSourceIndex < 0 || audioSourceIndex >= static_cast<int>(AudioSources.size())) audioSourceIndex = 0;
    engine::AudioSource* source = AudioSources[static_cast<size_t>(audioSourceIndex)].Get();
    // Sources take turns, so quick ticks can overlap. The index advances before the null test, so
    // an empty slot costs one sound and does not block the rotation.
    audioSourceIndex = (audioSourceIndex + 1) % static_cast<int>(AudioSources.size());
    if (!source) return;
    source->clip = clip;
    source->Play();
}

void ScoreCounter::Awake() {
    score = StatCounter::GetStatCounter(StatID::ModeRunScore);
    instance = this;
    delayedScoreTimers.reserve(kDelayedCapacity);
    delayedScoreAdditions.reserve(kDelayedCapacity);
    ResetScoreCounter();
}

void ScoreCounter::OnDestroy() {
    // Another component may have taken over as instance since; its pointer must survive this one's
    // end.
    if (instance == this) instance = nullptr;
}

void ScoreCounter::Update() {
    if (!score) return;
    const float delta = engine::Time::DeltaTime();
    const float now = Now();

    const float target = score->FloatValue();
    const float gap = target - animatedScore;
    // Speed follows the gap but has a floor. With the default minimum of 100, a gap of 300 counts
    // at 900 per second and a gap of 10 at 100.
    const float speed = std::max(std::fabs(gap * 3.0f), minCountSpeed);
    const float step = speed * delta;
    // Lands exactly on the target when one step would reach it, which prevents overshooting. The
    // sign of the gap lets the number count down too.
    const float shown = std::fabs(gap) <= step ? target : animatedScore + std::copysign(step, gap);

    // Ticks only when the displayed whole number rises, and no more often than the interval
    // allows.
    if (std::ceil(shown) > std::ceil(animatedScore) && now - lastCountClipTime > kCountClipInterval) {
        PlaySound(scoreCountClip.Get());
        lastCountClipTime = now;
    }
    animatedScore = shown;
    SetScoreDisplay();

    if (scoreCounter) {
        // Each curve gives an offset from normal size, so 0 leaves the scale at 1. The two pulses
        // multiply.
        const float scale = (scorePulse.Evaluate(now - lastCountClipTime) + 1.0f) *
                            (bonusPulse.Evaluate(now - lastBonusTime) + 1.0f);
        scoreCounter->GetTransform()->SetLocalScale(engine::Vector3(scale, scale, scale));
    }

    // Runs backwards so that erasing an entry does not shift those still to be visited. An
    // addition landing here starts to count up in the next Update, as this frame's target was
    // already read.
    for (int i = static_cast<int>(delayedScoreTimers.size()) - 1; i >= 0; --i) {
        const auto index = static_cast<size_t>(i);
        delayedScoreTimers[index] -= delta;
        if (delayedScoreTimers[index] <= 0.0f) {
            const float addition = delayedScoreAdditions[index];
            delayedScoreTimers.erase(delayedScoreTimers.begin() + i);
            delayedScoreAdditions.erase(delayedScoreAdditions.begin() + i);
            AddScoreAnimated(addition);
        }
    }
}

}  // namespace zorvik
