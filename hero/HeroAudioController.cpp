#include "hero/HeroAudioController.h"

#include "engine/reflect/Registration.h"

namespace zorvik {

namespace {
const engine::ClassRegistration<HeroAudioController> registration{"HeroAudioController"};
}  // namespace

}  // namespace zorvik
