#pragma once

// The soak test lives with the other debug tools.
#include "debug/DebugSoakTest.h"
