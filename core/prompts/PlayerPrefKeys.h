#pragma once

namespace zorvik {

// Preference keys of the rate prompt.
struct PlayerPrefKeys {
    static constexpr const char* RATE_VERSION = "RATE_VERSION";
    static constexpr const char* RATE_DELAY = "RATE_DELAY";
    static constexpr const char* RATE_NEVER = "RATE_NEVER";
};

}  // namespace zorvik
