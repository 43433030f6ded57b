#pragma once

#include <optional>
#include <string>

namespace zorvik {

// The social network account. For now the share dialog for the game's page and the menu the last
// connect was started from.
class PlayFabFacebookAccountUI {
public:
    // None until a connect is started.
    static std::optional<std::string>& LoginPlacement();

    static void ShareFBGameLink();

    // The game's page link; a setting.
    static std::string& gamePageLink();
};

}  // namespace zorvik
