/*
 * Runs the title screen's music, lightning and blinking start prompt. The UIMenu on the same
 * object reports when it is activated and when it leaves; both events put the lightning off, and
 * LogoImpact, called from outside, starts it. From then on Update counts `nextLightningTimer`
 * down, strikes at zero and draws the next interval. LogoImpact also brings in the title theme
 * and, once the last part of the game has been reached, shows the completion message a single
 * time.
 */
#include "ui/menus/MainMenu.h"

#include <cmath>

#include "audiofx/AudioController.h"
#include "audiofx/AudioMixerController.h"
#include "audiofx/AudioTheme.h"
#include "audiofx/MusicController.h"
#include "audiofx/SoundEffectManager.h"
#include "combat/LightningBolt.h"
#include "core/runtime/ObjectPoolManager.h"
#include "core/save/Constants.h"
#include "core/save/UnlockablesManager.h"
#include "core/startup/Scene.h"
#include "core/startup/SceneHelper.h"
#include "core/time/TimeController.h"
#include "engine/audio/AudioClip.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Random.h"
#include "engine/reflect/Registration.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"
#include "levels/LevelController.h"
#include "levels/LevelDefinition.h"
#include "missions/TutorialManager.h"
#include "ui/menus/GenericPopup.h"
#include "ui/menus/UIMenu.h"

namespace zorvik {

namespace {
const engine::ClassRegistration<MainMenu> registration{"MainMenu", [](auto& c) {
    c.Method("LogoImpact", &MainMenu::LogoImpact);
}};

// No strike before the logo has landed.
constexpr float kNoStrike = 100.0f;
}  // namespace

void MainMenu::Awake() {
    menu = GetComponent<UIMenu>();
    if (UIMenu* own = menu.Get()) {
        own->onActivated.Add(this, &MainMenu::OnTransitionOn);
        own->onTransitionOff.Add(this, &MainMenu::OnTransitionOff);
    }
}

void MainMenu::OnDestroy() {
    // The menu may already be gone when this object is destroyed, and then there is nothing to
    // unsubscribe from.
    if (UIMenu* own = menu.Get()) {
        own->onActivated.Remove(this, &MainMenu::OnTransitionOn);
        own->onTransitionOff.Remove(this, &MainMenu::OnTransitionOff);
    }
}

void MainMenu::OnTransitionOn(UIMenuManager::TransitionType) {
    // Starts the blink at the beginning of its shown half.
    blinkTime = 0.0f;
    if (AudioController* root = AudioController::GetInstance())
        if (MusicController* music = root->musicSource.Get()) music->FadeOut();
    // This is a long delay, not an off switch: Update keeps counting it down until LogoImpact
    // replaces it with a real interval.
    nextLightningTimer = kNoStrike;
}

void MainMenu::OnTransitionOff(UIMenuManager::TransitionType) {
    nextLightningTimer = kNoStrike;
    if (transitionOffEffect) SoundEffectManager::PlayUISound(transitionOffEffect.Get(), nullptr);
}

// The title's music comes in with the logo, at its own balance at once.
void MainMenu::LogoImpact() {
    // The first strike comes after the shortest interval; later ones are drawn at random in
    // Update.
    nextLightningTimer = lightningInterval.Min();
    UIMenuManager::PlayUISound(logoImpactSound.Get());
    AudioTheme::ApplyNewTheme(audioTheme.Get());
    AudioTheme::SetNewTheme(audioTheme.Get());
    AudioMixerController::RestoreMusicMixerVolumeStatic(0.0f);
    // Once per save, after the game has been played to its end.
    const LevelDefinition* highest = LevelController::GetHighestUnlockedLevelIncludingCutScene();
    const char* flag = Constants::TutorialFlags::TUTORIAL_GAME_COMPLETE;
    // Leaves when no level is unlocked, when the highest one comes before Beach02 in scene order,
    // or when the flag is already set.
    if (!highest || highest->sceneIndex < SceneHelper::Index(Scene::Beach02) || UnlockablesManager::IsUnlocked(flag)) return;
    TutorialManager::MarkTutorialComplete(flag);
    // Set before the popup is requested, so the message counts as shown even if no popup can be
    // had.
    UnlockablesManager::Unlock(flag);
    if (GenericPopup* popup = GenericPopup::GetInstance(UIMenuManager::StackOptions::Pop))
        popup->ShowPopupAndTranslate("ID_GAME_COMPLETE_MESSAGE", "", nullptr, "ID_GAME_COMPLETE_BUTTON", nullptr, false);
}

void MainMenu::Strike() {
    const engine::Vector3 position = GetTransform()->GetPosition();
    // One or two bolts with about equal chance. Each has its own sound, while the screen flash
    // below comes once per strike.
    const int bolts = engine::Random::Cosmetic().Value() > 0.5f ? 2 : 1;
    for (int i = 0; i < bolts; ++i) {
        if (LightningBolt* bolt =
                ObjectPoolManager::InstantiatePooled(lightningEffect.Get(), position, engine::Quaternion::Identity())) {
            // Up from the menu, leaning by a random angle of the arc.
            const engine::Quaternion lean = engine::Quaternion::AngleAxis(lightningArc.RandomRange(), engine::Vector3::Forward());
            // The rotation keeps the length: an angle of 0 gives (0, 8, 0), and any other angle
            // tilts the same 8 units sideways.
            bolt->StartLightningEffect(lean * engine::Vector3(0.0f, 8.0f, 0.0f));
        }
        if (lightningStrikeSoundEffect) SoundEffectManager::PlayUISound(lightningStrikeSoundEffect.Get(), GetGameObject());
    }
    if (screenFlashEffect)
        ObjectPoolManager::InstantiatePooled(screenFlashEffect.Get(), position, engine::Quaternion::Identity());
}

void MainMenu::Update() {
    nextLightningTimer -= engine::Time::DeltaTime();
    if (nextLightningTimer <= 0.0f) {
        // Rearmed before the strike; without a new interval every following frame would strike.
        nextLightningTimer = lightningInterval.RandomRange(engine::Random::Cosmetic());
        Strike();
    }
    const UIMenuManager* manager = UIMenuManager::GetInstance();
    const bool transitioning = manager && manager->Transitioning();
    // The blink clock stands still during a transition, and the prompt stays hidden meanwhile.
    if (!transitioning) blinkTime += TimeController::deltaRealtime;
    if (engine::GameObject* prompt = startGameIndicator.Get()) {
        // The fraction of the second decides: 2.3 leaves 0.3 and shows the prompt, 2.7 leaves 0.7
        // and hides it.
        const bool shown = !transitioning && std::fmod(blinkTime, 1.0f) < 0.5f;
        if (prompt->ActiveSelf() != shown) prompt->SetActive(shown);
    }
}

}  // namespace zorvik
