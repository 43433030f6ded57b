#include "levels/GlobalMovementParticles.h"

#include "engine/reflect/Registration.h"

namespace zorvik {

namespace {
const engine::ClassRegistration<GlobalMovementParticles> registration{"GlobalMovementParticles"};
}  // namespace

void GlobalMovementParticles::UpdateSystem() {}

}  // namespace zorvik
