/*
 * Builds the scene that the offer tests start from and gives them helpers to fill and read it.
 * SetUp installs the fake services first, then makes the currency managers and a popup layer, and
 * ends with one frame. The static builders each create a fresh game object and hand back its
 * component, so a test makes a weapon, wraps it in an offer and then looks for the popup that
 * results. Tests read outcomes through ShownPopup, the gem total, the save counter and the
 * recorded analytics.
 */
#pragma once

#include <memory>
#include <string>

#include "core/save/Constants.h"
#include "core/save/LoadSaveManager.h"
#include "core/save/StatID.h"
#include "economy/InAppPurchase.h"
#include "economy/LimitedOffer.h"
#include "economy/LimitedOfferManager.h"
#include "economy/VirtualCurrencyManager.h"
#include "economy/WeaponOffer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Templates.h"
#include "engine/scene/Transform.h"
#include "engine/services/Services.h"
#include "engine/time/DeviceClock.h"
#include "engine/time/TimeSpan.h"
#include "items/WeaponItem.h"
#include "support/EngineTest.h"
#include "support/RecordingAnalytics.h"
#include "tests/core/save/FakeRemoteSettings.h"
#include "tests/economy/EconomyScene.h"
#include "tests/ui/UiScene.h"
#include "ui/localisation/LocalisationManager.h"
#include "ui/menus/UIMenu.h"
#include "ui/menus/UIMenuManager.h"
#include "ui/menus/UIPopupMananger.h"

// The offers as the game sets them up: the wallet and the product dispatcher, the popup layer with the
// two offer popups, the offer registry, weapons to sell and offers to sell them with.
namespace offer_scene {

using zorvik::StatID;

class OfferTest : public testing_support::EngineTest {
protected:
    // The remote settings and analytics go in before any manager is made, so code that asks for
    // them while starting up already gets the fakes.
    void SetUp() override {
        EngineTest::SetUp();
        engine::Services::SetRemoteSettings(remote);
        engine::Services::SetAnalytics(analytics);
        zorvik::LocalisationManager::ChangeLanguage("Languages/en");
        ui_scene::MakeFrameServices();
        economy_scene::MakeCurrencyManagers();
        ui_scene::MakeManager("PopupLayer", [](engine::GameObject& go, zorvik::UIMenuManager& m) {
            m.mainUIMenuManager = false;
            m.preInstanceMenus = false;
            m.menuTransform = go.GetTransform();
            // The popups a test can open here are the ones listed; a derived fixture that needs
            // another adds its template after this SetUp, as the store tests do with the store
            // popup.
            for (const char* name : {zorvik::Constants::Popups::WeaponOfferPopup, zorvik::Constants::Popups::FreeOfferPopup,
                                     zorvik::Constants::Popups::NotEnoughCurrencyOptionsPopup,
                                     zorvik::Constants::Popups::CrateRewardPopup, zorvik::Constants::Popups::CrateRewardSummaryPopup})
                m.menusTemplates.emplace_back(engine::Templates::Get(name));
            go.AddComponent<zorvik::UIPopupMananger>();
        });
        // Counts save announcements from the whole scene, so a test sets saves to zero right
        // before the action it measures.
        zorvik::LoadSaveManager::onPreSave.Add(nullptr, [this] { ++saves; });
        RunFrame();
    }

    // The registry alone; the offer engine's tests make it with the engine beside it.
    static void MakeRegistry() { engine::GameObject::Create("Offers")->AddComponent<zorvik::SpecialOfferManager>(); }

    // The name key is derived from the id: "rifle" gives "ID_rifle". The price here is the
    // weapon's own and is independent of the price passed to MakeOffer.
    static zorvik::WeaponItem* MakeWeapon(const std::string& id, int price, StatID currency = StatID::CurrencyGems) {
        auto* weapon = engine::GameObject::Create(id)->AddComponent<zorvik::WeaponItem>();
        weapon->ItemId = id;
        weapon->nameId = "ID_" + id;
        weapon->canBePurchased = true;
        weapon->price = price;
        weapon->purchaseCurrency = currency;
        return weapon;
    }

    // An offer of the weapon for a game-currency price, as the offer engine makes them.
    static zorvik::WeaponOffer* MakeOffer(const std::string& id, zorvik::WeaponItem* weapon, int price,
                                          zorvik::SpecialOfferType type = zorvik::SpecialOfferType::LimitedTime,
                                          StatID currency = StatID::CurrencyGems) {
        engine::GameObject* go = engine::GameObject::Create(id);
        // The object stays inactive while its parts are added and filled, so code that runs on
        // activation finds the id, price, product and weapon in place.
        go->SetActive(false);
        auto* product = go->AddComponent<zorvik::InAppPurchase>();
        product->id = id;
        product->currencyType = zorvik::CurrencyType::VirtualCurrency;
        product->virtualCurrencyId = currency;
        product->virtualCurrencyPrice = price;
        auto* offer = go->AddComponent<zorvik::WeaponOffer>();
        offer->inAppPurchase = product;
        offer->weaponItem = weapon;
        offer->offerType = type;
        offer->canRepeat = true;
        offer->allowLockedItem = true;
        go->SetActive(true);
        return offer;
    }

    template <class T>
    static T* ShownPopup() {
        // Only the layer's current menu is looked at. The result is null when there is no layer,
        // no menu, or a current menu without a T.
        const zorvik::UIMenuManager* layer = zorvik::UIPopupMananger::GetInstance();
        const zorvik::UIMenu* top = layer ? layer->GetCurrentMenu() : nullptr;
        return top ? top->GetGameObject()->GetComponent<T>() : nullptr;
    }

    // Moves the device's clock on; the server-corrected clock follows from the next frame.
    static void AdvanceClock(engine::TimeSpan span) {
        // The span is added to the present device time, so calls add up: two of 0.6 s move the
        // clock by 1.2 s. The frame lets code that polls the clock react.
        engine::DeviceClock::SetUtcNowTicks(engine::DeviceClock::UtcNowTicks() + span.Ticks());
        RunFrame();
    }

    static int Gems() { return zorvik::VirtualCurrencyManager::GetTotal(StatID::CurrencyGems); }

    // The fixture keeps its own pointers to the fakes handed to Services, so a test can set up or
    // inspect them at any point.
    std::shared_ptr<testing_support::FakeRemoteSettings> remote = std::make_shared<testing_support::FakeRemoteSettings>();
    std::shared_ptr<testing_support::RecordingAnalytics> analytics = std::make_shared<testing_support::RecordingAnalytics>();
    int saves = 0;
};

}  // namespace offer_scene
