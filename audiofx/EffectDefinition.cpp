#include "audiofx/EffectDefinition.h"

#include "engine/reflect/Registration.h"

namespace zorvik {

namespace {
const engine::ClassRegistration<EffectDefinition> registration{"EffectDefinition"};
}  // namespace

}  // namespace zorvik
