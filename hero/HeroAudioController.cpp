#include "hero/HeroAudioController.h"

#include "engine/reflect/Registration.h"

namespace zorvik {

namespace {
const engine::ClassRegistration<HeroAudioController> registration{"HeroAudioController"};
}  // namespace

void HeroAudioController::PlayAnimationStateSound(AnimationStateSound /*sound*/) {}

}  // namespace zorvik
