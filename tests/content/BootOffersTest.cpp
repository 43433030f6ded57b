// The special offers of the booted game: the registry and the offer engine with their weapon offers
// and free gifts; a level end that presents a weapon offer whose buy button owns and equips the weapon;
// and a purchase that reaches the save whole or not at all.
#include <string>
#include <vector>

#include "core/save/Constants.h"
#include "core/save/LoadSaveManager.h"
#include "core/save/StatCounter.h"
#include "core/startup/DebugTarloZorvik.h"
#include "core/startup/LoadingController.h"
#include "core/time/SessionManager.h"
#include "core/time/UnbiasedTime.h"
#include "core/util/ProxyMesh.h"
#include "economy/BillingManager.h"
#include "economy/DynamicOfferManager.h"
#include "economy/FreeCurrencyOffer.h"
#include "economy/FreeOfferPopup.h"
#include "economy/InAppPurchase.h"
#include "economy/LimitedOfferManager.h"
#include "economy/VirtualCurrencyManager.h"
#include "economy/VirtualCurrencyPurchase.h"
#include "economy/WeaponOffer.h"
#include "economy/WeaponOfferPopup.h"
#include "engine/core/Statics.h"
#include "engine/io/Paths.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshFilter.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Transform.h"
#include "items/LoadoutManager.h"
#include "items/WeaponItem.h"
#include "items/WeaponUIMount.h"
#include "levels/GameModeController.h"
#include "levels/LevelController.h"
#include "levels/LevelDefinition.h"
#include "screens/TallyScreen.h"
#include "support/EngineTest.h"
#include "support/MenuWaits.h"
#include "ui/menus/UIMenu.h"
#include "ui/menus/UIMenuManager.h"
#include "ui/menus/UIPopupMananger.h"

namespace {

using zorvik::Constants;
using zorvik::DynamicOfferManager;
using zorvik::SpecialOfferManager;
using zorvik::StatID;
using zorvik::WeaponOffer;
using zorvik::WeaponOfferPopup;

// The tests share these helpers and one booted game each. Most of the state they steer lives in
// statics (the offer engine's timers, the wallet, the popup layer), so a helper can change it from
// anywhere once Boot has succeeded, and the tests call Boot before any other helper.
class BootOffersTest : public testing_support::EngineTest {
protected:
    static bool Boot() { return testing_support::BootIntoTheFirstLevel(); }

    // Null covers three cases alike: no popup layer yet, a layer with nothing shown, and a top
    // popup of another kind. A caller can therefore poll it each frame until the popup it wants is
    // on top.
    template <class T>
    static T* ShownPopup() {
        const zorvik::UIMenuManager* layer = zorvik::UIPopupMananger::GetInstance();
        const zorvik::UIMenu* top = layer ? layer->GetCurrentMenu() : nullptr;
        return top ? top->GetGameObject()->GetComponent<T>() : nullptr;
    }

    // Goes through the screen as a finger would: the button's world position is projected by the
    // UI camera and tapped there, so whatever lies over the button gets the tap. The button must
    // not be null. A failed assert leaves only this function, and the calling test runs on.
    static void TapOn(const engine::GameObject* button) {
        const engine::GameObject* cameraObject = engine::GameObject::Find("UICamera");
        ASSERT_NE(cameraObject, nullptr);
        const engine::Vector3 p =
            cameraObject->GetComponent<engine::Camera>()->WorldToScreenPoint(button->GetTransform()->GetPosition());
        Tap({p.x, p.y});
    }

    // The path is relative to the popup's own transform; a path that leads nowhere gives null.
    static engine::GameObject* Button(const engine::Component* popup, const char* path) {
        engine::Transform* found = popup->GetTransform()->Find(path);
        return found ? found->GetGameObject() : nullptr;
    }

    // Tops the wallet up to a total and does not add that amount: with 40 gems held,
    // GiveGems(1000) sources 960. A wallet already above the total is left as it is.
    static void GiveGems(int total) {
        using Source = zorvik::VirtualCurrencyManager::VirutalCurrencySourceType;
        const int now = zorvik::VirtualCurrencyManager::GetTotal(StatID::CurrencyGems);
        if (total > now) zorvik::VirtualCurrencyManager::SourceCurrency(StatID::CurrencyGems, total - now, Source::Debug);
    }

    static int Gems() { return zorvik::VirtualCurrencyManager::GetTotal(StatID::CurrencyGems); }

    // A later session, past its first minutes, with the free gift not due.
    static void LaterSession() {
        zorvik::StatCounter::GetStatCounter(zorvik::SessionManager::sessionCountKey)->SetIntValue(2);
        DynamicOfferManager::timeBeforeFirstOffer = 0;
        DynamicOfferManager::lastFreeOfferTime = zorvik::UnbiasedTime::UtcNow();
    }

    // A new run of the game on the same save, after the first run's tutorial.
    void Reboot() {
        // The order matters: the data path is set after the statics are reset and before scene 0
        // loads, so that the new run reads this test's save. Objects fetched before the reboot
        // belong to the old run and have to be looked up again.
        engine::Statics::ResetAll();
        engine::Paths::SetPersistentDataPath(DataDir());
        engine::SceneManager::LoadScene(0);
        ASSERT_TRUE(testing_support::RunUntilMenu(Constants::Menus::MainMenu, 1200));
    }
};

TEST_F(BootOffersTest, TheOfferEngineMakesTheWeaponOffersAndGiftsOfTheContent) {
    ASSERT_TRUE(Boot());
    const std::vector<DynamicOfferManager*> engines = engine::GameObject::FindObjectsOfType<DynamicOfferManager>();
    ASSERT_EQ(engines.size(), 1u);
    DynamicOfferManager* offers = engines[0];
    EXPECT_EQ(offers->GetComponent<SpecialOfferManager>(), SpecialOfferManager::instance.Get()) << "on one object";
    for (const DynamicOfferManager::OfferList* list :
         {&offers->standard24HourOffers, &offers->big48HourOneTimeOffers, &offers->massiveInstantOneTimeOffers,
          &offers->standardInstantOffers, &offers->bigInstantOffers, &offers->freeInstantOffers})
        EXPECT_EQ(list->size(), 2u);
    EXPECT_EQ(SpecialOfferManager::specialOffers.size(), 4u) << "the limited-time offers are registered";

    // The sniper, at 250 gems.
    struct Case {
        // Each price is a share of 250 with the fraction dropped: three quarters is 187.5, giving
        // 187; half is 125; one quarter is 62.5, giving 62.
        const char* id;
        int price;
    };
    for (const Case& c : {Case{"offer_standard_sniper", 187}, Case{"offer_big_48hour_onetime_sniper", 125},
                          Case{"offer_massive_onetime_sniper", 62}, Case{"offer_big_instant_sniper", 125}}) {
        const zorvik::InAppPurchase* product = zorvik::BillingManager::GetInAppPurchase(c.id);
        ASSERT_NE(product, nullptr) << c.id;
        EXPECT_EQ(product->virtualCurrencyPrice, c.price) << c.id;
    }

    // The coin gift's pack is no pack the shortfall popup or the store offers.
    auto* coins = dynamic_cast<zorvik::FreeCurrencyOffer*>(engine::GameObject::Find("free_offer_coins")->GetComponent<zorvik::FreeOffer>());
    // The cast gives null when the gift is a free offer of some other kind, so this also checks
    // its type.
    ASSERT_NE(coins, nullptr);
    const auto* pack = coins->GetComponent<zorvik::VirtualCurrencyPurchase>();
    ASSERT_NE(pack, nullptr);
    EXPECT_EQ(pack->quantity, 500);
    // Compares pointers, not amounts: another pack of 500 coins may be listed, but not this
    // object.
    for (const zorvik::VirtualCurrencyPurchase* offered :
         zorvik::VirtualCurrencyManager::GetVirtualCurrencyInAppPurchases(StatID::CurrencyCoins, 0, true))
        EXPECT_NE(offered, pack);
    EXPECT_FALSE(Logged("not loaded"));
}

// The coin gift shows the coin pack's icon with its outline drawn from the smooth mesh the icon
// brings along, so showing it smooths nothing at run time.
TEST_F(BootOffersTest, TheCoinGiftShowsItsIconOutlinedFromItsPreparedMesh) {
    ASSERT_TRUE(Boot());
    ASSERT_TRUE(testing_support::RunUntilMenu(Constants::Menus::MainMenu, testing_support::kTutorialFrames));
    auto* coins = engine::GameObject::Find("free_offer_coins")->GetComponent<zorvik::FreeOffer>();
    ASSERT_NE(coins, nullptr);
    // Shown by a direct call, so the test does not wait for the offer engine to find the gift due.
    coins->ShowOffer(nullptr, "Test");
    RunFrames(30);
    const zorvik::FreeOfferPopup* popup = ShownPopup<zorvik::FreeOfferPopup>();
    ASSERT_NE(popup, nullptr);
    // A popup without a mount ends in the null check below instead of a crash.
    const engine::GameObject* icon = popup->mount ? popup->mount->GetIcon() : nullptr;
    ASSERT_NE(icon, nullptr);
    // rfind from position 0 is a prefix test, so the icon's name may carry a suffix.
    EXPECT_EQ(icon->GetName().rfind("CoinPackIcon", 0), 0u) << icon->GetName();
    const auto* prepared = icon->GetComponent<zorvik::ProxyMesh>();
    ASSERT_NE(prepared, nullptr);
    ASSERT_EQ(icon->GetTransform()->GetChildCount(), 1) << "outlined";
    const engine::GameObject* outline = icon->GetTransform()->GetChild(0)->GetGameObject();
    EXPECT_EQ(outline->GetName(), icon->GetName() + "Outline");
    // The very same mesh object is required; a newly smoothed copy with equal vertices would fail
    // here.
    EXPECT_EQ(outline->GetComponent<engine::MeshFilter>()->GetSharedMesh(), prepared->mesh.Get());
    EXPECT_FALSE(Logged("smooth mesh"));
}

// The fifth level end of a later session presents a weapon offer over the result screens; its buy
// button goes through the purchase dispatcher, owns and equips the weapon, and the game goes on to
// the armoury once the popup is gone.
TEST_F(BootOffersTest, ALevelEndPresentsAWeaponOfferWhoseBuyButtonOwnsAndEquipsTheWeapon) {
    ASSERT_TRUE(Boot());
    zorvik::LevelDefinition* level = zorvik::LevelController::GetLevelDefinition("Ocean01");
    ASSERT_NE(level, nullptr);
    level->Unlock();
    zorvik::LevelController::SetSelectedLevel(level);
    zorvik::GameModeController::StartStoryRun("");
    // Waits for both conditions, the HUD on top and loading over. Running out of frames does not
    // fail by itself; the scene check after the loop follows.
    for (int frame = 0; frame < 1500; ++frame) {
        RunFrame();
        if (testing_support::TopMenuName() == Constants::Menus::HUDMenu && !zorvik::LoadingController::IsLoading()) break;
    }
    ASSERT_EQ(engine::SceneManager::GetActiveScene()->GetName(), "Ocean01");

    LaterSession();
    // One short of the quota, so the completion below is the one that makes an offer due: with
    // five levels per offer the counter stands at four.
    DynamicOfferManager::levelsCompletedSinceLastOffer = DynamicOfferManager::levelsCompletedPerOffer - 1;
    GiveGems(1000);
    zorvik::GameModeController::CompleteLevel();
    WeaponOfferPopup* popup = nullptr;
    // Pressing both buttons every frame steps through the result screens whatever stage they are
    // in. The screen is looked up anew each time because it may not be there yet.
    for (int frame = 0; frame < 3000 && !popup; ++frame) {
        const zorvik::UIMenu* tally = zorvik::UIMenuManager::GetInstance()->GetMenu(Constants::Menus::TallyMenu);
        if (auto* screen = tally ? tally->GetComponent<zorvik::TallyScreen>() : nullptr) {
            screen->ContinuePressed();
            screen->DoublerNoThanksPressed();
        }
        RunFrame();
        popup = ShownPopup<WeaponOfferPopup>();
    }
    ASSERT_NE(popup, nullptr) << "the level end presents an offer";
    // Lets the popup finish opening, since TapOn reads the button's position only once.
    RunSeconds(0.5);
    WeaponOffer* copy = popup->currentOffer.Get();
    ASSERT_NE(copy, nullptr);
    // The engine chooses which offer comes up, so id, weapon and price are read from the popup.
    // All are taken before the purchase, and the id is held as a string of its own, so the checks
    // afterwards need nothing from the offer.
    const std::string offerId = copy->OfferId();
    zorvik::WeaponItem* weapon = copy->weaponItem.Get();
    ASSERT_FALSE(weapon->IsOwned());
    const int price = copy->inAppPurchase->virtualCurrencyPrice;
    EXPECT_LT(price, weapon->price);
    EXPECT_EQ(testing_support::TopMenuName(), Constants::Menus::TallyMenu) << "the game waits on the result screens";

    const int gems = Gems();
    TapOn(Button(popup, "Content/BuyButton"));
    RunFrame();
    EXPECT_EQ(weapon->ItemLevel(), 1);
    EXPECT_EQ(zorvik::LoadoutManager::EquippedWeapon(), weapon);
    EXPECT_EQ(Gems(), gems - price);
    // The count kept under the offer's id tells one fulfilment from two: a second would read 2.
    EXPECT_EQ(zorvik::StatCounter::GetStatCounter(offerId)->IntValue(), 1) << "fulfilled by the dispatcher";
    EXPECT_FALSE(SpecialOfferManager::IsOfferActive(offerId));
    EXPECT_TRUE(testing_support::RunUntilMenu(Constants::Menus::ArmouryMenu, 1500));
    EXPECT_FALSE(zorvik::UIPopupMananger::IsShowingPopup());
}

// The price and the weapon reach the save together: a game that ends before the purchase's save keeps
// neither; bought again and saved, it keeps both.
TEST_F(BootOffersTest, APurchaseReachesTheSaveWholeOrNotAtAll) {
    ASSERT_TRUE(Boot());
    ASSERT_TRUE(testing_support::RunUntilMenu(Constants::Menus::MainMenu, testing_support::kTutorialFrames));
    GiveGems(1000);
    // Puts the 1000 gems on disk as the baseline; the unsaved round must come back to exactly this
    // balance after its reboot.
    zorvik::LoadSaveManager::Save();
    // The unsaved round has to come first: each round starts by asserting that the shotgun is not
    // owned, and the saved round leaves it owned for good.
    for (const bool endsBeforeTheSave : {true, false}) {
        SCOPED_TRACE(endsBeforeTheSave ? "ends before the save" : "saved");
        zorvik::DebugTarloZorvik::SetForceDebug(true);
        LaterSession();
        auto* offer = dynamic_cast<WeaponOffer*>(SpecialOfferManager::GetOfferById("offer_standard_24hour_shotgun"));
        ASSERT_NE(offer, nullptr);
        ASSERT_FALSE(offer->weaponItem->IsOwned());
        // The popup is looked up straight after this call with no frame run between, so ShowOffer
        // has to put it on top at once.
        SpecialOfferManager::ShowOffer(offer, "StoreEnter");
        WeaponOfferPopup* popup = ShownPopup<WeaponOfferPopup>();
        ASSERT_NE(popup, nullptr);
        // Set before the purchase, so that a save made during TryPurchase itself is covered as
        // well as one in the frames after it.
        zorvik::LoadSaveManager::SetDisableSaving(endsBeforeTheSave);
        popup->TryPurchase();
        ASSERT_TRUE(offer->weaponItem->IsOwned());
        ASSERT_EQ(Gems(), 1000 - 112);
        // The test makes no save of its own here: in the second round the purchase has to bring
        // about the save within these frames, or the reboot finds the old state.
        RunFrames(30);

        Reboot();
        const zorvik::InventoryItem* shotgun = zorvik::LoadoutManager::inventoryItemMap["shotgun"];
        ASSERT_NE(shotgun, nullptr);
        // First round: not owned and 1000 gems. Second round: owned and 1000 - 112 = 888. Owned
        // with 1000, or not owned with 888, would be half a purchase.
        EXPECT_EQ(shotgun->IsOwned(), !endsBeforeTheSave);
        EXPECT_EQ(Gems(), endsBeforeTheSave ? 1000 : 1000 - 112);
    }
}

}  // namespace
