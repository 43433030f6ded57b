/*
 * Rewards the hero when the linked Pickup reports that it was taken. Awake subscribes and
 * OnDestroy unsubscribes, so the pickup never calls a destroyed component.
 */
#include "enemies/ArmourPickup.h"

#include "enemies/Pickup.h"
#include "engine/reflect/Registration.h"
#include "hero/Hero.h"
#include "hero/HeroArmourController.h"

namespace zorvik {

namespace {
const engine::ClassRegistration<ArmourPickup> registration{"ArmourPickup"};
}  // namespace

void ArmourPickup::Awake() {
    // A pickup assigned in the scene wins over one on this object.
    if (!pickup) pickup = GetComponent<Pickup>();
    if (Pickup* own = pickup.Get()) own->onPickedUp.Add(this, &ArmourPickup::OnPickedUp);
}

void ArmourPickup::OnDestroy() {
    if (Pickup* own = pickup.Get()) own->onPickedUp.Remove(this, &ArmourPickup::OnPickedUp);
}

void ArmourPickup::OnPickedUp() {
    const Hero* hero = Hero::GetHero();
    // Without a hero or an armour controller the pickup gives nothing.
    if (HeroArmourController* armour = hero ? hero->ArmourController.Get() : nullptr) armour->AddLowestLayerArmour();
}

}  // namespace zorvik
