/*
 * Shows or hides a map node's pin by its distance from the map camera, and keeps it turned with
 * the view. Initialise binds the node and its level, unlock events keep the unlocked flag current,
 * and Update does the rest each frame. Hiding takes two stages: an off animation starts, then a
 * timer run by Update deactivates the object.
 */
#include "screens/MapInfoPin.h"

#include "core/save/UnlockablesManager.h"
#include "engine/animation/Animator.h"
#include "engine/reflect/Registration.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Transform.h"
#include "engine/text/RichText.h"
#include "engine/time/Time.h"
#include "levels/LevelDefinition.h"
#include "screens/LevelMapController.h"
#include "screens/MapLevelSelector.h"
#include "screens/MapObjectives.h"

namespace zorvik {

namespace {
const engine::ClassRegistration<MapInfoPin> registration{"MapInfoPin"};
}  // namespace

// Without a level, the number texts, unlock id and unlocked flag keep their earlier values. The
// pin starts hidden either way.
void MapInfoPin::Initialise(MapLevelSelector* node) {
    selector = node;
    mapController = node ? node->mapController.Get() : nullptr;
    const LevelDefinition* level = node ? node->levelDefinition.Get() : nullptr;
    if (level) {
        const std::string index = level->GetLocalisedLevelIndex();
        if (number) number->SetText(index);
        if (numberShadow) numberShadow->SetText(index);
        unlockId = level->unlockId();
        // Either source is enough here, while OnUnlockChanged asks the level alone when there is
        // one.
        unlocked = UnlockablesManager::IsUnlocked(unlockId) || level->IsUnlocked();
    }
    if (animatedObject) animatedObject->SetActive(false);
    showing = false;
    onAnimationId = engine::Animator::StringToHash("On");
    offAnimationId = engine::Animator::StringToHash("Off");
}

void MapInfoPin::OnEnable() {
    disableTimer = -1.0f;
    if (unlockId.empty()) return;
    // Events are not received while disabled, so the state is read afresh before registering.
    OnUnlockChanged();
    UnlockablesManager::RegisterUnlockableEvent(unlockId, this, &MapInfoPin::OnUnlockChanged);
}

void MapInfoPin::OnDisable() {
    disableTimer = -1.0f;
    if (!unlockId.empty()) UnlockablesManager::UnregisterUnlockableEvent(unlockId, this, &MapInfoPin::OnUnlockChanged);
    // Clearing this lets a pin still in range go through Show again once enabled, which refreshes
    // its stars.
    showing = false;
}

void MapInfoPin::OnUnlockChanged() {
    const LevelDefinition* level = selector ? selector->levelDefinition.Get() : nullptr;
    unlocked = level ? level->IsUnlocked() : UnlockablesManager::IsUnlocked(unlockId);
}

// Stars are picked on each showing, so medals won while the pin was hidden appear. With no level
// all three are empty.
void MapInfoPin::Show() {
    const LevelDefinition* level = selector ? selector->levelDefinition.Get() : nullptr;
    const auto star = [](engine::Renderer* renderer, bool met, engine::Material* won, engine::Material* empty) {
        if (renderer) renderer->SetSharedMaterial(met ? won : empty);
    };
    star(star1.Get(), level && level->TargetScore1Complete(), starBronze.Get(), starEmpty.Get());
    star(star2.Get(), level && level->TargetScore2Complete(), starSilver.Get(), starEmpty.Get());
    star(star3.Get(), level && level->TargetScore3Complete(), starGold.Get(), starEmpty.Get());
    // Cancels a countdown left by Hide, which would otherwise switch the pin off again while it
    // shows.
    disableTimer = -1.0f;
    showing = true;
    if (animatedObject) animatedObject->SetActive(true);
    if (animator) animator->Play(onAnimationId);
}

void MapInfoPin::Hide() {
    // The object stays active for one more second so the off animation can be seen.
    disableTimer = 1.0f;
    showing = false;
    if (animator) animator->Play(offAnimationId);
}

// Drops the pin at once, with no animation. A later Update may show it again if it is unlocked and
// near.
void MapInfoPin::Disable() {
    showing = false;
    disableTimer = -1.0f;
    if (animatedObject) animatedObject->SetActive(false);
}

void MapInfoPin::Update() {
    // Runs ahead of the camera check below, so a hide already begun can finish without a camera.
    if (disableTimer > 0.0f) {
        disableTimer -= engine::Time::DeltaTime();
        if (disableTimer < 0.0f && animatedObject) animatedObject->SetActive(false);
    }
    const engine::Camera* camera = mapController ? mapController->mapCamera.Get() : nullptr;
    if (!camera || !selector) return;
    const engine::Transform* view = camera->GetTransform();
    // During a zoom to a level the pin stays as it is, however near the camera comes.
    if (unlocked && !mapController->ZoomingToLevel()) {
        const float distance = (GetTransform()->GetPosition() - view->GetPosition()).Magnitude();
        // With the default range of 11.0 to 11.5, a pin at 11.2 keeps its state: a shown one goes
        // only beyond 11.5, a hidden one returns only under 11.0.
        if (showing && distance > popDistance.Max())
            Hide();
        else if (!showing && distance < popDistance.Min())
            Show();
    }
    if (!animatedObject || !animatedObject->ActiveSelf()) return;
    // Aims along the camera's forward direction, not at the camera itself, so pins across the
    // screen stay parallel to each other.
    GetTransform()->LookAt(GetTransform()->GetPosition() + view->Forward(), view->Up());
    if (hint) {
        const bool wanted = MapObjectives::IsHintActive(selector->levelDefinition.Get());
        if (hint->ActiveSelf() != wanted) hint->SetActive(wanted);
    }
}

}  // namespace zorvik
