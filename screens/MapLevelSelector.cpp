/*
 * Sets up a map node, decides whether its level can open, and turns a tap into an unlock, a popup
 * or a start. Awake links the next node back to this one, places pins and subscribes to the
 * controller's reset event; OnSelected filters the tap through debug keys, map state and soak-test
 * rules before acting. Unlock state lives in the level definition, so Refresh has to follow a
 * change for the icon to match.
 */
#include "screens/MapLevelSelector.h"

#include "audiofx/EffectManager.h"
#include "core/runtime/InputData.h"
#include "core/runtime/InputManager.h"
#include "core/save/Constants.h"
#include "core/save/UnlockablesManager.h"
#include "core/startup/DebugTarloZorvik.h"
#include "debug/DebugSoakTest.h"
#include "debug/DebugSoakTestButton.h"
#include "engine/input/Input.h"
#include "engine/math/Random.h"
#include "levels/GameModeController.h"
#include "levels/LevelType.h"
#include "missions/HeroRatingManager.h"
#include "missions/MissionObjectivesManager.h"
#include "core/runtime/ObjectPoolManager.h"
#include "screens/LevelLockedPopup.h"
#include "screens/MapInfoPin.h"
#include "screens/MapLockedPin.h"
#include "screens/MapLevelIcon.h"
#include "screens/StartLevelPopup.h"
#include "core/save/LoadSaveManager.h"
#include "engine/math/Quaternion.h"
#include "engine/reflect/Registration.h"
#include "engine/render/Camera.h"
#include "engine/scene/Transform.h"
#include "levels/LevelController.h"
#include "levels/LevelDefinition.h"
#include "screens/LevelMapController.h"
#include "ui/input/UIElementManager.h"
#include "ui/menus/UIMenu.h"
#include "ui/menus/UIMenuManager.h"

namespace zorvik {

namespace {
const engine::ClassRegistration<MapLevelSelector> registration{"MapLevelSelector", [](auto& c) {
    c.Method("OnSelected", &MapLevelSelector::OnSelected);
}};
}  // namespace

// A pooled pin made under the node, then moved beside it under the node's parent; it is switched
// on once it knows its node.
template <class Pin>
Pin* MapLevelSelector::PlacePin(const Pin* pinTemplateComponent) {
    Pin* pin = ObjectPoolManager::InstantiateChild(pinTemplateComponent, GetTransform(), false);
    if (!pin) return nullptr;
    // Stays inactive until the caller has run Initialise, because MapLockedPin::OnEnable returns
    // early on an empty unlock id and would register no events.
    pin->GetGameObject()->SetActive(false);
    engine::Transform* transform = pin->GetTransform();
    transform->SetLocalRotation(engine::Quaternion::Identity());
    // The offset is set while the node is still the parent, so it is measured from the node; the
    // scale is set after the move, so it is relative to the node's parent.
    transform->SetLocalPosition({0.0f, 0.2f, 0.0f});
    transform->SetParent(GetTransform()->GetParent(), true);
    transform->SetLocalScale({0.8f, 0.8f, 0.8f});
    return pin;
}

bool MapLevelSelector::IsUnlocked() const { return levelDefinition && levelDefinition->IsUnlocked(); }

bool MapLevelSelector::IsUnlockCriteriaMet() const {
    if (!levelDefinition) return false;
    const MapLevelSelector* previous = previousLevelNode.Get();
    const bool previousComplete = !previous || (previous->levelDefinition && previous->levelDefinition->IsComplete());
    // A soak test skips the medal count but still needs the previous level complete.
    return previousComplete &&
           (DebugSoakTest::IsEnabled() || LevelController::GetMedalEarnedCount() >= levelDefinition->requiredMedals);
}

void MapLevelSelector::Awake() {
    // Each node sets this link on its neighbour, so a node that no other names as its next keeps a
    // null link and counts as the first.
    if (nextLevel) nextLevel->previousLevelNode = this;
    icon = GetGameObject()->GetComponent<MapLevelIcon>();
    // A node without a level turns itself off before it makes pins or subscribes, and started
    // stays false, so OnEnable does no refresh.
    if (!levelDefinition) {
        GetGameObject()->SetActive(false);
        return;
    }
    if (!furthestLevelInCurrentWorld) furthestLevelInCurrentWorld = this;
    if (!IsUnlocked() && levelDefinition->requiredMedals > 0) {
        lockedPinInstance = PlacePin(lockedPinTemplate.Get());
        if (lockedPinInstance) {
            lockedPinInstance->Initialise(this);
            lockedPinInstance->GetGameObject()->SetActive(true);
        }
    }
    if (levelDefinition->levelType == LevelType::Mission || levelDefinition->levelType == LevelType::Briefing) {
        pinInstance = PlacePin(pinTemplate.Get());
        if (pinInstance) {
            pinInstance->Initialise(this);
            pinInstance->GetGameObject()->SetActive(true);
        }
    }
    started = true;
    if (mapController) {
        mapController->onResetMap.Add(this, &MapLevelSelector::OnResetMap);
        OnResetMap();
    }
}

void MapLevelSelector::OnEnable() {
    if (started) Refresh();
}

void MapLevelSelector::OnDestroy() {
    if (mapController) mapController->onResetMap.Remove(this, &MapLevelSelector::OnResetMap);
}

void MapLevelSelector::Refresh() {
    if (icon) icon->SetIcon();
    if (!DebugSoakTest::IsEnabled()) return;
    const bool answers = !mapController || mapController->NodesAnswer();
    if (auto* target = GetGameObject()->GetComponent<DebugSoakTestButton>())
        target->clickChance = IsUnlocked() && answers ? 1.0f : 0.0f;
}

void MapLevelSelector::OnSelected() {
    if (!levelDefinition) return;
    LevelDefinition* level = levelDefinition.Get();
    // Testing shortcuts, kept out of release builds.
    if (DebugTarloZorvik::IsDebugBuild() && engine::Input::GetKey(engine::KeyCode::LeftShift)) {
        // Both flags go, since a level left complete would still satisfy the next node's criteria
        // while locked itself.
        UnlockablesManager::Lock(level->unlockId(), false);
        UnlockablesManager::Lock(level->completeId(), false);
        Refresh();
        return;
    }
    if (DebugTarloZorvik::IsDebugBuild() && engine::Input::GetKey(engine::KeyCode::LeftAlt)) {
        if (level->IsUnlocked())
            UnlockablesManager::Unlock(level->completeId());
        else
            UnlockablesManager::Unlock(level->unlockId());
        LevelController::SetSelectedLevel(level);
        LevelController::SelectedLevelCompleted(true);
        Refresh();
        HeroRatingManager::AddPendingZorvikRating(engine::Random::Range(10000, 200000));
        MissionObjectivesManager::ForceCompleteObjective();
        if (mapController) mapController->ProgressMap();
        return;
    }
    if (!LevelMapController::IsMapInteractable() || StartLevelPopup::paymentOpen) return;
    // The map stays in the menu scene under the other menus; its nodes answer only while it shows.
    if (mapController && !mapController->MenuShowing()) return;
    if (DebugSoakTest::IsEnabled()) {
        const auto& samples = InputManager::inputData();
        const bool soakTap = !samples.empty() && samples.front() &&
                             samples.front()->type == InputData::InputDataType::SoakModeTouch;
        // A soak tap on a locked node is dropped here, so it starts neither the unlock sequence
        // nor the locked popup; other input during a soak test goes on.
        if (!IsUnlocked() && soakTap) return;
        // Soak taps start only the level the soak chose: its next story level when that shows.
        if (soakTap && DebugSoakTest::MapChoice() != this) return;
    }
    if (!IsUnlocked()) {
        const MapLevelSelector* previous = previousLevelNode.Get();
        const bool previousComplete = !previous || (previous->levelDefinition && previous->levelDefinition->IsComplete());
        // The sequence is forced because its criteria have just been tested. With the previous
        // level complete and 10 medals required, 12 earned unlocks and 8 shows the popup; an
        // incomplete previous level gives no response at all.
        if (IsUnlockCriteriaMet())
            StartTask(LevelUnlockSequence(true));
        else if (previousComplete && LevelController::GetMedalEarnedCount() < level->requiredMedals)
            LevelLockedPopup::Show(this);
        return;
    }
    if (level->levelType == LevelType::Mission)
        StartLevelPopup::Show(this);
    else
        StartTask(StartLevel());
}

engine::Task MapLevelSelector::StartLevel() {
    if (!levelDefinition) co_return;
    // Nothing answers a touch from here on: the map's menu stays up through the zoom, and a store
    // or another screen opened meanwhile would stand over the level. The loading menu that the
    // start brings takes over the block.
    const UIElementManager::InputHold hold;
    // The hold is a local of the coroutine, so it lasts across the wait below and ends with the
    // task, even if the task is destroyed early.
    LevelController::SetSelectedLevel(levelDefinition.Get());
    if (mapController) mapController->ZoomInToLevel(GetTransform());
    if (UIMenuManager* manager = UIMenuManager::GetInstance())
        manager->TransitionMenuBackground(Constants::Menus::None, UIMenuManager::TransitionType::Forward,
                                          UIMenuManager::TransitionOptions::TransitionBoth);
    // On real time, so it passes while game time is paused.
    co_await engine::WaitRealSeconds{0.8f};
    GameModeController::StartStoryRun("interstitialStartLevel");
}

void MapLevelSelector::OnResetMap() {
    if (mapController) mapController->AddLandingPoint(this);
}

// Forced runs skip the lock and criteria tests. The flag is set only after the half-second wait,
// so a task stopped during it leaves the level as it was; the effect, refresh and save then follow
// without another wait.
engine::Task MapLevelSelector::LevelUnlockSequence(const bool forceUnlock) {
    if (!levelDefinition) co_return;
    if (!forceUnlock && (IsUnlocked() || !IsUnlockCriteriaMet())) co_return;
    if (mapController) mapController->BlendToTarget(GetTransform()->GetPosition());
    co_await engine::WaitSeconds{0.5f};
    levelDefinition->Unlock();
    if (mapController) {
        // The path is extended as far as the world's furthest node, not just to this one; this
        // node stands in when that link is empty.
        const MapLevelSelector* furthest = furthestLevelInCurrentWorld ? furthestLevelInCurrentWorld.Get() : this;
        mapController->ExtendUnlockedDistance(furthest->GetTransform()->GetPosition());
    }
    if (unlockEffect) {
        engine::Vector3 at = GetTransform()->GetPosition();
        engine::Camera* map = LevelMapController::GetMapCamera();
        engine::Camera* ui = UIMenuManager::UICamera();
        // The point passes through viewport coordinates from the map camera to the UI camera, so
        // the effect appears over the node on screen: the centre, (0.5, 0.5), is the centre for
        // both. If either camera is absent, the node's world position is used.
        if (map && ui) at = ui->ViewportToWorldPoint(map->WorldToViewportPoint(at));
        EffectManager::SpawnEffect(unlockEffect.Get(), at, engine::Quaternion::Identity(), nullptr);
    }
    Refresh();
    // Saving comes before the last wait, so the unlock is stored even if the task ends there.
    LoadSaveManager::Save();
    co_await engine::NextFrame{};
}

}  // namespace zorvik
