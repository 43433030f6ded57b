#include "engine/services/LocalSocialLoginService.h"

#include <algorithm>

#include "engine/io/Log.h"
#include "engine/io/Paths.h"
#include "engine/services/Deliveries.h"
#include "engine/services/Digest.h"
#include "engine/services/SocialTokenKey.h"
#include "engine/time/DeviceClock.h"

namespace engine {

namespace {
constexpr const char* kTokenPrefix = "local-social-token:";
}

struct LocalSocialLoginService::State {
    bool initialized = false;
    SocialIdentity identity{"10000000000001", "Test Player", "Test", "Player", "https://social.invalid/10000000000001/picture", ""};
    std::optional<SocialAccessToken> token;
    SocialLoginOutcome nextOutcome = SocialLoginOutcome::Success;
    std::string nextError;
    int activations = 0;
    std::vector<std::string> shared;
    std::string keyFolder;  // empty: <data folder>/backend
    std::string keyLoadedFrom;
    std::string key;
    double tokenLifetimeSeconds = 60 * 86400.0;

    std::string Folder() const { return keyFolder.empty() ? Paths::Join(Paths::PersistentDataPath(), "backend") : keyFolder; }

    const std::string& Key() {
        const std::string folder = Folder();
        if (key.empty() || keyLoadedFrom != folder) {
            key = SocialTokenKey::LoadOrCreate(folder);
            keyLoadedFrom = folder;
        }
        return key;
    }
};

LocalSocialLoginService::LocalSocialLoginService() : state(std::make_shared<State>()) {}
LocalSocialLoginService::~LocalSocialLoginService() = default;

bool LocalSocialLoginService::IsInitialized() const { return state->initialized; }

void LocalSocialLoginService::Initialize(std::function<void()> onInitialized) {
    Deliveries::Post([weak = std::weak_ptr<State>(state), onInitialized] {
        if (const auto s = weak.lock()) s->initialized = true;
        if (onInitialized) onInitialized();
    });
}

void LocalSocialLoginService::ActivateApp() { ++state->activations; }

void LocalSocialLoginService::LogIn(const std::vector<std::string>& readPermissions,
                                    std::function<void(const SocialLoginResult&)> onResult) {
    State& s = *state;
    SocialLoginResult result;
    if (s.nextOutcome == SocialLoginOutcome::Cancelled) {
        result.cancelled = true;
    } else if (s.nextOutcome == SocialLoginOutcome::Failed) {
        result.error = s.nextError.empty() ? "Login failed" : s.nextError;
    } else {
        const std::string token = TokenFor(s.identity.id);
        if (token.empty()) result.error = "Login failed: no token key";
        else result.accessToken = SocialAccessToken{s.identity.id, token, readPermissions};
    }
    s.nextOutcome = SocialLoginOutcome::Success;
    Deliveries::Post([weak = std::weak_ptr<State>(state), result, onResult] {
        if (const auto alive = weak.lock(); alive && result.accessToken) alive->token = result.accessToken;
        if (onResult) onResult(result);
    });
}

// A token given up at logout is worth nothing afterwards.
void LocalSocialLoginService::LogOut() {
    if (state->token) RevokeToken(state->token->tokenString);
    state->token.reset();
}
bool LocalSocialLoginService::IsLoggedIn() const { return state->token.has_value(); }
std::optional<SocialAccessToken> LocalSocialLoginService::CurrentAccessToken() const { return state->token; }

void LocalSocialLoginService::ProfileRequest(const std::string& path, std::function<void(const SocialProfileResult&)> onResult) {
    SocialProfileResult result;
    const State& s = *state;
    if (!s.token) {
        result.error = "Not logged in";
    } else {
        const SocialIdentity& who = s.identity;
        result.fields["id"] = who.id;
        const size_t query = path.find("fields=");
        std::string list = query == std::string::npos ? "name" : path.substr(query + 7);
        list = list.substr(0, list.find('&'));
        const auto granted = [&](const std::string& p) {
            return std::find(s.token->permissions.begin(), s.token->permissions.end(), p) != s.token->permissions.end();
        };
        size_t from = 0;
        while (from <= list.size()) {
            const size_t comma = std::min(list.find(',', from), list.size());
            const std::string field = list.substr(from, comma - from);
            if (field == "name") result.fields["name"] = who.name;
            else if (field == "first_name") result.fields["first_name"] = who.firstName;
            else if (field == "last_name") result.fields["last_name"] = who.lastName;
            else if (field == "email" && granted("email") && !who.email.empty()) result.fields["email"] = who.email;
            from = comma + 1;
        }
        result.pictureUrl = who.pictureUrl;
    }
    Deliveries::Post([result, onResult] {
        if (onResult) onResult(result);
    });
}

void LocalSocialLoginService::ShareLink(const std::string& url) { state->shared.push_back(url); }

std::optional<SocialIdentity> LocalSocialLoginService::ResolveToken(const std::string& accessToken) const {
    const std::optional<SocialTokenKey::Token> verified = SocialTokenKey::Verify(state->Key(), kTokenPrefix, accessToken);
    if (!verified || verified->userId.empty()) return std::nullopt;
    if (verified->expiresTicks <= DeviceClock::UtcNowTicks() || SocialTokenKey::IsRevoked(state->Folder(), *verified))
        return std::nullopt;
    const std::string& id = verified->userId;
    if (id == state->identity.id) return state->identity;
    SocialIdentity other;
    other.id = id;
    return other;
}

void LocalSocialLoginService::SetIdentity(SocialIdentity identity) { state->identity = std::move(identity); }
const SocialIdentity& LocalSocialLoginService::Identity() const { return state->identity; }

void LocalSocialLoginService::SetNextLoginOutcome(SocialLoginOutcome outcome, std::string error) {
    state->nextOutcome = outcome;
    state->nextError = std::move(error);
}

std::string LocalSocialLoginService::TokenFor(const std::string& userId) const {
    const std::string& key = state->Key();
    const std::string serial = Digest::RandomHex(8);
    if (key.empty() || serial.empty()) return {};
    const int64_t expires =
        DeviceClock::UtcNowTicks() + static_cast<int64_t>(state->tokenLifetimeSeconds * DeviceClock::TicksPerSecond);
    return SocialTokenKey::Sign(key, kTokenPrefix, userId, expires, serial);
}

bool LocalSocialLoginService::RevokeToken(const std::string& accessToken) {
    const std::optional<SocialTokenKey::Token> verified = SocialTokenKey::Verify(state->Key(), kTokenPrefix, accessToken);
    if (!verified) return false;
    if (SocialTokenKey::Revoke(state->Folder(), *verified, DeviceClock::UtcNowTicks())) return true;
    Log::Error("Social token could not be revoked: its list in " + state->Folder() + " cannot be written.");
    return false;
}

void LocalSocialLoginService::SetTokenLifetime(double seconds) { state->tokenLifetimeSeconds = seconds; }
void LocalSocialLoginService::SetKeyFolder(std::string folder) { state->keyFolder = std::move(folder); }
int LocalSocialLoginService::ActivationCount() const { return state->activations; }
const std::vector<std::string>& LocalSocialLoginService::SharedLinks() const { return state->shared; }

}  // namespace engine
