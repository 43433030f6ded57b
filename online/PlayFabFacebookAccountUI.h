#pragma once

#include <string>

namespace zorvik {

// The social network account. For now only the share dialog for the game's page.
class PlayFabFacebookAccountUI {
public:
    static void ShareFBGameLink();

    // The game's page link; a setting.
    static std::string& gamePageLink();
};

}  // namespace zorvik
