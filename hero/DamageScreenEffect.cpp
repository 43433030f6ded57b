/*
 * Forwards the component's start to the hero camera's static overlay call and keeps no state of
 * its own.
 */
#include "hero/DamageScreenEffect.h"

#include "engine/reflect/Registration.h"
#include "hero/HeroCamera.h"

namespace zorvik {

namespace {
const engine::ClassRegistration<DamageScreenEffect> registration{"DamageScreenEffect"};
}  // namespace

void DamageScreenEffect::Start() { HeroCamera::StartDamageScreenEffect(); }

}  // namespace zorvik
