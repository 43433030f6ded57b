#include "online/PlayFabManager.h"

#include "engine/core/Statics.h"

namespace zorvik {

namespace {
std::string& Id() {
    static std::string id;
    return id;
}
const engine::Statics::Registration reset{"PlayFabManager", [] { PlayFabManager::Reset(); }};
}  // namespace

bool PlayFabManager::IsLoggedIn() { return !Id().empty(); }

const std::string& PlayFabManager::PlayFabId() { return Id(); }

void PlayFabManager::PlayFabId(const std::string& id) { Id() = id; }

void PlayFabManager::Logout() { Id().clear(); }

void PlayFabManager::Reset() { Id().clear(); }

}  // namespace zorvik
