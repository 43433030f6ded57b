#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace engine {

struct SocialIdentity {
    std::string id;
    std::string name;
    std::string firstName;
    std::string lastName;
    std::string pictureUrl;
    std::string email;
};

struct SocialAccessToken {
    std::string userId;
    std::string tokenString;
    std::vector<std::string> permissions;  // granted
};

struct SocialLoginResult {
    std::optional<SocialAccessToken> accessToken;
    std::string error;
    bool cancelled = false;
};

struct SocialProfileResult {
    std::string error;
    std::map<std::string, std::string> fields;  // "id", "name", "first_name" ...
    std::string pictureUrl;
};

// The social-network login. Replies arrive at a frame's delivery point.
class SocialLoginService {
public:
    virtual ~SocialLoginService() = default;

    virtual bool IsInitialized() const = 0;
    virtual void Initialize(std::function<void()> onInitialized) = 0;
    virtual void ActivateApp() = 0;
    virtual void LogIn(const std::vector<std::string>& readPermissions,
                       std::function<void(const SocialLoginResult&)> onResult) = 0;
    virtual void LogOut() = 0;
    virtual bool IsLoggedIn() const = 0;
    virtual std::optional<SocialAccessToken> CurrentAccessToken() const = 0;
    // A GET on the network's profile path, for example "me?fields=name,first_name".
    virtual void ProfileRequest(const std::string& path, std::function<void(const SocialProfileResult&)> onResult) = 0;
    virtual void ShareLink(const std::string& url) = 0;

    // What the back end learns when it checks an access token; none for a token it does not know.
    virtual std::optional<SocialIdentity> ResolveToken(const std::string& accessToken) const = 0;
};

}  // namespace engine
