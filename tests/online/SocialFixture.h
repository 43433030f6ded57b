#pragma once

// A game process with the back-end manager and a popup layer holding a plain message popup, on the
// local back end and social network; a back end that can answer social logins without the
// account's information.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "core/save/LoadSaveManager.h"
#include "engine/physics/BoxCollider.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Templates.h"
#include "engine/text/RichText.h"
#include "online/PlayFabManager.h"
#include "support/PlayFabFixture.h"
#include "ui/UiScene.h"
#include "ui/input/UIElement.h"
#include "ui/localisation/LocalisationManager.h"
#include "ui/menus/GenericPopup.h"
#include "ui/menus/UIPopupMananger.h"

namespace online_test {

inline engine::GameObject* Child(engine::GameObject& parent, const std::string& name) {
    engine::GameObject* go = engine::GameObject::Create(name);
    go->GetTransform()->SetParent(parent.GetTransform(), false);
    return go;
}

inline zorvik::UIElement* Button(engine::GameObject& parent, const std::string& name, engine::Ref<engine::RichText>& label) {
    engine::GameObject* go = Child(parent, name);
    go->AddComponent<engine::BoxCollider>();
    label = Child(*go, name + "Label")->AddComponent<engine::RichText>();
    return go->AddComponent<zorvik::UIElement>();
}

// A back end whose social logins answer without the account's information.
class NoAccountInfoBackend : public engine::LocalBackendService {
public:
    using LocalBackendService::LocalBackendService;
    bool stripAccountInfo = false;

    void LoginWithSocialToken(const std::string& accessToken, bool createAccount, const engine::CombinedInfoRequest& info,
                              engine::BackendCallback<engine::LoginResult> onSuccess,
                              engine::BackendErrorCallback onError) override {
        const bool strip = stripAccountInfo;
        LocalBackendService::LoginWithSocialToken(
            accessToken, createAccount, info,
            [strip, onSuccess](const engine::LoginResult& result) {
                engine::LoginResult changed = result;
                if (strip) changed.info.accountInfo.reset();
                onSuccess(changed);
            },
            std::move(onError));
    }
};

class SocialFixture : public PlayFabFixture {
protected:
    void SetUp() override {
        PlayFabFixture::SetUp();
        SpawnProcess();
    }

    std::shared_ptr<engine::LocalBackendService> MakeBackend(const engine::LocalBackendSettings& settings) override {
        faked = std::make_shared<NoAccountInfoBackend>(settings);
        return faked;
    }

    // The back-end manager and a popup layer with a plain message popup, as a process has them.
    static void SpawnProcess() {
        ui_scene::MakeFrameServices();
        engine::GameObject* generic = engine::Templates::Build("GenericPopup", [](engine::GameObject& root) {
            ui_scene::AddMenu(&root, 0.1f, 0.1f);
            auto* popup = root.AddComponent<zorvik::GenericPopup>();
            engine::GameObject* content = Child(root, "Content");
            popup->info = Child(*content, "Info")->AddComponent<engine::RichText>();
            popup->leftButton = Button(*content, "LeftButton", popup->leftText);
            popup->rightButton = Button(*content, "RightButton", popup->rightText);
            popup->centerButton = Button(*content, "CenterButton", popup->centerText);
            popup->loadingIcon = Child(*content, "LoadingIcon");
            popup->dismissButton = Child(root, "DismissButton");
        });
        ui_scene::MakeManager("PopupLayer", [&](engine::GameObject& go, zorvik::UIMenuManager& m) {
            m.mainUIMenuManager = false;
            m.preInstanceMenus = false;
            m.menuTransform = go.GetTransform();
            m.menusTemplates.emplace_back(generic);
            go.AddComponent<zorvik::UIPopupMananger>();
        });
        Spawn();
        RunFrame();
    }

    static zorvik::GenericPopup* TopPopup() {
        const zorvik::UIMenuManager* layer = zorvik::UIPopupMananger::GetInstance();
        const zorvik::UIMenu* top = layer ? layer->GetCurrentMenu() : nullptr;
        return top && zorvik::UIPopupMananger::IsShowingPopup() ? top->GetGameObject()->GetComponent<zorvik::GenericPopup>() : nullptr;
    }

    // The text of the popup on top, empty when none shows.
    static std::string PopupText() {
        const zorvik::GenericPopup* popup = TopPopup();
        return popup ? popup->info->GetText() : std::string();
    }

    static std::string Text(const char* key) { return zorvik::LocalisationManager::GetLocalisedString(key); }

    // A social login of the token; its answer, none while it waits for the player (a later answer
    // lands in `answer`).
    static std::optional<bool> SocialLogin(const std::string& token, bool createAccount) {
        answer.reset();
        zorvik::PlayFabManager::LoginWithFacebookId(token, createAccount, [](bool ok) { answer = ok; });
        RunFrames(6);
        return answer;
    }

    static inline std::optional<bool> answer;

    // The account the device id logs in to from a fresh process on this back end; empty when none.
    int DeviceLogsInTo(const std::string& deviceId, const std::string& account) {
        const std::string folder = DataDir() + "/probe-" + deviceId;
        return RunChild([&] {
            StartProcess(folder, deviceId);
            zorvik::LoadSaveManager::NewGame();
            Spawn();
            std::optional<bool> answer;
            zorvik::PlayFabManager::LoginWithDeviceID([&answer](bool ok) { answer = ok; }, false, {});
            RunFrames(4);
            return answer.value_or(false) && zorvik::PlayFabManager::PlayFabId() == account;
        });
    }

    std::shared_ptr<NoAccountInfoBackend> faked;
};

}  // namespace online_test
