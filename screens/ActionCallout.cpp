/*
 * Drives the single callout of the HUD. The static calls work on the registered instance:
 * DisplayText replaces the running display task with a new DisplayRoutine, which plays the on
 * animation, waits, plays the off animation and hides the object. Apart from Hide, which stops the
 * task outright, a text is ended early through the shared dismissed flag, which the routine polls
 * once a frame. Level events and menu changes raise that flag too. Awake has to run first, because
 * it registers the instance and computes the animation hashes.
 */
#include "screens/ActionCallout.h"

#include "audiofx/SoundEffectManager.h"
#include "core/runtime/LayerManager.h"
#include "core/time/TimeController.h"
#include "core/util/SceneObjectExtensions.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/core/Statics.h"
#include "engine/reflect/EnumDB.h"
#include "engine/reflect/Registration.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"
#include "engine/text/RichText.h"
#include "levels/GameMode.h"
#include "levels/GameModeController.h"
#include "levels/LevelController.h"
#include "levels/LevelDefinition.h"
#include "ui/localisation/LocalisationManager.h"
#include "ui/menus/UIMenu.h"
#include "ui/menus/UIMenuManager.h"

namespace zorvik {

engine::Ref<ActionCallout> ActionCallout::instance;
uint32_t ActionCallout::onHash = 0;
uint32_t ActionCallout::offHash = 0;
bool ActionCallout::dismissed = false;
std::string ActionCallout::displayedText;

namespace {
const engine::ClassRegistration<ActionCallout> registration{"ActionCallout", [](auto& c) {
    c.Field("readTime", &ActionCallout::readTime);
}};
const engine::EnumRegistration<ActionCalloutText> textNames{
    "ActionCalloutText",
    {{"None", ActionCalloutText::None},
     {"Hide", ActionCalloutText::Hide},
     {"Action", ActionCalloutText::Action},
     {"Reload", ActionCalloutText::Reload},
     {"Rescue", ActionCalloutText::Rescue},
     {"TimeBomb", ActionCalloutText::TimeBomb},
     {"RunNGun", ActionCalloutText::RunNGun},
     {"Gunship", ActionCalloutText::Gunship},
     {"Sneak", ActionCalloutText::Sneak},
     {"Destroy", ActionCalloutText::Destroy},
     {"ZeroG", ActionCalloutText::ZeroG}}};
const engine::Statics::Registration reset{"ActionCallout", [] {
    ActionCallout::instance.Reset();
    ActionCallout::onHash = 0;
    ActionCallout::offHash = 0;
    ActionCallout::dismissed = false;
    ActionCallout::displayedText.clear();
}};

// Spells an id as the localisation keys do, without separators: TimeBomb gives TIMEBOMB and so the
// key ID_ACTION_CALLOUT_TIMEBOMB.
const char* KeySuffix(ActionCalloutText id) {
    switch (id) {
        case ActionCalloutText::None: return "NONE";
        case ActionCalloutText::Hide: return "HIDE";
        case ActionCalloutText::Action: return "ACTION";
        case ActionCalloutText::Reload: return "RELOAD";
        case ActionCalloutText::Rescue: return "RESCUE";
        case ActionCalloutText::TimeBomb: return "TIMEBOMB";
        case ActionCalloutText::RunNGun: return "RUNNGUN";
        case ActionCalloutText::Gunship: return "GUNSHIP";
        case ActionCalloutText::Sneak: return "SNEAK";
        case ActionCalloutText::Destroy: return "DESTROY";
        case ActionCalloutText::ZeroG: return "ZEROG";
    }
    // Reached only by a number outside the enum.
    return "NONE";
}

// Seconds on top of readTime: with the default readTime of 1, the survival title stays 3 s after
// the on clip's length.
constexpr float kLevelTitleExtraReadTime = 2.0f;
}  // namespace

void ActionCallout::DisplayText(const std::string& actionText, const std::string& subtitle, bool autoOff,
                                bool displayBackground, float extraReadTime) {
    ActionCallout* callout = instance.Get();
    if (!callout) return;
    // Both tests are needed: Hide and OnEnable take the callout off the UI layer without clearing
    // displayedText, and the same text must be able to appear again after that. A repeat that is
    // ignored here also drops its subtitle and read time.
    if (actionText == displayedText && IsVisible()) return;
    // Two routines would fight over the same labels and the dismissed flag, so the old one ends
    // here, without its off animation.
    callout->StopTask(callout->displayText);
    callout->displayText = callout->StartTask(callout->DisplayRoutine(
        actionText, LocalisationManager::GetLocalisedString(subtitle), autoOff, displayBackground, extraReadTime));
}

void ActionCallout::DisplayText(ActionCalloutText id, const std::string& subtitle, bool autoOff, float extraReadTime) {
    ActionCallout* callout = instance.Get();
    if (!callout || id == ActionCalloutText::None) return;
    // Hide does not go through the dismissed flag: it skips the off animation and its sound.
    if (id == ActionCalloutText::Hide) {
        callout->StopAllTasks();
        callout->SetVisible(false);
        return;
    }
    // Reload is the one prompt shown without the background.
    DisplayText(TranslateActionCalloutText(id), subtitle, autoOff, id != ActionCalloutText::Reload, extraReadTime);
}

void ActionCallout::DisplayText(ActionCalloutText id, bool autoOff, float extraReadTime) {
    DisplayText(id, std::string(), autoOff, extraReadTime);
}

void ActionCallout::DisplayText(ActionCalloutText id, float extraReadTime) {
    DisplayText(id, std::string(), true, extraReadTime);
}

std::string ActionCallout::TranslateActionCalloutText(ActionCalloutText id) {
    return LocalisationManager::GetLocalisedString(std::string("ID_ACTION_CALLOUT_") + KeySuffix(id));
}

void ActionCallout::Dismiss(ActionCalloutText id) {
    if (!instance || !IsVisible()) return;
    // Translated texts are compared, so a callout shown from a plain string that reads the same is
    // dismissed as well.
    if (displayedText == TranslateActionCalloutText(id)) dismissed = true;
}

// Has no effect on a later text, because DisplayRoutine clears the flag when it begins.
void ActionCallout::DismissAll() { dismissed = true; }

// Stays true through the off animation, as the layer changes only after it.
bool ActionCallout::IsVisible() {
    const ActionCallout* callout = instance.Get();
    return callout && callout->GetGameObject()->GetLayer() != LayerManager::GetDisabledLayer();
}

void ActionCallout::ShowLevelTitle() {
    if (GameModeController::SelectedMode() == GameMode::Survival) {
        // The index counts from 0: index 4 of 10 levels passes "5" and "10" to the text.
        const std::string text = LocalisationManager::GetLocalisedString(
            "ID_SURVIVAL_MISSION_TEXT", {std::to_string(GameModeController::GetSurvivalLevelIndex() + 1),
                                         std::to_string(GameModeController::GetSurvivalLevelCount())});
        DisplayText(text, "ID_SURVIVAL_MISSION_MODE_NAME", true, true, kLevelTitleExtraReadTime);
    } else if (LevelController::ShowLevelTitle) {
        LevelDefinition::ShowLevelStartNotification();
    }
}

void ActionCallout::OnMenuChanged(UIMenu* newMenu, UIMenu* /*previousMenu*/) {
    // The callout stays up when the new menu is one of calloutActiveMenus. With an empty list,
    // each menu change dismisses it.
    for (const auto& menu : calloutActiveMenus)
        if (menu && UIMenuManager::AreUIMenusTheSame(menu.Get(), newMenu)) return;
    DismissAll();
}

void ActionCallout::Awake() {
    // The hash comes from the clip's name, so the animator needs a state of that same name for
    // Play to find.
    if (onAnimation) onHash = engine::Animator::StringToHash(onAnimation->GetName());
    if (offAnimation) offHash = engine::Animator::StringToHash(offAnimation->GetName());
    instance = this;
    LevelController::onLevelStart2.Add(this, &ActionCallout::ShowLevelTitle);
    LevelController::onLevelComplete.Add(&ActionCallout::DismissAll);
    LevelController::onLevelReset.Add(&ActionCallout::DismissAll);
    LevelController::onLevelAbort.Add(&ActionCallout::DismissAll);
    // Kept so that OnDestroy unhooks from the manager that was hooked here, whatever GetInstance
    // returns by then.
    menuManager = UIMenuManager::GetInstance();
    if (UIMenuManager* manager = menuManager.Get()) manager->onUIMenuChanged.Add(this, &ActionCallout::OnMenuChanged);
}

void ActionCallout::OnEnable() { SetVisible(false); }

void ActionCallout::OnDestroy() {
    LevelController::onLevelStart2.Remove(this, &ActionCallout::ShowLevelTitle);
    LevelController::onLevelComplete.Remove(&ActionCallout::DismissAll);
    LevelController::onLevelReset.Remove(&ActionCallout::DismissAll);
    LevelController::onLevelAbort.Remove(&ActionCallout::DismissAll);
    if (UIMenuManager* manager = menuManager.Get()) manager->onUIMenuChanged.Remove(this, &ActionCallout::OnMenuChanged);
    // A newer callout may have registered itself in the meantime; its entry must stay.
    if (instance == this) instance.Reset();
}

// The strings are taken by value because the coroutine runs on after the caller's strings are
// gone.
engine::Task ActionCallout::DisplayRoutine(std::string text, std::string subtitle, bool autoOff, bool displayBackground,
                                           float extraReadTime) {
    // A dismissal raised before this text must not end it at once.
    dismissed = false;
    displayedText = text;
    if (engine::Renderer* background = backgroundRenderer.Get()) background->SetEnabled(displayBackground);
    SoundEffectManager::PlayUISound(onSound.Get(), nullptr);
    SetVisible(true);
    if (richText) richText->SetText(text);
    if (subtitleText) subtitleText->SetText(subtitle);
    if (animator) animator->Play(onHash, 0, 0.0f);

    if (autoOff) {
        // With a 0.5 s on clip, readTime 1 and extraReadTime 2 the text stays for 3.5 s. The loop
        // ends sooner when dismissed is raised.
        float wait = ClipLength(onAnimation.Get()) + readTime + extraReadTime;
        while (wait > 0.0f && !dismissed) {
            co_await engine::NextFrame{};
            wait -= TimeController::deltaRealtime;
        }
    } else {
        while (!dismissed) co_await engine::NextFrame{};
    }

    if (animator) animator->Play(offHash, 0, 0.0f);
    SoundEffectManager::PlayUISound(offSound.Get(), nullptr);
    // A dismissal does not shorten this wait, so the off clip has time to play out. Without a clip
    // the length is 0 and the callout is hidden at once.
    float wait = ClipLength(offAnimation.Get());
    while (wait > 0.0f) {
        co_await engine::NextFrame{};
        wait -= TimeController::deltaRealtime;
    }
    SetVisible(false);
    // Cleared last, so that a request for the same text during the off animation is still seen as
    // a repeat.
    displayedText.clear();
}

// Only the layer changes here; the object is not deactivated.
void ActionCallout::SetVisible(bool visible) {
    SceneObjectExtensions::SetLayerRecursively(GetGameObject(),
                                               visible ? LayerManager::GetUILayer() : LayerManager::GetDisabledLayer());
}

float ActionCallout::ClipLength(const engine::AnimationClip* clip) { return clip ? clip->GetLength() : 0.0f; }

}  // namespace zorvik
