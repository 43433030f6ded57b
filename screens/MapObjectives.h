#pragma once

#include <string>
#include <vector>

#include "engine/events/Event.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/tasks/Task.h"

namespace engine {
class Animator;
class GameObject;
class RichText;
}  // namespace engine

namespace zorvik {

class CaseMenuItemSimple;
class Coin;
class CoinTweenTarget;
class LevelDefinition;
class Objective;
class ObjectiveUIElement;
class SoundEffectDefinition;

// The level map's panel of the three active mission goals. It slides in and out on its tab; a
// tapped goal becomes the hint goal that the map's pins mark; open goals can be rerolled for coins.
// After a run it plays the goal-complete sequence on real time: each newly completed goal is
// ticked and pays its experience, and once the whole set is complete the set prize is paid, a new
// set is chosen and the game saved, all in one step.
class MapObjectives : public engine::Behaviour {
public:
    static constexpr int rerollPricePerGoal = 100;
    static constexpr int ObjectiveSetPrize = 3;
    static constexpr const char* rerollItemId = "rerollObjectives";
    static constexpr float slideFade = 0.1f;
    static constexpr float lineSeconds = 0.2f;
    static constexpr int xpTokens = 5;
    static constexpr float tokenDelay = 0.05f;

    // Run by the map's progression sequence, which waits for its end. It runs on the panel, so
    // disabling the panel stops it.
    engine::Task GoalCompleteSequence();
    static bool IsHintActive(const LevelDefinition* level);
    static bool SequenceActive() { return sequenceActive; }

    void SetHintObjective(Objective* objective);
    void HideHint() { SetHintObjective(nullptr); }
    void Hint(int index);

    void ToggleSlideOnOff();
    void SlideOn();
    void SlideOff();

    void RerollGoalsPressed();
    void RerollPurchase();
    void RerollPurchaseResult(bool success, const std::string& error);
    int GetRerollPrice() const;
    void SetRerollText();

    void UpdateCounter();
    void OnGoalChanged();
    void PlayCompleteSound();

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

    static engine::Event<Objective*> onHintObjectiveChanged;

    // Scene data.
    std::vector<engine::Ref<ObjectiveUIElement>> goalUiElements;
    engine::Ref<engine::Animator> animator;
    engine::Ref<engine::RichText> objectiveCounter;
    engine::Ref<engine::RichText> rerollButtonText;
    engine::Ref<engine::GameObject> rerollButton;
    engine::Ref<CaseMenuItemSimple> prize;
    engine::Ref<engine::RichText> prizeText;
    engine::Ref<Coin> xpToken;
    engine::Ref<Coin> gemToken;
    engine::Ref<SoundEffectDefinition> gemPrizeAwardSound;
    engine::Ref<SoundEffectDefinition> goalsCompleteSound;
    engine::Ref<SoundEffectDefinition> slideOnSound;
    engine::Ref<SoundEffectDefinition> slideOffSound;
    engine::Ref<SoundEffectDefinition> rerollSound;
    engine::Ref<SoundEffectDefinition> allGoalsCompleteSound;
    bool panelOn = false;
    // Read by the map every frame; driven by the panel's clips.
    float mapCameraMoveScalar = 0.0f;

    // Runtime.
    int defaultLayer = 0;
    bool started = false;
    bool registered = false;

    static engine::Ref<Objective> hintObjective;
    static bool sequenceActive;

    static void Reset();

private:
    void Refresh();
    engine::Task RunGoalCompleteSequence();
    // Enters a state and gives its length, read after a zero step so the state has begun.
    float PlayAndMeasure(const char* state, bool crossFade);
    void LightHints();
    void PlayUISound(SoundEffectDefinition* sound) const;
    static void SpawnTokens(const Coin* token, CoinTweenTarget* target, const engine::Vector3& from, int count);

    engine::TaskHandle sequenceTask;
};

}  // namespace zorvik
