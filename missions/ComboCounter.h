#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "engine/events/Event.h"
#include "engine/math/AnimationCurve.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace engine {
class Animator;
class RichText;
class Transform;
}  // namespace engine

namespace zorvik {

class SoundEffectDefinition;
class StatCounter;

// The combo of the in-level HUD. Damage adds hits, callouts add to the multiplier; each refills the
// timer, and when it runs out the combo is tallied into the run score (damage rounded up times the
// multiplier rounded down) or, with no damage, lost. All state is static; one component draws it.
class ComboCounter : public engine::Behaviour {
public:
    // Starts the combo when none runs, adds the damage to the combo's damage total, stamps the hit
    // time and refills the combo timer.
    static void AddHit(float addition);
    static void AddMultiplier(float addition, float comboExtensionScalar);
    // Refills by duration × scalar, capped at the full duration; does not start a combo.
    static void ExtendCombo(float scalar);
    static void ResetComboTimer();
    static bool IsComboActive() { return comboActive; }
    static float ComboDuration() { return duration; }
    static void ComboTally();
    static void ComboLost();
    // Queues the combo's score (0.2 s delay) and ends the combo; nothing when no combo runs.
    static void FinalComboTally();
    static void ResetCombo();
    static float GetMultiplierSoundPitch();
    static void UpdateHitsDisplay();
    static void UpdateMultiplierDisplay();

    void OnResartLevel();

    void Awake() override;
    void OnEnable() override;
    void Update() override;
    void OnDestroy() override;

    static bool comboActive;
    static float comboTimer;
    // The full timer length.
    static float duration;
    static std::shared_ptr<StatCounter> damage;
    static std::shared_ptr<StatCounter> multiplier;
    static std::shared_ptr<StatCounter> multiplierTime;
    static std::shared_ptr<StatCounter> comboDuration;
    // Game time of the last hit.
    static float hitTime;
    static int multiplierAdditionCounter;
    static int64_t lastMultiplierFrame;
    // A just-intonation chromatic octave.
    static constexpr std::array<float, 12> pitchTable = {1.0f,   1.0666667f, 1.125f, 1.2f,       1.25f,      1.3333334f,
                                                         1.40625f, 1.5f,     1.6f,   1.6666666f, 1.7777778f, 1.875f};
    static uint32_t comboCounterHash;
    static uint32_t comboTallyHash;
    static uint32_t comboLostHash;
    static ComboCounter* instance;
    static engine::Event<> onComboOver;

    // Scene data.
    engine::Ref<engine::Animator> animator;
    engine::AnimationCurve counterPulse;
    // Its last key's time is the combo length.
    engine::AnimationCurve comboTimeoutPulse;
    engine::Ref<engine::RichText> hitsCounter;
    engine::Ref<engine::RichText> multiplierCounter;
    engine::Ref<engine::Transform> hitsScale;
    engine::Ref<engine::Transform> multiplierScale;
    engine::Ref<engine::Transform> pulseScale;
    engine::Ref<SoundEffectDefinition> comboTallyClip;
    engine::Ref<SoundEffectDefinition> comboLostSound;
    engine::Ref<SoundEffectDefinition> multiplierAddedClip;

private:
    static void ActivateCombo();
    static void BindStats();
    static void PlayState(uint32_t hash, float normalizedTime);
    static void PlayUISound(SoundEffectDefinition* sound);
};

}  // namespace zorvik
