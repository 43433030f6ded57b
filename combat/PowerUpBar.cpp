/*
 * Passes the level's start and reset on to every live slot in powerUps. It listens to
 * LevelController's shared events from Awake until OnDestroy. Awake may also move the slots out
 * from under the menu, and the bar then has to destroy them itself.
 */
#include "combat/PowerUpBar.h"

#include "combat/PowerUp.h"
#include "engine/reflect/Registration.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "hero/Hero.h"
#include "levels/LevelController.h"
#include "ui/menus/UIMenu.h"

namespace zorvik {

namespace {
const engine::ClassRegistration<PowerUpBar> registration{
    "PowerUpBar", [](auto& c) {
        c.Method("InitialisePowerUps", &PowerUpBar::InitialisePowerUps)
            .Method("ResetPowerUps", &PowerUpBar::ResetPowerUps)
            .Field("slots", &PowerUpBar::slots)
            .Field("powerUps", &PowerUpBar::powerUps);
    }};
}  // namespace

void PowerUpBar::Awake() {
    const UIMenu* menu = GetComponentInParent<UIMenu>(true);
    // Without a menu, or with a menu that has no parent, the slots stay where they are.
    engine::Transform* beside = menu ? menu->GetTransform()->GetParent() : nullptr;
    if (engine::Transform* own = slots.Get(); own && beside) {
        own->SetParent(beside, true);
        movedSlots = true;
    }
    LevelController::onLevelStart.Add(this, &PowerUpBar::InitialisePowerUps);
    LevelController::onLevelReset.Add(this, &PowerUpBar::ResetPowerUps);
}

// The HUD first wakes when the first mission shows it, after that level's start; by Start every
// effect beside its slot is awake to hear the initialisation.
void PowerUpBar::Start() {
    // Without a hero, the slots wait for onLevelStart. Hearing both is harmless to the clock, as
    // Initialise just stamps it again.
    if (Hero::GetHero()) InitialisePowerUps();
}

void PowerUpBar::OnDestroy() {
    LevelController::onLevelStart.Remove(this, &PowerUpBar::InitialisePowerUps);
    LevelController::onLevelReset.Remove(this, &PowerUpBar::ResetPowerUps);
    // Slots that were moved no longer go away with the menu's hierarchy, so they are removed here;
    // unmoved ones are left to it.
    if (engine::Transform* own = slots.Get(); own && movedSlots)
        engine::Object::Destroy(own->GetGameObject());
}

void PowerUpBar::InitialisePowerUps() {
    for (const engine::Ref<PowerUp>& slot : powerUps)
        if (PowerUp* live = slot.Get()) live->Initialise();
}

void PowerUpBar::ResetPowerUps() {
    for (const engine::Ref<PowerUp>& slot : powerUps)
        if (PowerUp* live = slot.Get()) live->Reset();
}

}  // namespace zorvik
