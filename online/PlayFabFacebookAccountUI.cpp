#include "online/PlayFabFacebookAccountUI.h"

#include "engine/core/Statics.h"
#include "engine/services/Services.h"
#include "engine/services/SocialLoginService.h"

namespace zorvik {

namespace {
constexpr const char* kGamePage = "https://www.example.com/tarlozorvik";
const engine::Statics::Registration reset{"PlayFabFacebookAccountUI", [] {
    PlayFabFacebookAccountUI::gamePageLink() = kGamePage;
    PlayFabFacebookAccountUI::LoginPlacement().reset();
}};
}  // namespace

std::string& PlayFabFacebookAccountUI::gamePageLink() {
    static std::string link = kGamePage;
    return link;
}

std::optional<std::string>& PlayFabFacebookAccountUI::LoginPlacement() {
    static std::optional<std::string> placement;
    return placement;
}

void PlayFabFacebookAccountUI::ShareFBGameLink() { engine::Services::Social().ShareLink(gamePageLink()); }

}  // namespace zorvik
