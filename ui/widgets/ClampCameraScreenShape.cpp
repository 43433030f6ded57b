/*
 * Registers the ClampCameraAspect component, which holds an aspect range and no logic.
 */
#include "ui/widgets/ClampCameraScreenShape.h"

#include "engine/reflect/Registration.h"

namespace zorvik {

namespace {
const engine::ClassRegistration<ClampCameraAspect> registration{"ClampCameraAspect"};
}

}  // namespace zorvik
