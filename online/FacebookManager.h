#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/events/Event.h"
#include "engine/scene/Behaviour.h"

namespace engine {
class Texture2D;
struct SocialLoginResult;
struct SocialProfileResult;
}  // namespace engine

namespace zorvik {

// The social-network login and the cached profile of the player. The component only drives start-up
// and resume; everything else is static and works without it.
class FacebookManager : public engine::Behaviour {
public:
    // The social network's application id; scene data.
    std::string applicationId;

    static bool started;
    static engine::Event<> onProfileChanged;
    static std::shared_ptr<engine::Texture2D> ProfileImage;
    // Strings start as none: an unset optional.
    static std::optional<std::string> ProfileImageUserId;
    static std::optional<std::string> FirstName;
    static std::optional<std::string> LastName;
    static std::optional<std::string> FullName;
    static std::optional<std::string> Email;
    static std::optional<std::string> Verified;
    static std::optional<std::string> Gender;
    static int AgeMin;
    static int AgeMax;
    static bool AgeSet;

    static void Login(std::function<void(bool)> callback);
    static void Logout();
    static bool IsloggedIn();
    static bool IsSupported() { return true; }
    static int AgeBestGuess();
    static void ResetProfileData();
    static void LoadProfileData(const std::vector<std::string>* permissions);
    static void ProfileDataCallback(const engine::SocialProfileResult& reply);
    static void SetProfileImage(std::shared_ptr<engine::Texture2D> texture, const std::string& userId);
    static void ProfilePhotoCallback(const std::string& error, std::shared_ptr<engine::Texture2D> texture);
    static void PerformFacebookActionOnInit(std::function<void()> action);
    // The login result handling, separate so the result can be given directly.
    static void HandleLoginResult(const engine::SocialLoginResult& result, const std::function<void(bool)>& callback);

    void Awake() override;
    void Start() override;
    void OnApplicationPause(bool paused) override;

    static void Reset();
};

}  // namespace zorvik
