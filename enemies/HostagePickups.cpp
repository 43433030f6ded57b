/*
 * Registers the drop component and its two pickup fields under string names; the class itself
 * holds data only.
 */
#include "enemies/HostagePickups.h"

#include "engine/reflect/Registration.h"
#include "enemies/Pickup.h"

namespace zorvik {

namespace {
const engine::ClassRegistration<HostagePickups> registration{"HostagePickups", [](auto& c) {
    c.Field("armourPickup", &HostagePickups::armourPickup).Field("bonusPickups", &HostagePickups::bonusPickups);
}};
}  // namespace

}  // namespace zorvik
