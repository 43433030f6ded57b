#include "hero/HeroCameraSettings.h"

#include "engine/reflect/Registration.h"

namespace zorvik {

namespace {
const engine::ClassRegistration<HeroCameraSettings> registration{"HeroCameraSettings"};
}  // namespace

}  // namespace zorvik
