#include "audiofx/SharedParticleEmitter.h"

#include "engine/reflect/Registration.h"

namespace zorvik {

namespace {
const engine::ClassRegistration<SharedParticleEmitter> registration{"SharedParticleEmitter"};
}  // namespace

}  // namespace zorvik
