#pragma once

namespace zorvik {

// The gate that says the unattended soak test is running. The soak test sets it when it starts and
// clears it when it stops; many systems read it to stay quiet or skip prompts.
class DebugSoakTest {
public:
    static bool IsEnabled();
    static void SetSoakEnabled(bool enabled);
    // The soak run repeats one level instead of moving on.
    static bool repeatLevelSoak;

    static void Reset();
};

}  // namespace zorvik
