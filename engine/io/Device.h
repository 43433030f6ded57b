#pragma once

#include <string>

namespace engine {

enum class InternetReachability { NotReachable = 0, ViaCarrierData = 1, ViaLocalAreaNetwork = 2 };

// Facts about the device the game runs on. Everything is settable so tests can pin it.
class Device {
public:
    static const std::string& Model();  // "n/a" unless set
    static void SetModel(std::string model);

    // Stable per data folder: made once and kept in the folder, unless a test sets one.
    static const std::string& UniqueIdentifier();
    static void SetUniqueIdentifier(std::string id);
    // The secure-setting device id one mobile platform offers; derived from the unique identifier.
    static std::string SecureDeviceId();
    static void SetSecureDeviceId(std::string id);

    static const std::string& Language();  // two-letter code, "en"
    static void SetLanguage(std::string code);
    static const std::string& LocaleId();  // language and region, "en_US"
    static void SetLocaleId(std::string id);

    static InternetReachability Reachability();  // polled by the game
    static void SetReachability(InternetReachability reachability);

    static void Reset();
};

}  // namespace engine
