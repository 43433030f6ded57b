// The run score and the combo counter of the in-level HUD.
#include <string>

#include "audiofx/SoundEffectDefinition.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "engine/text/RichText.h"
#include "missions/ComboCounter.h"
#include "missions/ScoreCounter.h"

namespace content {

namespace {
// Builds the score readout and the combo counter as two child objects under the HUD root, wiring
// texts, curves, animator and sounds in code. The combo object is inactive while its fields are
// filled and is switched on as the last step, so its counter starts with its references in place.
// Sounds are loaded from Resources by name, and the multiplier sound is a separate definition that
// borrows what UIBlip holds.
constexpr int kTickVoices = 3;
// Used as the end time of comboTimeoutPulse, so the combo length travels in the curve and has no
// field of its own here.
constexpr float kComboSeconds = 4.0f;

engine::GameObject* Child(engine::GameObject& parent, const char* name) {
    engine::GameObject* go = engine::GameObject::Create(name);
    go->GetTransform()->SetParent(parent.GetTransform(), false);
    return go;
}

zorvik::SoundEffectDefinition* UISound(const char* name) {
    return engine::Resources::Load<zorvik::SoundEffectDefinition>(std::string("SoundDefinitions/") + name);
}

// Its own definition, the blip's clip on the blip's group: the combo counter sets its pitch per step.
zorvik::SoundEffectDefinition* MultiplierSound() {
    auto* sound = engine::World::CreateAsset<zorvik::SoundEffectDefinition>("ComboMultiplierAdded");
    // Without UIBlip the new definition is still returned, just with no clips or mixer group from
    // here, so the caller gets an object either way.
    if (const zorvik::SoundEffectDefinition* blip = UISound("UIBlip")) {
        sound->clips = blip->clips;
        sound->audioMixerGroup = blip->audioMixerGroup;
    }
    return sound;
}
}  // namespace

void AddHudScoreAndCombo(engine::GameObject& root) {
    engine::GameObject* scoreObject = Child(root, "ScoreCounter");
    auto* score = scoreObject->AddComponent<zorvik::ScoreCounter>();
    score->scoreCounter = Child(*scoreObject, "Score")->AddComponent<engine::RichText>();
    // Both pulses start high and fall to zero: the score's from 0.15 over 0.1 seconds, the bonus's
    // from 0.4 over 0.3, so a bonus kicks harder and longer.
    score->scorePulse = engine::AnimationCurve::Linear(0.0f, 0.15f, 0.1f, 0.0f);
    score->bonusPulse = engine::AnimationCurve::Linear(0.0f, 0.4f, 0.3f, 0.0f);
    for (int i = 0; i < kTickVoices; ++i) score->AudioSources.emplace_back(scoreObject->AddComponent<engine::AudioSource>());
    // The empty check guards front(), which is undefined on an empty list; if either test fails,
    // scoreCountClip keeps its default.
    if (zorvik::SoundEffectDefinition* blip = UISound("UIBlip"); blip && !blip->clips.empty())
        score->scoreCountClip = blip->clips.front();

    engine::GameObject* comboObject = Child(root, "ComboCounter");
    engine::AnimatorController* controller = engine::AnimatorController::Create("ComboCounterController");
    controller->AddState("ComboTally", engine::AnimationClip::Create("ComboTally", 0.5f));
    controller->AddState("ComboCounter", engine::AnimationClip::Create("ComboCounterShow", 0.25f));
    controller->AddState("ComboLost", engine::AnimationClip::Create("ComboLost", 0.5f));
    auto* animator = comboObject->AddComponent<engine::Animator>();
    animator->SetController(controller);
    // Set before the counter is added: its creation reads the animator and the combo length.
    engine::GameObject* pulse = Child(*comboObject, "Pulse");
    // Hits and Multiplier hang under Pulse, so scaling Pulse scales both on top of their own
    // scale: 1.2 on Pulse and 1.5 on Hits shows the hits at 1.8.
    engine::GameObject* hits = Child(*pulse, "Hits");
    engine::GameObject* multiplier = Child(*pulse, "Multiplier");
    // Must come before AddComponent, or the counter would start up with its fields still unset.
    comboObject->SetActive(false);
    auto* combo = comboObject->AddComponent<zorvik::ComboCounter>();
    combo->animator = animator;
    combo->comboTimeoutPulse = engine::AnimationCurve::Linear(0.0f, 0.0f, kComboSeconds, 0.2f);
    combo->counterPulse = engine::AnimationCurve::Linear(0.0f, 0.3f, 0.15f, 0.0f);
    combo->hitsCounter = hits->AddComponent<engine::RichText>();
    combo->multiplierCounter = multiplier->AddComponent<engine::RichText>();
    combo->hitsScale = hits->GetTransform();
    combo->multiplierScale = multiplier->GetTransform();
    combo->pulseScale = pulse->GetTransform();
    combo->comboTallyClip = UISound("UIBlip");
    combo->comboLostSound = UISound("UIBlip");
    combo->multiplierAddedClip = MultiplierSound();
    comboObject->SetActive(true);
}

}  // namespace content
