#include "combat/Projectile.h"

#include "engine/reflect/Registration.h"

namespace zorvik {

namespace {
const engine::ClassRegistration<Projectile> registration{"Projectile"};
}  // namespace

}  // namespace zorvik
