/*
 * Registers the unit's fields by name, so that data can fill them in without code that knows the
 * class.
 */
#include "combat/WeaponUnit.h"

#include "audiofx/SharedParticleEmitter.h"
#include "engine/reflect/Registration.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace zorvik {

namespace {
const engine::ClassRegistration<WeaponUnit> registration{"WeaponUnit", [](auto& c) {
    // The strings are the names data uses for the fields, so renaming one cuts it off from data
    // written with the old name, the spelling of "muzzels" included.
    c.Field("adjustAimAngle", &WeaponUnit::adjustAimAngle)
        .Field("lookAtTarget", &WeaponUnit::lookAtTarget)
        .Field("hideWhenEmpty", &WeaponUnit::hideWhenEmpty)
        .Field("showWhenAiming", &WeaponUnit::showWhenAiming)
        .Field("hideWhenAiming", &WeaponUnit::hideWhenAiming)
        .Field("primaryAttachment", &WeaponUnit::primaryAttachment)
        .Field("secondaryAttachment", &WeaponUnit::secondaryAttachment)
        .Field("muzzels", &WeaponUnit::muzzels)
        .Field("bulletCasings", &WeaponUnit::bulletCasings);
}};
}  // namespace

}  // namespace zorvik
