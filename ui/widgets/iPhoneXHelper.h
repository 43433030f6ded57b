#pragma once

#include <string>

namespace zorvik {

// Tells whether the device is a phone with a screen notch: its model identifier is in a built-in
// list, extended by the remote setting "NotchPhones" whenever remote settings arrive.
class iPhoneXHelper {
public:
    // The aspect is not used.
    static bool iPhoneXModeEnabled(float aspect);
    static bool iPhoneXModeEnabled();
    static void OnRemoteSettingsUpdated();

    static std::string notchPhones;
    static bool isNotchPhone;
    static bool isNotchPhoneSet;
    // The update subscription is in place.
    static bool setUp;

private:
    static void SetUp();
};

}  // namespace zorvik
