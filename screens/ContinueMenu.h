#pragma once

#include <string>

#include "engine/math/AnimationCurve.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/tasks/Task.h"

namespace engine {
class AnimationClip;
class Animator;
class AudioClip;
class GameObject;
class Material;
class RichText;
}  // namespace engine

namespace zorvik {

class Hero;
class SoundEffectDefinition;
class SpeechBubble;

// The revive screen after the hero's last armour: it counts down on real time, sells a revive for
// energy (free in tutorial levels and until the revive tutorial is done), holds the count while a
// revive is being bought and starts it again after any popup, and hands a run that is not continued
// back to the game mode. The first story death teaches the revive with two speech bubbles instead.
class ContinueMenu : public engine::Behaviour {
public:
    static constexpr const char* PlacementId = "reviveEnergy";
    static constexpr const char* ReviveItemId = "revive";
    static constexpr const char* TutorialFlag = "TUTORIAL_REVIVE";

    // The text id of the tip shown at the next opening.
    static const std::string& ProTipId() { return proTipId; }
    static void ProTipId(const std::string& value) { proTipId = value; }

    void StartCountDown();
    void BuyRevivePressed();
    void SpeedUpCountDown();
    // The give-up button.
    void GameOver();
    // The revive: back to play at the last checkpoint with full armour.
    void Continue();
    int GetReviveCost() const;
    std::string ButtonText() const;
    bool VideoWatchReviveAvailable() const;

    bool IsCountingDown() const { return countingDown; }

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    // Scene data.
    engine::Ref<engine::RichText> counter;
    engine::Ref<engine::RichText> buttonText;
    engine::Ref<engine::RichText> proTipText;
    engine::Ref<engine::Material> timerLowMaterial;
    engine::AnimationCurve scaleCurve;
    engine::Ref<engine::AudioClip> heartBeatSound;
    engine::Ref<engine::AudioClip> gameOverSound;
    engine::Ref<SoundEffectDefinition> reviveSound;
    engine::Ref<engine::GameObject> adNotifier;
    engine::Ref<engine::Animator> animator;
    engine::Ref<engine::AnimationClip> gameOverAnimation;
    engine::Ref<SpeechBubble> bubbleTemplate;
    engine::Vector3 bubblePosition{0.5f, 0.6f, 0.0f};

    // Runtime.
    engine::Ref<engine::Material> defaultMaterial;
    float initalFontSize = 0.0f;
    bool gameOver = false;
    int paidRevives = 0;
    bool tutorialComplete = false;
    bool counterPaused = false;
    float timer = 0.0f;
    int baseCost = 1;
    int incrementalCost = 0;
    engine::Ref<SpeechBubble> bubble;
    engine::Ref<Hero> hero;
    bool started = false;

    static void Reset();

private:
    engine::Task CountDown(int startCount);
    engine::Task GameOverSequence();
    engine::Task RestartWhenNoPopup();
    engine::Task TutorialEnd(engine::Ref<Hero> revived);
    void StartTutorial();
    void OnHeroRespawn();
    void ShowBubble(const std::string& textId, bool dismissable);
    void ResetRevives();
    void ReadRemoteSettings();
    void UpdateAdNotifier();
    void SetCounterText(const std::string& text);

    bool countingDown = false;
    static std::string proTipId;
};

}  // namespace zorvik
