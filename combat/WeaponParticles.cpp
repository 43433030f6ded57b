/*
 * Registers the marker component under its class name, with no fields to fill.
 */
#include "combat/WeaponParticles.h"

#include "engine/reflect/Registration.h"

namespace zorvik {

namespace {
const engine::ClassRegistration<WeaponParticles> registration{"WeaponParticles"};
}  // namespace

}  // namespace zorvik
