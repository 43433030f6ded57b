/*
 * Registers ClampCameraAspect with the engine's reflection under that name.
 */
#include "ui/widgets/ClampCameraAspect.h"

#include "engine/reflect/Registration.h"

namespace zorvik {

namespace {
const engine::ClassRegistration<ClampCameraAspect> registration{"ClampCameraAspect"};
}

}  // namespace zorvik
