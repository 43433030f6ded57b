/*
 * Provides debug modes and shortcuts: hiding the UI, skipping a level, and starting again as a new
 * user. The component records itself in a shared State when it starts, and the static queries read
 * its settings from there, so before that they see no instance. Forced debug, UI hiding and the
 * current podium are in the same State and do not need the component.
 */
#include "core/startup/DebugTarloZorvik.h"

#include "audiofx/AudioVolumeControl.h"
#include "core/save/LoadSaveManager.h"
#include "core/startup/LoadingController.h"
#include "core/startup/Scene.h"
#include "core/startup/SceneHelper.h"
#include "engine/core/Statics.h"
#include "engine/io/Application.h"
#include "engine/math/Quaternion.h"
#include "engine/reflect/Registration.h"
#include "engine/render/Camera.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Transform.h"
#include "hero/Hero.h"
#include "levels/GameModeController.h"
#include "levels/LevelController.h"
#include "levels/LevelDefinition.h"
#include "online/FacebookManager.h"
#include "online/PlayFabManager.h"
#include "screens/PodiumMenuBackground.h"
#include "ui/menus/UIMenuManager.h"

namespace zorvik {

namespace {
struct State {
    bool forceDebug = false;
    engine::Ref<DebugTarloZorvik> instance;
    bool uiHidden = false;
    engine::Ref<PodiumMenuBackground> podium;
};

State& S() {
    static State s;
    return s;
}

const engine::Statics::Registration reset{"DebugTarloZorvik", [] { DebugTarloZorvik::Reset(); }};
const engine::ClassRegistration<DebugTarloZorvik> registration{"DebugTarloZorvik", [](auto& c) {
    c.Method("HideUI", &DebugTarloZorvik::HideUI);
}};

// Logged out of the back end and the social login, on the default user with a new game.
void NewDefaultUser() {
    PlayFabManager::Logout();
    FacebookManager::Logout();
    LoadSaveManager::SetActiveUserID("");
    LoadSaveManager::NewGame();
}
}  // namespace

bool DebugTarloZorvik::IsDebugBuild() { return engine::Application::IsDevelopmentBuild() || S().forceDebug; }

// Holds only in the editor, whatever the component's setting says elsewhere.
bool DebugTarloZorvik::ScreenshotMode() {
    const DebugTarloZorvik* debug = Instance();
    return engine::Application::IsEditor() && debug && debug->screenshotMode;
}

// Screenshot mode counts as cinematic too. Outside the editor the component's own cinematicMode
// setting decides alone.
bool DebugTarloZorvik::CinematicMode() {
    const DebugTarloZorvik* debug = Instance();
    return ScreenshotMode() || (debug && debug->cinematicMode);
}

// Needs both settings: pgScreenshotMode has no effect while screenshotMode is off.
bool DebugTarloZorvik::PGScreenshotMode() {
    const DebugTarloZorvik* debug = Instance();
    return engine::Application::IsEditor() && debug && debug->screenshotMode && debug->pgScreenshotMode;
}

bool DebugTarloZorvik::ForceDebug() { return S().forceDebug; }

void DebugTarloZorvik::SetForceDebug(bool force) { S().forceDebug = force; }

DebugTarloZorvik* DebugTarloZorvik::Instance() { return S().instance.Get(); }

bool DebugTarloZorvik::UIHidden() { return S().uiHidden; }

PodiumMenuBackground* DebugTarloZorvik::Podium() { return S().podium.Get(); }

void DebugTarloZorvik::Start() {
    // Recorded before the debug check, so the mode queries find the component in every build.
    S().instance = this;
    // Checked once, here: forcing debug later neither applies the mute settings nor adds the level
    // start handler.
    if (!IsDebugBuild()) return;
    // When this is set both mute flags are passed on, false as well as true.
    if (setAudioMute) {
        if (AudioVolumeControl* audio = AudioVolumeControl::GetInstance()) {
            audio->MuteMusic(muteMusic);
            audio->MuteSFX(muteSoundEffects);
        }
    }
    LevelController::onLevelStart.Add(this, &DebugTarloZorvik::OnLevelStart);
}

// Looks the podium up afresh for each level, replacing the one found or created before.
void DebugTarloZorvik::OnLevelStart() { S().podium = engine::GameObject::FindObjectOfType<PodiumMenuBackground>(); }

void DebugTarloZorvik::ToggleCinematicMode() {
    if (DebugTarloZorvik* debug = Instance()) debug->cinematicMode = !debug->cinematicMode;
}

void DebugTarloZorvik::HideUI() {
    // The flag flips even without a menu manager; in that case no camera is changed.
    S().uiHidden = !S().uiHidden;
    const UIMenuManager* manager = UIMenuManager::GetInstance();
    if (!manager) return;
    for (engine::Camera* camera : manager->GetGameObject()->GetComponentsInChildren<engine::Camera>(true))
        camera->SetEnabled(!S().uiHidden);
}

void DebugTarloZorvik::SkipLevel() {
    const DebugTarloZorvik* debug = Instance();
    Hero* hero = Hero::GetHero();
    // Without a component, a podium template or a hero there is nowhere to move to, so the level
    // is completed directly.
    if (!debug || !debug->endPodiumTemplate || !hero) {
        GameModeController::CompleteLevel();
        return;
    }
    engine::GameObject* copy = engine::Instantiate(debug->endPodiumTemplate.Get(), hero->GetTransform()->GetPosition(),
                                                   engine::Quaternion::Identity());
    PodiumMenuBackground* podium = copy->GetComponent<PodiumMenuBackground>();
    S().podium = podium;
    // A copy without a podium component or attach node uses its own transform; the offset below is
    // then zero and the copy stays at the hero's position.
    engine::Transform* node = podium && podium->heroAttachNode ? podium->heroAttachNode.Get() : copy->GetTransform();
    // Moved so that the attach node lands where the hero stands.
    copy->GetTransform()->SetPosition(copy->GetTransform()->GetPosition() -
                                      (node->GetPosition() - copy->GetTransform()->GetPosition()));
    hero->SetAttachPoint(nullptr);
    hero->OverrideSpeed(false, 5.0f);
    // Read after the copy has moved. With the hero and copy at x 10 and the node at 13, the copy
    // goes to 7 and its node to 10, so the hero keeps his place.
    hero->GetTransform()->SetPosition(node->GetPosition());
    hero->Respawn();
}

void DebugTarloZorvik::ResetGame() {
    NewDefaultUser();
    const engine::Scene* active = engine::SceneManager::GetActiveScene();
    const std::string sceneName = active ? active->GetName() : std::string();
    // The new game starts without this scene's level being unlocked here, so any scene but Beach01
    // has its level unlocked and selected. If the scene has no level definition, nothing is
    // unlocked and the selection is set to null.
    if (sceneName != SceneHelper::Name(Scene::Beach01)) {
        LevelDefinition* level = LevelController::GetLevelDefinition(sceneName);
        if (level) level->Unlock();
        LevelController::SetSelectedLevel(level);
    }
    // Saved last so that the record includes the unlock.
    LoadSaveManager::Save();
}

void DebugTarloZorvik::StartNewUserFlow() {
    NewDefaultUser();
    // The new user is saved before the scene load is requested.
    LoadSaveManager::Save();
    // The callback captures nothing and looks the menu manager up when it runs, so it does not
    // depend on this component or on a manager from the old scene.
    LoadingController::LoadScene(SceneHelper::Name(Scene::SplashScene), UIMenuManager::TransitionType::Forward, [] {
        if (UIMenuManager* manager = UIMenuManager::GetInstance())
            manager->TransitionToMenu("", UIMenuManager::TransitionType::Forward, UIMenuManager::StackOptions::Clear);
    });
}

// Clears the shared state only; cameras that HideUI switched off are not switched on here.
void DebugTarloZorvik::Reset() { S() = State{}; }

}  // namespace zorvik
