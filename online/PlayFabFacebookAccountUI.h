#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace engine {
class GameObject;
class Renderer;
class RichText;
class Texture;
}  // namespace engine

namespace zorvik {

// The account screen: the account's name or state, its picture, and the buttons to connect a
// social account, to unlink it or to change to another user. Each flow chains back-end and social
// steps through their callbacks and keeps the player informed with generic popups, each step's
// popup replacing the one before; every flow ends with a popup the player closes.
class PlayFabFacebookAccountUI : public engine::Behaviour {
public:
    static constexpr const char* ProfileTextureProperty = "_AdditiveTex";

    engine::Ref<engine::Renderer> profilePicture;
    engine::Ref<engine::GameObject> signedInOptions;
    engine::Ref<engine::GameObject> signedOutOptions;
    engine::Ref<engine::RichText> facebookName;
    engine::Ref<engine::Texture> defaultProfileImage;

    void OnEnable() override;
    void OnDisable() override;

    // Bound to the screen's buttons.
    void Login();
    void Unlink();
    void ChangeUser();

    static void LoginStatic();
    static void UnlinkStatic();
    static void ChangeUserStatic();

    void SetAvailableOptions();
    void OnProfileImageChanged();

    static void TryLoginDeviceIdAccountThenFacebookAccount(bool success);
    static void PlayFabLoginFacebookAccount(bool success);
    static void LoginComplete(bool success);
    static void UnlinkInternal();
    static void UnlinkComplete(bool success);
    static void ChangeUserAnonymous();
    static void CreateNewAnonymousUser(bool success);
    static void CreateNewAnonymousUserComplete();
    static void ChangeUserFacebook();
    static void ChangeUserFacebookLoginComplete(bool success);
    static void ChangeUserComplete(bool success);

    static void ShareFBGameLink();

    // The menu the last connect was started from; none until one is started.
    static std::optional<std::string>& LoginPlacement();
    static std::string previousAccountName;
    static std::string previousAccountId;
    // The game's page link; a setting.
    static std::string& gamePageLink();

private:
    uint64_t profileToken = 0;
    uint64_t accountToken = 0;
};

}  // namespace zorvik
