/*
 * Logs the player in to the social network and caches the profile in static members that outlive
 * any one component. A login passes its result to HandleLoginResult, which either clears the cache
 * or has LoadProfileData request the fields that ProfileDataCallback then stores. Awake and a
 * later resume activate the app through PerformFacebookActionOnInit, which initialises the service
 * first where needed. Listeners of onProfileChanged read the statics themselves, since the event
 * carries no data.
 */
#include "online/FacebookManager.h"

#include <charconv>
#include <exception>

#include "engine/core/Statics.h"
#include "engine/io/Log.h"
#include "engine/reflect/Registration.h"
#include "engine/render/Texture.h"
#include "engine/services/Services.h"
#include "engine/services/SocialLoginService.h"
#include "online/AnalyticsManager.h"

namespace zorvik {

bool FacebookManager::started = false;
engine::Event<> FacebookManager::onProfileChanged;
std::shared_ptr<engine::Texture2D> FacebookManager::ProfileImage;
std::optional<std::string> FacebookManager::ProfileImageUserId;
std::optional<std::string> FacebookManager::FirstName;
std::optional<std::string> FacebookManager::LastName;
std::optional<std::string> FacebookManager::FullName;
std::optional<std::string> FacebookManager::Email;
std::optional<std::string> FacebookManager::Verified;
std::optional<std::string> FacebookManager::Gender;
int FacebookManager::AgeMin = 0;
int FacebookManager::AgeMax = 0;
bool FacebookManager::AgeSet = false;

namespace {

const engine::Statics::Registration reset{"FacebookManager", [] { FacebookManager::Reset(); }};
const engine::ClassRegistration<FacebookManager> registration{"FacebookManager", [](auto&) {}};

// Accepts the text only when all of it is one number that fits an int: "21" gives 21, while "21+",
// an empty text or an overflowing number gives 0.
int ParseInt(const std::string& text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc{} && end == text.data() + text.size() ? value : 0;
}

void ActivateApp() { engine::Services::Social().ActivateApp(); }

}  // namespace

// Puts the statics back to their initial values and drops the subscribers, so nobody is notified.
// A static added to the class needs a line here too, or its value survives the reset.
void FacebookManager::Reset() {
    started = false;
    onProfileChanged.Clear();
    ProfileImage.reset();
    ProfileImageUserId.reset();
    FirstName.reset();
    LastName.reset();
    FullName.reset();
    Email.reset();
    Verified.reset();
    Gender.reset();
    AgeMin = 0;
    AgeMax = 0;
    AgeSet = false;
}

void FacebookManager::Awake() {
    ResetProfileData();
    PerformFacebookActionOnInit(ActivateApp);
}

// Until this is set, OnApplicationPause does nothing, because Awake has already asked for the
// activation.
void FacebookManager::Start() { started = true; }

void FacebookManager::OnApplicationPause(bool paused) {
    if (paused || !started) return;
    PerformFacebookActionOnInit(ActivateApp);
}

// Runs the action at once when the service is ready, otherwise hands it to the initialisation.
// Callers therefore can't rely on it having run when this returns.
void FacebookManager::PerformFacebookActionOnInit(std::function<void()> action) {
    engine::SocialLoginService& social = engine::Services::Social();
    // Standard exceptions from the initialisation, or from an action run directly, are logged and
    // go no further, so Awake and the resume carry on.
    try {
        if (social.IsInitialized()) {
            if (action) action();
        } else {
            social.Initialize(std::move(action));
        }
    } catch (const std::exception& e) {
        engine::Log::Info(e.what());
    }
}

// Asks for the public profile only; LoadProfileData requests the email just when the result's
// permissions list it.
void FacebookManager::Login(std::function<void(bool)> callback) {
    engine::Services::Social().LogIn({"public_profile"}, [callback = std::move(callback)](
                                                              const engine::SocialLoginResult& result) {
        HandleLoginResult(result, callback);
    });
}

void FacebookManager::HandleLoginResult(const engine::SocialLoginResult& result,
                                        const std::function<void(bool)>& callback) {
    // The token and the error are judged separately. A result with neither clears the profile and
    // reports false without logging an error; one with both loads the profile and still logs the
    // error.
    if (result.accessToken) {
        engine::Log::Info("Logged in to the social network as " + result.accessToken->userId);
        LoadProfileData(&result.accessToken->permissions);
    } else {
        ResetProfileData();
    }
    if (!result.error.empty()) {
        engine::Log::Error("Facebook login failed. Error: " + result.error);
        AnalyticsManager::LogFacebookLoginErrorEvent(result.error);
    }
    // True means that a token was received, not that the profile fields are filled, as their
    // request can still fail.
    if (callback) callback(result.accessToken.has_value());
}

void FacebookManager::Logout() {
    engine::Services::Social().LogOut();
    ResetProfileData();
}

bool FacebookManager::IsloggedIn() { return engine::Services::Social().IsLoggedIn(); }

// The middle of the range, rounded down: 18 to 21 gives 39 / 2 = 19. Without a known age it is -1.
int FacebookManager::AgeBestGuess() { return AgeSet ? (AgeMin + AgeMax) / 2 : -1; }

void FacebookManager::ResetProfileData() {
    FirstName.reset();
    LastName.reset();
    FullName.reset();
    Email.reset();
    Verified.reset();
    Gender.reset();
    ProfileImage.reset();
    ProfileImageUserId.reset();
    // Raised after the fields are cleared, so listeners never read a half-cleared profile.
    onProfileChanged.Raise();
}

// Clears the old profile first, so nothing of a previous user remains in the text fields. A null
// list stops there; without "public_profile" no request is sent.
void FacebookManager::LoadProfileData(const std::vector<std::string>* permissions) {
    ResetProfileData();
    if (!permissions) return;
    bool publicProfile = false;
    bool email = false;
    for (const std::string& permission : *permissions) {
        publicProfile = publicProfile || permission == "public_profile";
        email = email || permission == "email";
    }
    if (publicProfile) {
        std::string fields = "name,first_name,last_name,gender,age_range,verified";
        if (email) fields += ",email";
        engine::Services::Social().ProfileRequest("me?fields=" + fields, ProfileDataCallback);
    }
    onProfileChanged.Raise();
}

void FacebookManager::ProfileDataCallback(const engine::SocialProfileResult& reply) {
    if (!reply.error.empty()) {
        engine::Log::Info("Facebook Error Response:\n" + reply.error);
        return;
    }
    // The player may have logged out while the request was under way; storing the reply would
    // refill the profile that Logout cleared.
    if (!IsloggedIn()) {
        engine::Log::Info("Facebook request cancelled by Player");
        return;
    }
    const auto& fields = reply.fields;
    // A key absent from the reply leaves its field untouched, which after LoadProfileData's
    // clearing means none.
    auto take = [&](const char* key, std::optional<std::string>& into) {
        if (auto it = fields.find(key); it != fields.end()) into = it->second;
    };
    take("first_name", FirstName);
    take("last_name", LastName);
    take("name", FullName);
    take("email", Email);
    take("gender", Gender);
    // The service flattens the age range into "age_range.min" and "age_range.max"; "age_range"
    // itself marks that a range was sent.
    const bool hasRange = fields.contains("age_range") || fields.contains("age_range.min") ||
                          fields.contains("age_range.max");
    // One bound is enough: a minimum of 21 alone gives 21 to 21, so the guess is 21, and 13 with
    // 17 gives 15. A bare "age_range" without bounds leaves the age unset.
    if (hasRange) {
        AgeSet = false;
        if (auto it = fields.find("age_range.min"); it != fields.end()) {
            AgeMin = ParseInt(it->second);
            AgeMax = AgeMin;
            AgeSet = true;
        }
        if (auto it = fields.find("age_range.max"); it != fields.end()) {
            AgeMax = ParseInt(it->second);
            if (!AgeSet) {
                AgeMin = AgeMax;
                AgeSet = true;
            }
        }
    }
    take("verified", Verified);
}

// Stores the picture together with its user's id before raising the event, so listeners see a
// matching pair.
void FacebookManager::SetProfileImage(std::shared_ptr<engine::Texture2D> texture, const std::string& userId) {
    ProfileImage = std::move(texture);
    ProfileImageUserId = userId;
    onProfileChanged.Raise();
}

void FacebookManager::ProfilePhotoCallback(const std::string& error, std::shared_ptr<engine::Texture2D> texture) {
    // A failed request keeps the picture already cached and notifies nobody.
    if (!error.empty()) {
        engine::Log::Info("Facebook profile image request error:");
        engine::Log::Info(error);
        return;
    }
    auto token = engine::Services::Social().CurrentAccessToken();
    SetProfileImage(std::move(texture), token ? token->userId : std::string{});
}

}  // namespace zorvik
