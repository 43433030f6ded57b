#include "debug/DebugSoakTestButton.h"

#include "engine/reflect/Registration.h"

namespace zorvik {

namespace {
const engine::ClassRegistration<DebugSoakTestButton> registration{"DebugSoakTestButton"};
}  // namespace

}  // namespace zorvik
