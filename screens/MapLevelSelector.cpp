#include "screens/MapLevelSelector.h"

#include "audiofx/EffectManager.h"
#include "core/save/LoadSaveManager.h"
#include "core/startup/DebugSoakTest.h"
#include "engine/math/Quaternion.h"
#include "engine/reflect/Registration.h"
#include "engine/render/Camera.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"
#include "levels/LevelController.h"
#include "levels/LevelDefinition.h"
#include "screens/LevelMapController.h"
#include "ui/menus/UIMenuManager.h"

namespace zorvik {

namespace {
const engine::ClassRegistration<MapLevelSelector> registration{"MapLevelSelector"};
}  // namespace

bool MapLevelSelector::IsUnlocked() const { return levelDefinition && levelDefinition->IsUnlocked(); }

bool MapLevelSelector::IsUnlockCriteriaMet() const {
    if (!levelDefinition) return false;
    const MapLevelSelector* previous = previousLevelNode.Get();
    const bool previousComplete = !previous || (previous->levelDefinition && previous->levelDefinition->IsComplete());
    return previousComplete &&
           (DebugSoakTest::IsEnabled() || LevelController::GetMedalEarnedCount() >= levelDefinition->requiredMedals);
}

void MapLevelSelector::Awake() {
    if (nextLevel) nextLevel->previousLevelNode = this;
    if (!levelDefinition) {
        GetGameObject()->SetActive(false);
        return;
    }
    if (!furthestLevelInCurrentWorld) furthestLevelInCurrentWorld = this;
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

// The node's look and its soak-test target follow here once they exist.
void MapLevelSelector::Refresh() {}

void MapLevelSelector::OnResetMap() {
    if (mapController) mapController->AddLandingPoint(this);
}

engine::Task MapLevelSelector::LevelUnlockSequence(const bool forceUnlock) {
    if (!levelDefinition || IsUnlocked() || (!IsUnlockCriteriaMet() && !forceUnlock)) co_return;
    if (mapController) mapController->BlendToTarget(GetTransform()->GetPosition());
    for (float left = 0.5f; left > 0.0f; left -= engine::Time::DeltaTime()) co_await engine::NextFrame{};
    levelDefinition->Unlock();
    if (mapController) {
        const MapLevelSelector* furthest = furthestLevelInCurrentWorld ? furthestLevelInCurrentWorld.Get() : this;
        mapController->ExtendUnlockedDistance(furthest->GetTransform()->GetPosition());
    }
    if (unlockEffect) {
        engine::Vector3 at = GetTransform()->GetPosition();
        engine::Camera* map = LevelMapController::GetMapCamera();
        engine::Camera* ui = UIMenuManager::UICamera();
        if (map && ui) at = ui->ViewportToWorldPoint(map->WorldToViewportPoint(at));
        EffectManager::SpawnEffect(unlockEffect.Get(), at, engine::Quaternion::Identity(), nullptr);
    }
    Refresh();
    LoadSaveManager::Save();
    co_await engine::NextFrame{};
}

}  // namespace zorvik
