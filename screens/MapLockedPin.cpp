/*
 * Shows or hides a medal count over a node, driven by unlock events and camera distance.
 * Initialise must run before the object is enabled, because it caches the ids that OnEnable
 * registers and OnDisable removes. OnUnlockChanged and Update both test the showing flag before
 * they call Show or Hide, so an animation is not restarted while the state holds. Hide only starts
 * the closing animation; a timer in Update switches the object off afterwards.
 */
#include "screens/MapLockedPin.h"

#include <algorithm>

#include "core/save/UnlockablesManager.h"
#include "engine/animation/Animator.h"
#include "engine/reflect/Registration.h"
#include "engine/render/Camera.h"
#include "engine/scene/Transform.h"
#include "engine/text/RichText.h"
#include "engine/time/Time.h"
#include "levels/LevelController.h"
#include "levels/LevelDefinition.h"
#include "screens/LevelMapController.h"
#include "screens/MapLevelSelector.h"
#include "ui/localisation/LocalisationManager.h"

namespace zorvik {

namespace {
const engine::ClassRegistration<MapLockedPin> registration{"MapLockedPin"};
}  // namespace

int MapLockedPin::MissingMedals() const {
    const LevelDefinition* level = selector ? selector->levelDefinition.Get() : nullptr;
    // The result is never negative: 10 required with 7 earned gives 3, and with 12 earned gives 0.
    return level ? std::max(0, level->requiredMedals - LevelController::GetMedalEarnedCount()) : 0;
}

void MapLockedPin::Initialise(MapLevelSelector* node) {
    selector = node;
    mapController = node ? node->mapController.Get() : nullptr;
    const LevelDefinition* level = node ? node->levelDefinition.Get() : nullptr;
    if (number)
        number->SetText(LocalisationManager::GetLocalisedString("ID_MEDAL_REQUIRED_UNLOCK", {std::to_string(MissingMedals())}));
    if (animatedObject) animatedObject->SetActive(false);
    showing = false;
    unlockId = level ? level->unlockId() : std::string();
    const MapLevelSelector* previous = node ? node->previousLevel() : nullptr;
    const LevelDefinition* previousLevel = previous ? previous->levelDefinition.Get() : nullptr;
    previousCompletedId = previousLevel ? previousLevel->completeId() : std::string();
    unlocked = level && level->IsUnlocked();
    // An empty id means there is no previous level to wait for, and that counts as complete.
    previousCompleted = previousCompletedId.empty() || UnlockablesManager::IsUnlocked(previousCompletedId);
    onAnimationId = engine::Animator::StringToHash("On");
    offAnimationId = engine::Animator::StringToHash("Off");
}

void MapLockedPin::OnEnable() {
    disableTimer = -1.0f;
    if (unlockId.empty()) return;
    // A flag that changed while the pin was disabled raised no call here, so both are read again.
    OnUnlockChanged();
    UnlockablesManager::RegisterUnlockableEvent(unlockId, this, &MapLockedPin::OnUnlockChanged);
    if (!previousCompletedId.empty())
        UnlockablesManager::RegisterUnlockableEvent(previousCompletedId, this, &MapLockedPin::OnUnlockChanged);
}

void MapLockedPin::OnDisable() {
    disableTimer = -1.0f;
    // Removal uses the same ids as OnEnable, so they must not change while the pin is enabled.
    if (!unlockId.empty()) UnlockablesManager::UnregisterUnlockableEvent(unlockId, this, &MapLockedPin::OnUnlockChanged);
    if (!previousCompletedId.empty())
        UnlockablesManager::UnregisterUnlockableEvent(previousCompletedId, this, &MapLockedPin::OnUnlockChanged);
    showing = false;
}

void MapLockedPin::OnUnlockChanged() {
    const LevelDefinition* level = selector ? selector->levelDefinition.Get() : nullptr;
    unlocked = level ? level->IsUnlocked() : UnlockablesManager::IsUnlocked(unlockId);
    if (!previousCompletedId.empty()) previousCompleted = UnlockablesManager::IsUnlocked(previousCompletedId);
    // Distance is ignored here; Update hides a pin that opened beyond the far limit.
    if (showing && !Wanted())
        Hide();
    else if (!showing && Wanted())
        Show();
}

void MapLockedPin::Show() {
    if (unlocked && previousCompleted) return;
    if (number) number->SetText(std::to_string(MissingMedals()));
    // Cancels a pending switch-off, or a Hide just before would turn the object off while it is
    // showing.
    disableTimer = -1.0f;
    showing = true;
    if (animatedObject) animatedObject->SetActive(true);
    if (animator) animator->Play(onAnimationId);
}

void MapLockedPin::Hide() {
    showing = false;
    if (animator) animator->Play(offAnimationId);
    // Leaves one second for the closing animation before Update deactivates the object.
    disableTimer = 1.0f;
}

void MapLockedPin::Disable() {
    showing = false;
    disableTimer = -1.0f;
    if (animatedObject) animatedObject->SetActive(false);
}

void MapLockedPin::Update() {
    if (disableTimer > 0.0f) {
        disableTimer -= engine::Time::DeltaTime();
        if (disableTimer < 0.0f && animatedObject) animatedObject->SetActive(false);
    }
    const engine::Camera* camera = mapController ? mapController->mapCamera.Get() : nullptr;
    if (!camera || !selector) return;
    const engine::Transform* view = camera->GetTransform();
    if (Wanted() && !mapController->ZoomingToLevel()) {
        // Two limits keep the pin from flickering at a single boundary: with the defaults it opens
        // below 11.0 and closes above 11.5, so at 11.2 it stays as it is.
        const float distance = (GetTransform()->GetPosition() - view->GetPosition()).Magnitude();
        if (showing && distance > popDistance.Max())
            Hide();
        else if (!showing && distance < popDistance.Min())
            Show();
    }
    if (animatedObject && animatedObject->ActiveSelf())
        GetTransform()->LookAt(GetTransform()->GetPosition() + (GetTransform()->GetPosition() - view->GetPosition()), view->Up());
}

}  // namespace zorvik
