#pragma once

namespace zorvik {

// Keys the game keeps in the platform's preferences store, outside the save file.
struct PlayerPrefsKeys {
    static constexpr const char* SAVE_PATHS = "SAVE_PATHS";
    static constexpr const char* SAVE_USERS = "SAVE_USERS";
    static constexpr const char* ACTIVE_USER_ID = "ACTIVE_USER_ID";
    // The maker this device's new owed records carry (OwedRecords); a new game starts another.
    static constexpr const char* OWED_RECORDS_MAKER = "OWED_RECORDS_MAKER";
    static constexpr const char* MUTE_MUSIC = "MUTE_MUSIC";
    static constexpr const char* MUTE_SFX = "MUTE_SFX";
    static constexpr const char* VOLUME = "VOLUME";
    static constexpr const char* PUSH_ACTIVATED = "PUSH_ACTIVATED";
    static constexpr const char* PUSH_OFFERED = "PUSH_OFFERED";
    static constexpr const char* QUALITY_LEVEL = "LOW_RESOLUTION";
    static constexpr const char* LOW_FPS = "LOW_FPS";
    static constexpr const char* FRAME_RATE_CHECKED = "FRAME_RATE_CHECKED";
};

}  // namespace zorvik
