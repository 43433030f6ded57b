#include "missions/ComboCounter.h"

#include <algorithm>
#include <cmath>

#include "audiofx/SoundEffectDefinition.h"
#include "audiofx/SoundEffectManager.h"
#include "core/save/StatCounter.h"
#include "core/save/StatID.h"
#include "engine/animation/Animator.h"
#include "engine/core/Statics.h"
#include "engine/reflect/Registration.h"
#include "engine/scene/Transform.h"
#include "engine/text/RichText.h"
#include "engine/time/Time.h"
#include "levels/LevelController.h"
#include "missions/ScoreCounter.h"

namespace zorvik {

bool ComboCounter::comboActive = false;
float ComboCounter::comboTimer = 0.0f;
float ComboCounter::duration = 0.0f;
std::shared_ptr<StatCounter> ComboCounter::damage;
std::shared_ptr<StatCounter> ComboCounter::multiplier;
std::shared_ptr<StatCounter> ComboCounter::multiplierTime;
std::shared_ptr<StatCounter> ComboCounter::comboDuration;
float ComboCounter::hitTime = 0.0f;
int ComboCounter::multiplierAdditionCounter = 0;
int64_t ComboCounter::lastMultiplierFrame = 0;
uint32_t ComboCounter::comboCounterHash = 0;
uint32_t ComboCounter::comboTallyHash = 0;
uint32_t ComboCounter::comboLostHash = 0;
ComboCounter* ComboCounter::instance = nullptr;
engine::Event<> ComboCounter::onComboOver;

namespace {
constexpr std::string_view kCounterFormat = "<mspace=0.3>{0}</mspace>";
constexpr float kTallyDelay = 0.2f;

const engine::ClassRegistration<ComboCounter> registration{"ComboCounter", [](auto& c) {
    c.Method("OnResartLevel", &ComboCounter::OnResartLevel);
}};
const engine::Statics::Registration reset{"ComboCounter", [] {
    ComboCounter::comboActive = false;
    ComboCounter::comboTimer = 0.0f;
    ComboCounter::duration = 0.0f;
    ComboCounter::damage.reset();
    ComboCounter::multiplier.reset();
    ComboCounter::multiplierTime.reset();
    ComboCounter::comboDuration.reset();
    ComboCounter::hitTime = 0.0f;
    ComboCounter::multiplierAdditionCounter = 0;
    ComboCounter::lastMultiplierFrame = 0;
    ComboCounter::instance = nullptr;
    ComboCounter::onComboOver.Clear();
}};

float Now() { return static_cast<float>(engine::Time::GameTime()); }

void Scale(engine::Transform* transform, float scale) {
    if (transform) transform->SetLocalScale(engine::Vector3(scale, scale, scale));
}

bool InstanceLive() { return ComboCounter::instance && ComboCounter::instance->IsActiveAndEnabled(); }
}  // namespace

// The hit model adds hits with no HUD in place; the stats are the same shared counters either way.
void ComboCounter::BindStats() {
    if (damage) return;
    damage = StatCounter::GetStatCounter(StatID::ComboDamage);
    multiplier = StatCounter::GetStatCounter(StatID::ComboMultiplier);
    multiplierTime = StatCounter::GetStatCounter(StatID::ComboTimer);
    comboDuration = StatCounter::GetStatCounter(StatID::ComboDuration);
}

void ComboCounter::AddHit(float addition) {
    BindStats();
    if (!comboActive) ActivateCombo();
    damage->Add(addition);
    hitTime = Now();
    UpdateHitsDisplay();
    ExtendCombo(1.0f);
}

void ComboCounter::AddMultiplier(float addition, float comboExtensionScalar) {
    BindStats();
    if (!comboActive) ActivateCombo();
    multiplier->Add(addition);
    multiplierTime->SetFloatValue(Now());
    UpdateMultiplierDisplay();
    ExtendCombo(comboExtensionScalar);

    // At most one sound in two frames, so a burst of callouts rises one step.
    const int64_t frame = engine::Time::FrameCount();
    if (lastMultiplierFrame >= frame - 1) return;
    ++multiplierAdditionCounter;
    SoundEffectDefinition* sound = instance ? instance->multiplierAddedClip.Get() : nullptr;
    if (sound) {
        if (sound->clips.size() == 1) {
            const float pitch = 0.5f * GetMultiplierSoundPitch();
            sound->pitchRange.SetMinMax(pitch, pitch);
        }
        SoundEffectManager::Play(sound, instance->GetGameObject(), 0.0f, 0);
    }
    lastMultiplierFrame = frame;
}

void ComboCounter::ExtendCombo(float scalar) { comboTimer = std::min(duration, duration * scalar + comboTimer); }

void ComboCounter::ResetComboTimer() { comboTimer = duration; }

void ComboCounter::PlayUISound(SoundEffectDefinition* sound) {
    if (instance && sound) SoundEffectManager::PlayUISound(sound, instance->GetGameObject());
}

void ComboCounter::PlayState(uint32_t hash, float normalizedTime) {
    if (InstanceLive() && instance->animator) instance->animator->Play(hash, 0, normalizedTime);
}

void ComboCounter::ComboTally() {
    if (!comboActive) return;
    PlayUISound(instance ? instance->comboTallyClip.Get() : nullptr);
    PlayState(comboTallyHash, 0.0f);
    FinalComboTally();
}

void ComboCounter::ComboLost() {
    if (!comboActive) return;
    PlayUISound(instance ? instance->comboLostSound.Get() : nullptr);
    PlayState(comboLostHash, 0.0f);
    ResetCombo();
}

void ComboCounter::FinalComboTally() {
    if (!comboActive) return;
    BindStats();
    const auto hits = static_cast<int64_t>(std::ceil(damage->FloatValue()));
    const auto times = static_cast<int64_t>(std::floor(multiplier->FloatValue()));
    ScoreCounter::AddScoreAnimated(static_cast<float>(hits * times), kTallyDelay);
    ResetCombo();
}

void ComboCounter::ResetCombo() {
    BindStats();
    comboDuration->SetFloatValue(0.0f);
    if (instance) SoundEffectDefinition::ResetClipSelection(instance->multiplierAddedClip.Get());
    comboActive = false;
    damage->SetFloatValue(0.0f);
    multiplier->SetFloatValue(1.0f);
    onComboOver.Raise();
}

void ComboCounter::ActivateCombo() {
    BindStats();
    comboActive = true;
    comboTimer = duration;
    multiplierAdditionCounter = 0;
    hitTime = 0.0f;
    multiplierTime->SetFloatValue(0.0f);
    UpdateHitsDisplay();
    UpdateMultiplierDisplay();
    PlayState(comboCounterHash, 0.0f);
}

void ComboCounter::UpdateHitsDisplay() {
    if (instance && instance->hitsCounter && damage)
        instance->hitsCounter->SetText(kCounterFormat, std::ceil(static_cast<double>(damage->FloatValue())));
}

void ComboCounter::UpdateMultiplierDisplay() {
    if (instance && instance->multiplierCounter && multiplier)
        instance->multiplierCounter->SetText(kCounterFormat, std::floor(static_cast<double>(multiplier->FloatValue())));
}

float ComboCounter::GetMultiplierSoundPitch() {
    const int n = std::min(multiplierAdditionCounter, 2 * 12);
    return static_cast<float>(n / 12 + 1) * pitchTable[static_cast<size_t>(n % 12)];
}

void ComboCounter::OnResartLevel() {
    ResetCombo();
    if (IsActiveAndEnabled() && animator) animator->Play(comboTallyHash, 0, 1.0f);
}

void ComboCounter::Awake() {
    comboCounterHash = engine::Animator::StringToHash("ComboCounter");
    comboTallyHash = engine::Animator::StringToHash("ComboTally");
    comboLostHash = engine::Animator::StringToHash("ComboLost");
    instance = this;
    hitTime = 0.0f;
    damage.reset();
    BindStats();
    if (animator) animator->Play(comboTallyHash, 0, 1.0f);
    ResetCombo();
    LevelController::onLevelRestart.Add(this, &ComboCounter::OnResartLevel);
    duration = comboTimeoutPulse.Duration();
}

void ComboCounter::OnEnable() {
    if (instance != this || !animator) return;
    animator->Play(comboActive ? comboCounterHash : comboTallyHash, 0, 1.0f);
}

void ComboCounter::OnDestroy() {
    LevelController::onLevelRestart.Remove(this, &ComboCounter::OnResartLevel);
    if (instance == this) instance = nullptr;
}

void ComboCounter::Update() {
    const float delta = engine::Time::DeltaTime();
    if (comboTimer > 0.0f) {
        BindStats();
        comboDuration->Add(delta);
        comboTimer -= delta;
        if (comboTimer <= 0.0f) {
            if (!comboActive)
                ResetCombo();
            else if (damage->FloatValue() > 0.0f)
                ComboTally();
            else
                ComboLost();
        }
    }
    if (!comboActive) return;
    const float now = Now();
    Scale(pulseScale.Get(), comboTimeoutPulse.Evaluate(duration - comboTimer) + 1.0f);
    Scale(hitsScale.Get(), counterPulse.Evaluate(now - hitTime) + 1.0f);
    Scale(multiplierScale.Get(), counterPulse.Evaluate(now - multiplierTime->FloatValue()) + 1.0f);
}

}  // namespace zorvik
