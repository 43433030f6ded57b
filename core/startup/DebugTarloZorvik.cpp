#include "core/startup/DebugTarloZorvik.h"

#include "engine/core/Statics.h"

namespace zorvik {

bool DebugTarloZorvik::ForceDebug = false;

namespace {
const engine::Statics::Registration reset{"DebugTarloZorvik", [] { DebugTarloZorvik::ForceDebug = false; }};
}

}  // namespace zorvik
