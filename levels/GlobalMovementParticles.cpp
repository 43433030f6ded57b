#include "levels/GlobalMovementParticles.h"

#include "engine/reflect/Registration.h"

namespace zorvik {

namespace {
const engine::ClassRegistration<GlobalMovementParticles> registration{"GlobalMovementParticles", [](auto& c) {
    c.Field("updateSelf", &GlobalMovementParticles::updateSelf);
}};
}  // namespace

void GlobalMovementParticles::UpdateSystem() {}

}  // namespace zorvik
