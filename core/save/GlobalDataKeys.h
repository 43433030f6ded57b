#pragma once

namespace zorvik {

// Key names of the key-value store shared by several owners; the others are written where they are used.
struct GlobalDataKeys {
    static constexpr const char* CURRENT_SELECTED_LEVEL = "CURRENT_SELECTED_LEVEL";
    static constexpr const char* AD_WATCH_PRIMARY_GIFT_TIME = "AD_WATCH_PRIMARY_GIFT_TIME";
    static constexpr const char* PUSH_GIFT_TIME = "PUSH_GIFT_TIME";
};

}  // namespace zorvik
