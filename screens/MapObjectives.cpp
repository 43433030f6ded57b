/*
 * Drives the goals panel: lists the current goals, slides on and off, sells rerolls and plays the
 * goal-complete sequence. Refresh rebuilds the panel from MissionObjectivesManager, and enabling,
 * goal changes and the end of a paid sequence lead back to it. The hint and the sequence flag are
 * static, so instances share them; while the flag is set, toggling and rerolling are refused.
 * Purchases and sequences finish later, so callbacks hold a Ref, and OnDisable stops a running
 * sequence and frees the flag.
 */
#include "screens/MapObjectives.h"

#include <algorithm>

#include "audiofx/SoundEffectDefinition.h"
#include "audiofx/SoundEffectManager.h"
#include "core/runtime/LayerManager.h"
#include "core/save/LoadSaveManager.h"
#include "core/save/StatID.h"
#include "core/util/SceneObjectExtensions.h"
#include "economy/VirtualCurrencyManager.h"
#include "enemies/Coin.h"
#include "enemies/CoinTweenTarget.h"
#include "engine/animation/Animator.h"
#include "engine/core/Statics.h"
#include "engine/reflect/Registration.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/text/RichText.h"
#include "items/CaseMenuItemSimple.h"
#include "missions/HeroRatingManager.h"
#include "missions/MissionObjectivesManager.h"
#include "missions/Objective.h"
#include "screens/ObjectiveUIElement.h"
#include "ui/localisation/LocalisationManager.h"
#include "ui/menus/GenericPopup.h"
#include "ui/menus/UIMenuManager.h"

namespace zorvik {

// Static, so these outlive a panel; the Statics registration below clears them through Reset.
engine::Ref<Objective> MapObjectives::hintObjective;
bool MapObjectives::sequenceActive = false;
engine::Event<Objective*> MapObjectives::onHintObjectiveChanged;

namespace {
const engine::ClassRegistration<MapObjectives> registration{"MapObjectives", [](auto& c) {
    c.Method("ToggleSlideOnOff", &MapObjectives::ToggleSlideOnOff)
        .Method("RerollGoalsPressed", &MapObjectives::RerollGoalsPressed)
        .Method("Hint", &MapObjectives::Hint)
        .Method("PlayCompleteSound", &MapObjectives::PlayCompleteSound)
        .Field("goalUiElements", &MapObjectives::goalUiElements)
        .Field("animator", &MapObjectives::animator)
        .Field("objectiveCounter", &MapObjectives::objectiveCounter)
        .Field("rerollButtonText", &MapObjectives::rerollButtonText)
        .Field("rerollButton", &MapObjectives::rerollButton)
        .Field("prize", &MapObjectives::prize)
        .Field("prizeText", &MapObjectives::prizeText)
        .Field("xpToken", &MapObjectives::xpToken)
        .Field("gemToken", &MapObjectives::gemToken)
        .Field("gemPrizeAwardSound", &MapObjectives::gemPrizeAwardSound)
        .Field("goalsCompleteSound", &MapObjectives::goalsCompleteSound)
        .Field("slideOnSound", &MapObjectives::slideOnSound)
        .Field("slideOffSound", &MapObjectives::slideOffSound)
        .Field("rerollSound", &MapObjectives::rerollSound)
        .Field("allGoalsCompleteSound", &MapObjectives::allGoalsCompleteSound)
        .Field("panelOn", &MapObjectives::panelOn)
        .Field("mapCameraMoveScalar", &MapObjectives::mapCameraMoveScalar);
}};
const engine::Statics::Registration reset{"MapObjectives", [] { MapObjectives::Reset(); }};

constexpr const char* kPriceFormat = "#,##0";
}  // namespace

void MapObjectives::Reset() {
    hintObjective.Reset();
    sequenceActive = false;
    onHintObjectiveChanged.Clear();
}

// ---- life cycle and refresh

void MapObjectives::Awake() { defaultLayer = GetGameObject()->GetLayer(); }

void MapObjectives::Start() {
    // An OnEnable that comes before Start does nothing, since Refresh returns until this is set;
    // the call below then does the first fill.
    started = true;
    Refresh();
}

void MapObjectives::OnEnable() { Refresh(); }

void MapObjectives::OnDisable() {
    if (registered) {
        MissionObjectivesManager::onGoalChanged.Remove(this, &MapObjectives::OnGoalChanged);
        registered = false;
    }
    if (sequenceTask) {
        // Unticked goals stay pending for the next showing.
        sequenceTask = {};
        StopAllTasks();
        // A stopped task never reaches its own last lines, so the flag is cleared here; left set,
        // it would block toggling, rerolls and the next sequence.
        sequenceActive = false;
    }
}

void MapObjectives::Refresh() {
    if (!started) return;
    const std::vector<Objective*> current = MissionObjectivesManager::GetCurrentObjectives();
    // With no goals the object moves to the disabled layer but is not deactivated, so it keeps its
    // goal-change handler and a later change can bring it back.
    SceneObjectExtensions::SetLayerRecursively(GetGameObject(), current.empty() ? LayerManager::GetDisabledLayer() : defaultLayer);
    if (engine::Animator* panel = animator.Get()) panel->Play(panelOn ? "SnapOn" : "SnapOff", -1, 0.0f);
    if (const Objective* hint = hintObjective.Get(); hint && hint->IsComplete()) SetHintObjective(nullptr);
    for (size_t i = 0; i < goalUiElements.size(); ++i) {
        ObjectiveUIElement* line = goalUiElements[i].Get();
        if (!line) continue;
        // Lines beyond the goals get null: with 3 lines and 2 goals, the third line is given no
        // goal.
        Objective* goal = i < current.size() ? current[i] : nullptr;
        line->DisplayObjective(goal);
        line->ActivateHint(goal && goal == hintObjective.Get());
    }
    if (engine::RichText* text = prizeText.Get())
        text->SetText(VirtualCurrencyManager::GetCurrencyIconValue(StatID::CurrencyGems, ObjectiveSetPrize, kPriceFormat));
    if (engine::GameObject* button = rerollButton.Get()) button->SetActive(MissionObjectivesManager::HasObjectivesToReroll());
    SetRerollText();
    UpdateCounter();
    // Refresh runs many times but subscribes once; OnDisable removes the handler and clears the
    // flag, so the next Refresh adds it again.
    if (!registered) {
        MissionObjectivesManager::onGoalChanged.Add(this, &MapObjectives::OnGoalChanged);
        registered = true;
    }
}

void MapObjectives::OnGoalChanged() {
    Refresh();
    SetRerollText();
    UpdateCounter();
}

void MapObjectives::UpdateCounter() {
    if (engine::RichText* counter = objectiveCounter.Get())
        counter->SetText("{0}<size=-0.5>/{1}</size>", MissionObjectivesManager::ObjectivesCompletedCount(),
                         MissionObjectivesManager::ObjectivesCount());
}

void MapObjectives::PlayCompleteSound() { PlayUISound(allGoalsCompleteSound.Get()); }

// A token that reaches no counter is paid as a run coin, so tokens fly only to a counter there is.
void MapObjectives::SpawnTokens(const Coin* token, CoinTweenTarget* target, const engine::Vector3& from, int count) {
    if (token && target) token->SpawnCoins(target, from, count, tokenDelay, true, UIMenuManager::UICamera(), false);
}

void MapObjectives::PlayUISound(SoundEffectDefinition* sound) const {
    if (sound) SoundEffectManager::PlayUISound(sound, nullptr);
}

// ---- hint

bool MapObjectives::IsHintActive(const LevelDefinition* level) {
    Objective* hint = hintObjective.Get();
    return hint && hint->IsActive() && hint->IsObjectiveMission(level);
}

void MapObjectives::SetHintObjective(Objective* objective) {
    // An unchanged hint raises no event. On a change the lines are lit before listeners run, so
    // they find the panel up to date.
    if (objective == hintObjective.Get()) return;
    hintObjective = objective;
    LightHints();
    onHintObjectiveChanged.Raise(objective);
}

// An index outside the list gives no line, and a missing line, an empty line or a completed goal
// clears the hint.
void MapObjectives::Hint(int index) {
    const ObjectiveUIElement* line =
        index >= 0 && static_cast<size_t>(index) < goalUiElements.size() ? goalUiElements[static_cast<size_t>(index)].Get() : nullptr;
    Objective* goal = line ? line->DisplayedObjective() : nullptr;
    SetHintObjective(goal && !goal->IsComplete() ? goal : nullptr);
    // SetHintObjective returns early when the goal is already the hint, so the lines are lit again
    // here.
    LightHints();
}

void MapObjectives::LightHints() {
    const Objective* hint = hintObjective.Get();
    for (const auto& ref : goalUiElements)
        if (ObjectiveUIElement* line = ref.Get()) line->ActivateHint(hint && line->DisplayedObjective() == hint);
}

// ---- sliding

float MapObjectives::PlayAndMeasure(const char* state, bool crossFade) {
    engine::Animator* panel = animator.Get();
    if (!panel) return 0.0f;
    if (crossFade)
        panel->CrossFade(state, slideFade, -1, 0.0f);
    else
        panel->Play(state, -1, 0.0f);
    // A zero-time update makes the animator take up the new state now, so its length can be read
    // in this frame. During a cross-fade the requested state is the next one; reading the current
    // one would give the length of the state being left.
    panel->Update(0.0f);
    return (panel->IsInTransition(0) ? panel->GetNextAnimatorStateInfo(0) : panel->GetCurrentAnimatorStateInfo(0)).length;
}

void MapObjectives::SlideOn() {
    PlayUISound(slideOnSound.Get());
    PlayAndMeasure("SlideOn", true);
    // Changes at once rather than when the slide ends, so a second toggle or a Refresh during the
    // slide already acts on the new side.
    panelOn = true;
}

void MapObjectives::SlideOff() {
    PlayUISound(slideOffSound.Get());
    PlayAndMeasure("SlideOff", true);
    panelOn = false;
}

void MapObjectives::ToggleSlideOnOff() {
    if (sequenceActive) return;
    if (panelOn)
        SlideOff();
    else
        SlideOn();
}

// ---- reroll

int MapObjectives::GetRerollPrice() const {
    const std::vector<Objective*> current = MissionObjectivesManager::GetCurrentObjectives();
    // Completed goals are not charged: at 100 coins per goal, 3 goals with 1 complete cost 200.
    const auto open = std::count_if(current.begin(), current.end(), [](const Objective* goal) { return !goal->IsComplete(); });
    return rerollPricePerGoal * static_cast<int>(open);
}

void MapObjectives::SetRerollText() {
    if (engine::RichText* text = rerollButtonText.Get())
        text->SetText(VirtualCurrencyManager::GetCurrencyIconValue(StatID::CurrencyCoins, GetRerollPrice(), kPriceFormat));
}

void MapObjectives::RerollGoalsPressed() {
    if (sequenceActive || !MissionObjectivesManager::HasObjectivesToReroll()) return;
    GenericPopup* popup = GenericPopup::GetInstance(GenericPopup::StackOptions::Pop);
    if (!popup) return;
    const std::string option = LocalisationManager::GetLocalisedString(
        "ID_REROLL_POPUP_OPTION", {VirtualCurrencyManager::GetCurrencyIconValue(StatID::CurrencyCoins, GetRerollPrice(), kPriceFormat)});
    // The popup's answer can come after the panel is gone, so the callback keeps a Ref instead of
    // a raw pointer and does nothing when Get yields null.
    const engine::Ref<MapObjectives> self = this;
    popup->ShowPopupAndTranslate("ID_REROLL_ITEM_HELP_POPUP", "", nullptr, option,
                                 [self] {
                                     if (MapObjectives* panel = self.Get()) panel->RerollPurchase();
                                 },
                                 true);
}

// The price is worked out again at this point, so a goal completed while the popup was open is
// left out of the charge.
void MapObjectives::RerollPurchase() {
    const std::string description = LocalisationManager::GetLocalisedString(
        "ID_REROLL_INFO", {LocalisationManager::GetLocalisedString("ID_REROLL_ITEM_NAME")});
    const engine::Ref<MapObjectives> self = this;
    // The price is taken before the answer, and the game saved after it: the goals change in that
    // one step, or not at all.
    VirtualCurrencyManager::TryPurchaseWithVirtualCurrency(
        StatID::CurrencyCoins, GetRerollPrice(), rerollItemId, description,
        [self](bool success, const std::string& error) {
            if (MapObjectives* panel = self.Get()) panel->RerollPurchaseResult(success, error);
        },
        false, "", true);
}

void MapObjectives::RerollPurchaseResult(bool success, const std::string& /*error*/) {
    if (!success) return;
    SetHintObjective(nullptr);
    MissionObjectivesManager::RerollIncompleteObjectives();
    // Comes after the goal change: a Refresh run by that change plays a snap state, which would
    // replace this animation.
    if (engine::Animator* panel = animator.Get()) panel->Play("Rerolled", -1, 0.0f);
    PlayUISound(rerollSound.Get());
}

// ---- the goal-complete sequence

engine::Task MapObjectives::GoalCompleteSequence() {
    if (!IsActiveAndEnabled()) co_return;
    sequenceTask = StartTask(RunGoalCompleteSequence());
    co_await engine::WaitForTask{sequenceTask};
}

engine::Task MapObjectives::RunGoalCompleteSequence() {
    while (sequenceActive) co_await engine::NextFrame{};
    // Nothing suspends between the last test of the flag and this line, so two waiting sequences
    // cannot both claim it.
    sequenceActive = true;
    SoundEffectDefinition::ResetClipSelection(goalsCompleteSound.Get());

    const bool pending = std::any_of(goalUiElements.begin(), goalUiElements.end(), [](const auto& ref) {
        const ObjectiveUIElement* line = ref.Get();
        return line && line->DisplayedObjective() && line->pendingCompleteAnimation;
    });
    if (pending) {
        if (!panelOn) {
            PlayUISound(slideOnSound.Get());
            const float wait = PlayAndMeasure("SlideOn", true);
            panelOn = true;
            // The wait is the slide's own length, so no line is ticked before the panel has slid
            // on.
            co_await engine::WaitRealSeconds{wait};
        }
        for (const auto& ref : goalUiElements) {
            ObjectiveUIElement* line = ref.Get();
            if (line && line->DisplayedObjective() && line->pendingCompleteAnimation) {
                // The experience and the shown flag go together, once per line.
                HeroRatingManager::AddPendingGoalRating();
                PlayUISound(goalsCompleteSound.Get());
                line->DisplayCompleted();
                SpawnTokens(xpToken.Get(), CoinTweenTarget::HeroRatingTweenTarget(),
                            (line->xpSpawn ? line->xpSpawn.Get() : line->GetTransform())->GetPosition(), xpTokens);
            }
            // This part runs for each entry, pending or not, so 3 entries wait at least 3 times
            // lineSeconds. The tally is awaited here too, so one goal's rating finishes before the
            // next line is ticked.
            UpdateCounter();
            co_await engine::WaitRealSeconds{lineSeconds};
            co_await HeroRatingManager::StartTally();
        }
    }
    if (!MissionObjectivesManager::CurrentGoalsComplete()) {
        // The early exit clears both, as the normal end does: the handle tells OnDisable that a
        // sequence is running, and the flag holds back the next one.
        sequenceTask = {};
        sequenceActive = false;
        co_return;
    }

    SetHintObjective(nullptr);
    // Tested again because the slide above runs only for pending lines; a set whose lines were
    // ticked earlier can arrive here with the panel still off.
    if (!panelOn) {
        PlayUISound(slideOnSound.Get());
        const float wait = PlayAndMeasure("SlideOn", true);
        panelOn = true;
        co_await engine::WaitRealSeconds{wait};
    }
    // The animation starts while the wait's argument is built, so the wait lasts as long as the
    // state: a length of 1.5 waits 1.5 seconds, and a missing animator gives 0.
    co_await engine::WaitRealSeconds{PlayAndMeasure("ObjectivesComplete", false)};

    if (engine::RichText* text = prizeText.Get()) {
        // The text is emptied as the tokens leave from its position; the Refresh below writes the
        // prize back.
        text->SetText("");
        SpawnTokens(gemToken.Get(), CoinTweenTarget::ArmouryGemTweenTarget(), text->GetTransform()->GetPosition(),
                    ObjectiveSetPrize);
    }
    PlayUISound(gemPrizeAwardSound.Get());
    co_await engine::WaitRealSeconds{PlayAndMeasure("PrizeSlideOff", false)};

    // The prize, the new set and the save in one step, so a panel closed during the waits above
    // pays nothing and the next showing pays the set once.
    VirtualCurrencyManager::SourceCurrency(StatID::CurrencyGems, ObjectiveSetPrize, VirtualCurrencyManager::VirutalCurrencySourceType::Objective);
    MissionObjectivesManager::SelectNewObjectives();
    LoadSaveManager::Save();
    // Runs after the new set is chosen, so the lines and reroll price match it, and before the
    // slide below, which replaces the snap state that Refresh plays.
    Refresh();
    // With no new goals, Refresh has already moved the panel to the disabled layer, so neither
    // sound nor slide is played.
    if (!MissionObjectivesManager::GetCurrentObjectives().empty()) {
        PlayUISound(slideOnSound.Get());
        if (engine::Animator* panel = animator.Get()) panel->Play("ObjectivesSlideOn", -1, 0.0f);
    }
    sequenceTask = {};
    sequenceActive = false;
}

}  // namespace zorvik
