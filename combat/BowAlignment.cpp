/*
 * Awake records the bow's local rotation, and each LateUpdate either restores it or points the bow
 * along the arrow. A missing hero, bow or weapon leaves the bow untouched, while a missing arrow
 * puts it at rest.
 */
#include "combat/BowAlignment.h"

#include "combat/Weapon.h"
#include "engine/reflect/Registration.h"
#include "engine/scene/Transform.h"
#include "hero/Hero.h"

namespace zorvik {

namespace {
const engine::ClassRegistration<BowAlignment> registration{"BowAlignment", [](auto& c) {
    c.Field("arrow", &BowAlignment::arrow).Field("bow", &BowAlignment::bow).Field("weapon", &BowAlignment::weapon);
}};
}  // namespace

void BowAlignment::Awake() {
    hero = Hero::GetHero();
    // Must be read before LateUpdate first turns the bow, or the rest pose would be a drawn one.
    if (const engine::Transform* model = bow.Get()) defaultRotation = model->GetLocalRotation();
}

void BowAlignment::LateUpdate() {
    const Hero* holder = hero.Get();
    engine::Transform* model = bow.Get();
    const Weapon* held = weapon.Get();
    if (!holder || !model || !held) return;
    const engine::Transform* drawn = arrow.Get();
    if (holder->WeaponAimState() != WeaponAimState::WeaponSelected || held->TriggerAction() == TriggerAction::Released ||
        !drawn)
        model->SetLocalRotation(defaultRotation);
    else
        model->SetForward(drawn->Forward());
}

}  // namespace zorvik
