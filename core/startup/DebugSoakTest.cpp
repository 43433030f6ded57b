/*
 * Holds two soak test switches, both off at start, which Reset turns off together; Reset is also
 * handed to the engine's statics.
 */
#include "core/startup/DebugSoakTest.h"

#include "engine/core/Statics.h"

namespace zorvik {

namespace {
bool soakEnabled = false;

const engine::Statics::Registration reset{"DebugSoakTest", [] { DebugSoakTest::Reset(); }};
}  // namespace

bool DebugSoakTest::repeatLevelSoak = false;

bool DebugSoakTest::IsEnabled() { return soakEnabled; }

void DebugSoakTest::SetSoakEnabled(bool enabled) { soakEnabled = enabled; }

void DebugSoakTest::Reset() {
    soakEnabled = false;
    repeatLevelSoak = false;
}

}  // namespace zorvik
