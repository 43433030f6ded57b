#pragma once

#include <string>

namespace zorvik {

// The back-end account. For now only the login state the support mail reads.
class PlayFabManager {
public:
    static bool IsLoggedIn();
    static const std::string& PlayFabId();
    static void PlayFabId(const std::string& id);
    // Forgets the credentials and the player id.
    static void Logout();

    static void Reset();
};

}  // namespace zorvik
