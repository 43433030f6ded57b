/*
 * Sets up the surroundings of the level map menu whenever it is enabled and puts the music volume
 * back when it goes. Start and OnEnable share one setup step, with a flag deciding which of them
 * runs it. The volume is restored both on disable and on the menu's transition off.
 */
#include "screens/LevelMapMenu.h"

#include <string>

#include "audiofx/AudioMixerController.h"
#include "economy/AdManager.h"
#include "engine/reflect/Registration.h"
#include "engine/scene/GameObject.h"
#include "engine/text/RichText.h"
#include "levels/GameMode.h"
#include "levels/GameModeController.h"
#include "levels/LevelController.h"
#include "screens/PodiumMenuBackground.h"
#include "ui/menus/UIMenu.h"

namespace zorvik {

namespace {
const engine::ClassRegistration<LevelMapMenu> registration{"LevelMapMenu"};
}  // namespace

void LevelMapMenu::Start() {
    started = true;
    EnableStep();
}

void LevelMapMenu::OnEnable() {
    // Before Start has run this does nothing, so the first setup comes from Start and later
    // enables repeat it.
    if (started) EnableStep();
}

void LevelMapMenu::EnableStep() {
    GameModeController::SelectedMode(GameMode::Story);
    PodiumMenuBackground::SetMapState();
    if (AdManager::CanShowUserInterstitial()) AdManager::RequestInterstitial("StartLevelPlacement");
    AudioMixerController::SetMusicMixerVolumeStatic(-7.0f, 1.0f);
    if (levelMedalCounter) levelMedalCounter->SetText(std::to_string(LevelController::GetMedalEarnedCount()));
}

void LevelMapMenu::OnDisable() {
    AudioMixerController::RestoreMusicMixerVolumeStatic(1.0f);
    // The flag keeps repeated disables from adding a second listener. Without a UIMenu it stays
    // false, and the next disable looks again.
    if (transitionOffHooked) return;
    if (UIMenu* menu = GetGameObject()->GetComponent<UIMenu>()) {
        menu->onTransitionOff.Add(this, [this](UIMenuManager::TransitionType) { OnTransitionOff(); });
        transitionOffHooked = true;
    }
}

void LevelMapMenu::OnTransitionOff() { AudioMixerController::RestoreMusicMixerVolumeStatic(1.0f); }

}  // namespace zorvik
