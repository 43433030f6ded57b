#include "online/FacebookManager.h"

#include "engine/services/Services.h"
#include "engine/services/SocialLoginService.h"

namespace zorvik {

void FacebookManager::Logout() {
    engine::SocialLoginService& social = engine::Services::Social();
    if (social.IsLoggedIn()) social.LogOut();
}

}  // namespace zorvik
