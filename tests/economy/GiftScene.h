/*
 * Builds the scene for rewarded-video tests around an ad service that the test answers itself.
 * GiftTest installs the services first, then the languages, the managers and finally the ad
 * manager. A test marks a placement ready, lets the game call Show, and later passes an outcome to
 * Result, which runs the callback kept from Show. TopPopup and TopPopupInfo then read what the
 * popup layer displays.
 */
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/startup/InitialisationController.h"
#include "core/runtime/InputManager.h"
#include "core/time/TimeController.h"
#include "economy/AdManager.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Templates.h"
#include "engine/services/AdService.h"
#include "engine/services/LocalNotificationService.h"
#include "engine/services/Services.h"
#include "engine/text/RichText.h"
#include "online/AnalyticsManager.h"
#include "support/EngineTest.h"
#include "tests/core/save/FakeRemoteSettings.h"
#include "tests/economy/EconomyScene.h"
#include "ui/localisation/LocalisationManager.h"
#include "ui/menus/GenericPopup.h"
#include "ui/menus/UIMenu.h"
#include "ui/menus/UIMenuManager.h"
#include "ui/menus/UIPopupMananger.h"

// The rewarded-video screens as the game sets them up: the menus and the popup layer of the
// content, the wallet, the ad manager over a network the test answers for, and local notifications.
namespace gift_scene {

// Readiness per network placement; a shown video ends when the test gives its result.
class FakeAds : public engine::AdService {
public:
    // A placement missing from the map counts as not ready, so a test lists just those it wants
    // filled.
    std::map<std::string, bool> ready;
    // Placements in the order they were shown; nothing here clears the list.
    std::vector<std::string> shown;
    // Callback of the video on screen. IsShowing is derived from it, so there is no second flag to
    // keep in step.
    std::function<void(engine::AdShowResult)> pending;

    void Initialize(const std::string&, bool) override { initialised = true; }
    bool IsInitialized() const override { return initialised; }
    bool IsReady(const std::string& placement) const override {
        // A lookup with find adds no entry, which a const method could not do anyway.
        const auto found = ready.find(placement);
        return found != ready.end() && found->second;
    }
    // The answer is NoFill even for a placement marked ready; readiness is told by IsReady alone.
    engine::AdPlacementState PlacementState(const std::string&) const override { return engine::AdPlacementState::NoFill; }
    bool IsShowing() const override { return static_cast<bool>(pending); }
    void Show(const std::string& placement, std::function<void(engine::AdShowResult)> onResult) override {
        shown.push_back(placement);
        pending = std::move(onResult);
    }
    void Result(engine::AdShowResult result) {
        // The callback is taken out before it runs, so IsShowing is already false inside it and a
        // new Show made from there is kept. With nothing pending, Result does nothing.
        auto callback = std::exchange(pending, nullptr);
        if (callback) callback(result);
    }

private:
    bool initialised = false;
};

class GiftTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The services go in before any manager is created, so the managers meet these instances
        // from their first frame.
        engine::Services::SetRemoteSettings(std::make_shared<testing_support::FakeRemoteSettings>());
        ads = std::make_shared<FakeAds>();
        engine::Services::SetAds(ads);
        notifications = std::make_shared<engine::LocalNotificationService>();
        engine::Services::SetNotifications(notifications);
        zorvik::LocalisationManager::LoadStrings("Languages/Global");
        zorvik::LocalisationManager::ChangeLanguage("Languages/en");
        // Set by hand, because this setup runs no loading sequence that would set it.
        zorvik::InitialisationController::postLoadingCalled = true;
        engine::GameObject::Create("InputManager")->AddComponent<zorvik::InputManager>();
        engine::GameObject::Create("TimeController")->AddComponent<zorvik::TimeController>();
        engine::Instantiate(engine::Templates::Get("LayerManager"));
        engine::Instantiate(engine::Templates::Get("UIManagers"));
        engine::GameObject::Create("AnalyticsManager")->AddComponent<zorvik::AnalyticsManager>();
        economy_scene::MakeCurrencyManagers();
        engine::Instantiate(engine::Templates::Get("AdManager"));
        RunFrame();
    }

    static std::string Text(const char* key) { return zorvik::LocalisationManager::GetLocalisedString(key); }

    template <class T>
    static T* TopPopup() {
        // Null comes back in three cases: no popup layer, no current menu, or a top menu without a
        // T on its object.
        const zorvik::UIMenuManager* layer = zorvik::UIPopupMananger::GetInstance();
        const zorvik::UIMenu* top = layer ? layer->GetCurrentMenu() : nullptr;
        return top ? top->GetGameObject()->GetComponent<T>() : nullptr;
    }

    static std::string TopPopupInfo() {
        const zorvik::GenericPopup* popup = TopPopup<zorvik::GenericPopup>();
        // An empty string can mean no popup, another kind of popup, or one without an info text.
        return popup && popup->info ? popup->info->GetText() : std::string();
    }

    // Shared with Services, so the test steers the same object the game calls.
    std::shared_ptr<FakeAds> ads;
    std::shared_ptr<engine::LocalNotificationService> notifications;
};

}  // namespace gift_scene
