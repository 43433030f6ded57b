/*
 * Runs the shared strike with no pass movement, with UI sounds and through the view camera.
 */
#include "combat/ThorsHammer.h"

#include "engine/reflect/Registration.h"

namespace zorvik {

namespace {
const engine::ClassRegistration<ThorsHammer> registration{"ThorsHammer"};
}  // namespace

engine::Task ThorsHammer::Activate() {
    return Strike({engine::Vector3::Zero(), false, true, true});
}

}  // namespace zorvik
