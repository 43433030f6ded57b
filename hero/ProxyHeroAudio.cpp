/*
 * Makes the ProxyHeroAudio component known to the engine's class registry by name.
 */
#include "hero/ProxyHeroAudio.h"

#include "engine/reflect/Registration.h"
#include "hero/HeroAudio.h"

namespace zorvik {

namespace {
const engine::ClassRegistration<ProxyHeroAudio> registration{"ProxyHeroAudio"};
}  // namespace

}  // namespace zorvik
