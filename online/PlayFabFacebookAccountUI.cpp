#include "online/PlayFabFacebookAccountUI.h"

#include "engine/core/Statics.h"
#include "engine/services/LinkService.h"
#include "engine/services/Services.h"

namespace zorvik {

namespace {
constexpr const char* kShareDialog = "https://social.example/sharer";
constexpr const char* kGamePage = "https://tarlozorvik.example/play";
const engine::Statics::Registration reset{"PlayFabFacebookAccountUI", [] {
    PlayFabFacebookAccountUI::shareDialogAddress() = kShareDialog;
    PlayFabFacebookAccountUI::gamePageLink() = kGamePage;
}};
}  // namespace

std::string& PlayFabFacebookAccountUI::shareDialogAddress() {
    static std::string address = kShareDialog;
    return address;
}

std::string& PlayFabFacebookAccountUI::gamePageLink() {
    static std::string link = kGamePage;
    return link;
}

void PlayFabFacebookAccountUI::ShareFBGameLink() {
    engine::Services::Links().OpenUrl(shareDialogAddress() + "?u=" + engine::LinkService::EscapeDataString(gamePageLink()) +
                                      "&title=&description=");
}

}  // namespace zorvik
