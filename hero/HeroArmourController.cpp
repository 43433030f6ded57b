#include "hero/HeroArmourController.h"

#include "engine/reflect/Registration.h"

namespace zorvik {

namespace {
const engine::ClassRegistration<HeroArmourController> registration{"HeroArmourController"};
}  // namespace

}  // namespace zorvik
