#include "enemies/Hostage.h"

#include "engine/reflect/Registration.h"

namespace zorvik {

namespace {
const engine::ClassRegistration<Hostage> registration{"Hostage"};
}  // namespace

}  // namespace zorvik
