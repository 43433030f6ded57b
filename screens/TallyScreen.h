#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/tasks/Task.h"

namespace engine {
class AnimationClip;
class Animator;
class Material;
class Object;
class Renderer;
class RichText;
class Transform;
}  // namespace engine

namespace zorvik {

class Coin;
class EffectDefinition;
class SharedParticleEmitter;
class SoundEffectDefinition;
class SoundEffectInstance;
class StatCounter;
class TallyStar;
class UIElement;

// The results screen after a run, on "TallyMenu". Story runs count the score against the level's
// three medal targets and wait for Continue; every run then counts its coins, gems and points,
// may offer to double them for a rewarded video, pays the currency, and pours the points into the
// Zorvik meter (a case per full bar while a slot is free) and what is left into the coins meter.
// The tally runs on game time as a task of the caller's long-lived object; the buttons and the video
// only set static flags that it polls. The numbers are stat counters that stat displays show. What
// it pays is owed from the run's end (OwedTallyRewards) and each share is paid through that record.
class TallyScreen : public engine::Behaviour {
public:
    static constexpr int coinsMeterFull = 50000;
    static constexpr int coinsMeterStep = 10000;
    static constexpr int coinsPerStep = 10;
    static constexpr int coinsMeterBonus = 50;
    static constexpr int coinsFlownPerStep = 10;
    static constexpr int coinsFlownForBonus = 20;

    engine::Task Tally();
    engine::Task TallyMedals();
    engine::Task TallyRewards();

    void ContinuePressed();
    void TargetScore1StarPressed();
    void TargetScore2StarPressed();
    void TargetScore3StarPressed();
    void RewardDoublerClicked();
    void DoublerNoThanksPressed();
    static void RewardDoublerAdReward();
    static void RewardDoublerCanceled();
    void OnRemoteSettingsUpdated();

    void SetZorvikMeter(float current, float target);
    void SetZorvikCoinsMeter(float current, float maximum);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    static bool IsTallying;
    static bool waitForContinueToRewards;
    static bool waitingForDoubler;
    static bool adRewardDoubler;
    static const std::string RewardDoublerPlacementId;

    // Scene data: panels and buttons.
    engine::Ref<engine::GameObject> scoresPanel;
    engine::Ref<engine::GameObject> rewardsPanel;
    engine::Ref<engine::GameObject> rewardsDoubledObject;
    engine::Ref<engine::GameObject> xpPanelObject;
    engine::Ref<engine::GameObject> zorvikCoinsObject;
    engine::Ref<engine::GameObject> coinPile;
    engine::Ref<UIElement> continueButton;
    engine::Ref<UIElement> doublerButton;
    engine::Ref<UIElement> noThanksButton;

    // Scene data: clips, stars and heading.
    engine::Ref<engine::Animator> animator;
    engine::Ref<engine::AnimationClip> highScoreAnimation;
    engine::Ref<engine::AnimationClip> rewardsDoubledAnimation;
    engine::Ref<TallyStar> medal1;
    engine::Ref<TallyStar> medal2;
    engine::Ref<TallyStar> medal3;
    engine::Ref<engine::GameObject> gemMedalRewardIcon;
    engine::Ref<engine::RichText> highScoreHeading;

    // Scene data: sounds. The plain ones are a clip or a definition.
    engine::Ref<engine::Object> scoresOnSound;
    engine::Ref<engine::Object> missionBestSound;
    engine::Ref<engine::Object> continueButtonOnSound;
    engine::Ref<engine::Object> continueButtonPressedSound;
    engine::Ref<SoundEffectDefinition> tallyScoreSound;
    engine::Ref<engine::GameObject> scoreCounterSoundObject;
    engine::Ref<SoundEffectDefinition> medalSound;
    engine::Ref<SoundEffectDefinition> tallyCoinSound;
    engine::Ref<SoundEffectDefinition> tallyGemSound;
    engine::Ref<SoundEffectDefinition> earnCoinSound;
    engine::Ref<SoundEffectDefinition> earnGemSound;
    engine::Ref<engine::GameObject> coinCounterSoundObject;
    engine::Ref<engine::Object> doubleButtonOnSound;
    engine::Ref<engine::Object> noThanksClickedSound;
    engine::Ref<engine::Object> doublerSound;
    engine::Ref<engine::Object> xpCounterOnSound;
    engine::Ref<engine::Object> xpLevelUpSound;
    engine::Ref<SoundEffectDefinition> xpChargeSound;
    engine::Ref<SoundEffectDefinition> zorvikCoinsCollectedSound;

    // Scene data: effects and the two bars.
    engine::Ref<SharedParticleEmitter> particles;
    engine::Ref<SharedParticleEmitter> zorvikCoinsParticles;
    engine::Ref<SharedParticleEmitter> levelUpXPReachedParticles;
    engine::Ref<EffectDefinition> coinsPayoffEffect;
    engine::Ref<Coin> coinTemplate;
    engine::Ref<engine::Transform> coinsTransform;
    engine::Ref<engine::Transform> xpBarFill;
    engine::Ref<engine::RichText> xpBarText;
    engine::Ref<engine::Renderer> xpBarFillRenderer;
    engine::Ref<engine::Transform> zorvikCoinsFill;
    engine::Ref<engine::RichText> zorvikCoinsText;
    engine::Ref<engine::Renderer> zorvikCoinsBarRenderer;

    // Tuning.
    float tallyScoreSoundInterval = 0.1f;
    float tallyCoinSoundInterval = 0.1f;
    float tallyDoublerChance = 0.3f;

    // The one material copy both bars share.
    engine::Ref<engine::Material> xpBarFillMaterial;
    engine::Ref<SoundEffectInstance> chargeSource;

    std::shared_ptr<StatCounter> scoreCounter;
    std::shared_ptr<StatCounter> levelCoinsCounter;
    std::shared_ptr<StatCounter> levelGemsCounter;
    std::shared_ptr<StatCounter> targetScoreCounter;
    std::shared_ptr<StatCounter> tallyLevelScoreCounter;
    std::shared_ptr<StatCounter> levelZorvikCounter;
    std::shared_ptr<StatCounter> tallyLevelCoinCounter;
    std::shared_ptr<StatCounter> tallyLevelGemsCounter;
    std::shared_ptr<StatCounter> coinsZorvikMeterCounter;

    static void Reset();

private:
    // A counter's sound: plays when the shown value changed, at most once per interval.
    struct Ticker {
        double lastTime = -1.0e9;
        int lastValue = 0;
    };
    void Tick(Ticker& ticker, int value, SoundEffectDefinition* sound, engine::GameObject* on, float interval,
              float pitchT, bool asUISound);

    void HidePanelsAndButtons(bool instant);
    void ShowTargetHeading(int highScore);
    void ShowStarHelp(int target);
    void StopChargeVoice(bool release);
    engine::Task FillMeter(int& remaining, int& meterStart, int& meterTarget, float chargeLength);
    engine::Task FillCoinsMeter(int& remaining, int coinsStart, float chargeLength);

    // The gem icons this showing spawned at its stars; they go when the screen does.
    std::vector<engine::Ref<engine::GameObject>> spawnedGemIcons;
    // The owed record this tally pays from.
    int owedId = 0;
};

}  // namespace zorvik
