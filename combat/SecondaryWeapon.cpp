/*
 * Subscribes the secondary weapon's own handlers to the primary's events once, at Awake, after
 * which the primary drives it with no further code here.
 */
#include "combat/SecondaryWeapon.h"

#include "combat/Weapon.h"
#include "engine/reflect/Registration.h"

namespace zorvik {

namespace {
const engine::ClassRegistration<SecondaryWeapon> registration{"SecondaryWeapon", [](auto& c) {
    c.Field("primaryWeapon", &SecondaryWeapon::primaryWeapon).Field("secondaryWeapon", &SecondaryWeapon::secondaryWeapon);
}};
}  // namespace

void SecondaryWeapon::Awake() {
    Weapon* primary = primaryWeapon.Get();
    Weapon* secondary = secondaryWeapon.Get();
    // Both weapons are needed; with either missing, nothing is subscribed and the primary works
    // alone.
    if (!primary || !secondary) return;
    primary->onTriggerPressed.Add(secondary, &Weapon::OnTriggerPressed);
    primary->onTriggerHeld.Add(secondary, &Weapon::OnTriggerHeld);
    primary->onTriggerReleased.Add(secondary, &Weapon::OnTriggerReleased);
    primary->onTriggerCanceled.Add(secondary, &Weapon::OnCancelTrigger);
    // The secondary's reload is ended by the primary's completion, not by a timer of its own.
    primary->onReloadComplete.Add(secondary, &Weapon::EndReload);
    primary->onLateUpdate.Add(secondary, &Weapon::WeaponLateUpdate);
}

}  // namespace zorvik
