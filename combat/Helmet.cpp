/*
 * Registers the helmet's attach point and fly-off effect by name for reflection; there is no logic
 * here.
 */
#include "combat/Helmet.h"

#include "engine/reflect/Registration.h"

namespace zorvik {

namespace {
const engine::ClassRegistration<Helmet> registration{
    "Helmet", [](auto& c) {
        c.Field("attachPoint", &Helmet::attachPoint).Field("flyOffEffect", &Helmet::flyOffEffect);
    }};
}  // namespace

}  // namespace zorvik
