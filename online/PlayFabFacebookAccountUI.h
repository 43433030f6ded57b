#pragma once

#include <string>

namespace zorvik {

// The social network account. For now only the share dialog for the game's page.
class PlayFabFacebookAccountUI {
public:
    static void ShareFBGameLink();

    // The share dialog's address and the game's page link; settings.
    static std::string& shareDialogAddress();
    static std::string& gamePageLink();
};

}  // namespace zorvik
