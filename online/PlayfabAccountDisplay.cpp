#include "online/PlayfabAccountDisplay.h"

#include <string>

#include "engine/reflect/Registration.h"
#include "engine/text/RichText.h"
#include "online/PlayFabManager.h"

namespace zorvik {

namespace {
const engine::ClassRegistration<PlayfabAccountDisplay> registration{"PlayfabAccountDisplay"};
}  // namespace

void PlayfabAccountDisplay::OnEnable() {
    accountToken = PlayFabManager::onAccountInfoChanged.Add(this, [this] { OnAccountInfoChanged(); });
    OnAccountInfoChanged();
}

void PlayfabAccountDisplay::OnDisable() { PlayFabManager::onAccountInfoChanged.Remove(accountToken); }

void PlayfabAccountDisplay::OnAccountInfoChanged() {
    engine::RichText* text = versionText.Get();
    if (!text) return;
    const bool shown = PlayFabManager::IsPlayFabUser() && PlayFabManager::IsLoggedIn();
    text->SetText(shown ? PlayFabManager::PlayFabId() : std::string());
}

}  // namespace zorvik
