#include "core/startup/DebugSoakTest.h"

#include "engine/core/Statics.h"

namespace zorvik {

bool DebugSoakTest::SoakEnabled = false;

namespace {
const engine::Statics::Registration reset{"DebugSoakTest", [] { DebugSoakTest::SoakEnabled = false; }};
}

}  // namespace zorvik
