#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/services/SocialLoginService.h"

namespace engine {

enum class SocialLoginOutcome { Success = 0, Cancelled = 1, Failed = 2 };

// A stand-in social network with one configurable identity. Access tokens name the user they belong
// to and carry a signature under the key beside the local back end's database, so a back end in
// another process on that folder can check them and nobody without the key can make one. A token
// expires (60 days by DeviceClock unless set) and can be revoked; logging out revokes the current one.
class LocalSocialLoginService : public SocialLoginService {
public:
    LocalSocialLoginService();
    ~LocalSocialLoginService() override;

    bool IsInitialized() const override;
    void Initialize(std::function<void()> onInitialized) override;
    void ActivateApp() override;
    void LogIn(const std::vector<std::string>& readPermissions,
               std::function<void(const SocialLoginResult&)> onResult) override;
    void LogOut() override;
    bool IsLoggedIn() const override;
    std::optional<SocialAccessToken> CurrentAccessToken() const override;
    void ProfileRequest(const std::string& path, std::function<void(const SocialProfileResult&)> onResult) override;
    void ShareLink(const std::string& url) override;
    std::optional<SocialIdentity> ResolveToken(const std::string& accessToken) const override;

    void SetIdentity(SocialIdentity identity);
    const SocialIdentity& Identity() const;
    // The next login ends this way (then logins succeed again); a failure carries the error text.
    void SetNextLoginOutcome(SocialLoginOutcome outcome, std::string error = "Login failed");
    // A signed token for this user; empty when no key can be had.
    std::string TokenFor(const std::string& userId) const;
    // The token resolves to nobody from now on; false for a token this network did not sign.
    bool RevokeToken(const std::string& accessToken);
    void SetTokenLifetime(double seconds);
    // The back-end folder whose key signs and checks tokens (default: <data folder>/backend).
    void SetKeyFolder(std::string folder);
    int ActivationCount() const;
    const std::vector<std::string>& SharedLinks() const;

    struct State;

private:
    std::shared_ptr<State> state;
};

}  // namespace engine
