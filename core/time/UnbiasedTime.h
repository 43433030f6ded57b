#pragma once

#include "engine/events/Event.h"
#include "engine/time/DateTime.h"

namespace zorvik {

// The server-corrected clock. For now the device's UTC clock with no correction: the offset is 0,
// and the clock counts as trusted only once verified or in offline mode.
class UnbiasedTime {
public:
    static constexpr const char* UNLOCK_OFFLINE_MODE = "UNLOCK_OFFLINE_MODE";

    // Computed at most once per frame, so every caller in a frame sees one instant.
    static engine::DateTime UtcNow();
    static engine::DateTime Now();
    static bool VerifiedOnlineOrOfflineModeEnabled();

    // Raised each time the server clock has been verified.
    static engine::Event<> onTimeVerified;

    static void Reset();
};

}  // namespace zorvik
