#pragma once

namespace zorvik {

// Gate: the unattended soak test is running.
class DebugSoakTest {
public:
    static bool IsEnabled() { return SoakEnabled; }
    static bool SoakEnabled;
};

}  // namespace zorvik
