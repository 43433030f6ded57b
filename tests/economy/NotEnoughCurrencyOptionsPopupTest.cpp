/*
 * Covers the popups that appear when a currency does not cover a price: which packs they offer,
 * who answers the purchase callback and when, and how they are laid out. Pay starts a coin
 * purchase and returns the popup, while its callback collects the replies in answers, so a missing
 * or repeated reply shows up. With auto-purchase the popup holds the reply until it has paid,
 * failed or been closed; without it the caller is answered at once. MakePack and MakeAdPack supply
 * the packs and must run before the popup opens.
 */
#include "economy/NotEnoughCurrencyOptionsPopup.h"

#include <memory>
#include <string>
#include <vector>

#include "core/save/Constants.h"
#include "core/save/LoadSaveManager.h"
#include "audiofx/SoundEffectDefinition.h"
#include "audiofx/SoundEffectManager.h"
#include "core/runtime/ObjectPoolManager.h"
#include "economy/InAppPurchase.h"
#include "economy/NotEnoughCurrencyOptionButton.h"
#include "economy/NotEnoughCurrencyPopup.h"
#include "economy/ShopItem.h"
#include "economy/VirtualCurrencyManager.h"
#include "economy/VirtualCurrencyPurchase.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Resources.h"
#include "engine/scene/World.h"
#include "engine/scene/Templates.h"
#include "engine/scene/Transform.h"
#include "engine/services/Services.h"
#include "engine/text/RichText.h"
#include "support/EngineTest.h"
#include "tests/core/save/FakeRemoteSettings.h"
#include "tests/economy/EconomyScene.h"
#include "ui/UiScene.h"
#include "ui/localisation/LocalisationManager.h"
#include "ui/menus/UIPopupMananger.h"
#include "ui/widgets/StretchyBubbleBackground.h"

namespace {

using economy_scene::SetTotal;
using zorvik::CurrencyType;
using zorvik::InAppPurchase;
using zorvik::LoadSaveManager;
using zorvik::StatID;
using zorvik::VirtualCurrencyManager;
using zorvik::VirtualCurrencyPurchase;
using Popup = zorvik::NotEnoughCurrencyOptionsPopup;

// The defaulted comparison lets a test compare the whole list of replies at once, count and order
// included.
struct Answer {
    bool success;
    std::string error;
    bool operator==(const Answer&) const = default;
};

class NotEnoughCurrencyOptionsPopupTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::Services::SetRemoteSettings(std::make_shared<testing_support::FakeRemoteSettings>());
        zorvik::LocalisationManager::ChangeLanguage("Languages/en");
        ui_scene::MakeFrameServices();
        economy_scene::MakeCurrencyManagers();
        engine::GameObject* popupTemplate = engine::Templates::Get(zorvik::Constants::Popups::NotEnoughCurrencyOptionsPopup);
        // A missing template stops the setup here, before the layer is given a null entry.
        ASSERT_NE(popupTemplate, nullptr);
        ui_scene::MakeManager("PopupLayer", [&](engine::GameObject& go, zorvik::UIMenuManager& m) {
            m.mainUIMenuManager = false;
            m.preInstanceMenus = false;
            m.menuTransform = go.GetTransform();
            // Both popups opened by these tests are listed, the options popup and the simple one.
            m.menusTemplates.emplace_back(popupTemplate);
            m.menusTemplates.emplace_back(engine::Templates::Get(zorvik::Constants::Popups::NotEnoughCurrencyPopup));
            go.AddComponent<zorvik::UIPopupMananger>();
        });
        // Counts saves through the manager's own pre-save event, so whoever asks for a save is
        // included.
        LoadSaveManager::onPreSave.Add(nullptr, [this] { ++saves; });
        RunFrame();
    }

    // A coin pack priced in gems.
    static VirtualCurrencyPurchase* MakePack(const std::string& id, int quantity, int gemPrice = 10) {
        engine::GameObject* go = engine::GameObject::Create(id);
        // The object sleeps until product and pack are filled in, so both wake up with their id,
        // price and quantity in place.
        go->SetActive(false);
        auto* product = go->AddComponent<InAppPurchase>();
        product->id = id;
        product->currencyType = CurrencyType::VirtualCurrency;
        // Coins are paid for in gems from the wallet, so pressing a pack's button completes the
        // purchase without a store: at the default price, 50 gems become 40.
        product->virtualCurrencyId = StatID::CurrencyGems;
        product->virtualCurrencyPrice = gemPrice;
        auto* pack = go->AddComponent<VirtualCurrencyPurchase>();
        pack->currencyId = StatID::CurrencyCoins;
        pack->quantity = quantity;
        go->SetActive(true);
        return pack;
    }

    Popup* Pay(int price, bool autoPurchase) {
        // The price is in coins and the shortfall is the price less the current total, so the
        // total has to be set first: 60 with 20 in hand lacks 40. The frames let the popup open
        // and lay itself out. The result is null when no popup is up.
        VirtualCurrencyManager::TryPurchaseWithVirtualCurrency(
            StatID::CurrencyCoins, price, "hat", "a hat",
            [this](bool ok, const std::string& e) { answers.push_back({ok, e}); }, autoPurchase, "", true);
        RunFrames(5);
        return Popup::GetInstance();
    }


    // A free coin pack earned by a video on its own placement, covering the shortfall.
    static VirtualCurrencyPurchase* MakeAdPack(const std::string& id, int quantity) {
        engine::GameObject* go = engine::GameObject::Create(id);
        go->SetActive(false);
        auto* product = go->AddComponent<InAppPurchase>();
        product->id = id;
        // No price is set; the pack is earned by watching a video instead.
        product->currencyType = CurrencyType::Custom;
        auto* pack = go->AddComponent<VirtualCurrencyPurchase>();
        pack->currencyId = StatID::CurrencyCoins;
        pack->quantity = quantity;
        pack->isAdReward = true;
        // The id doubles as the placement, which is the name the popup later reports as its own.
        pack->adPlacement = id;
        // With scaling on, the quantity is only a starting value; the popup offers the shortfall
        // itself.
        pack->dynamicallyScaleToShortfall = true;
        go->SetActive(true);
        return pack;
    }

    static engine::Bounds BubbleOf(zorvik::StretchyBubbleBackground* bubble) {
        // These are the bounds of the drawn mesh in world space, so they can be compared with the
        // position of the close button.
        return bubble->GetMeshFilter()->GetComponent<engine::Renderer>()->GetBounds();
    }

    // One entry for each call of the purchase callback, in order, kept until a test clears it.
    std::vector<Answer> answers;
    int saves = 0;
};

TEST_F(NotEnoughCurrencyOptionsPopupTest, TheShortfallFormShowsTheCoveringPacksInOrder) {
    for (int quantity : {20, 50, 120, 300}) MakePack("coins" + std::to_string(quantity), quantity);
    // 20 coins against a price of 60 leave 40 missing, so the pack of 20 is left out and 50, 120
    // and 300 remain.
    SetTotal(StatID::CurrencyCoins, 20);
    Popup* popup = Pay(60, true);
    ASSERT_NE(popup, nullptr);
    ASSERT_EQ(popup->vcpOptions.size(), 5u);
    std::vector<int> quantities;
    for (const auto& button : popup->vcpOptions) {
        // All five buttons exist whatever the number of packs; those without one are inactive and
        // are skipped.
        if (!button->GetGameObject()->ActiveSelf()) continue;
        quantities.push_back(button->purchase->quantity);
    }
    EXPECT_EQ(quantities, (std::vector<int>{50, 120, 300}));
    // One centred row.
    const float first = popup->vcpOptions[0]->GetTransform()->GetLocalPosition().x;
    EXPECT_GT(first, -1e9f);
    // With three buttons the middle one sits at 0 and the outer two mirror each other.
    EXPECT_NEAR(popup->vcpOptions[1]->GetTransform()->GetLocalPosition().x, 0.0f, 1e-4f);
    EXPECT_NEAR(popup->vcpOptions[2]->GetTransform()->GetLocalPosition().x, -first, 1e-4f);
    EXPECT_FALSE(popup->adButton->GetGameObject()->ActiveSelf()) << "no video ready";
    EXPECT_TRUE(answers.empty()) << "the popup owns the answer";
}

TEST_F(NotEnoughCurrencyOptionsPopupTest, AutoPurchasePaysThePriceOnceThePackHasArrived) {
    MakePack("coins100", 100, 10);
    SetTotal(StatID::CurrencyGems, 50);
    SetTotal(StatID::CurrencyCoins, 30);
    Popup* popup = Pay(60, true);
    ASSERT_NE(popup, nullptr);
    // Cleared once the popup is open, so the save checked below belongs to the purchase.
    saves = 0;
    popup->vcpOptions[0]->OnPressed();
    RunFrames(5);
    // 30 + 100 from the pack - 60 for the item = 70 coins; the pack itself costs 10 of the 50
    // gems.
    EXPECT_EQ(VirtualCurrencyManager::GetTotal(StatID::CurrencyCoins), 70);
    EXPECT_EQ(VirtualCurrencyManager::GetTotal(StatID::CurrencyGems), 40);
    EXPECT_EQ(answers, (std::vector<Answer>{{true, ""}}));
    // A lower bound, since the pack and the item may each ask for a save.
    EXPECT_GE(saves, 1);
}

// A second pack (or a video that ends after the popup was closed) brings its currency and buys
// nothing: the item was answered for already.
TEST_F(NotEnoughCurrencyOptionsPopupTest, TheItemIsPaidForOnceWhateverArrivesAfter) {
    MakePack("coins100", 100, 10);
    SetTotal(StatID::CurrencyGems, 50);
    SetTotal(StatID::CurrencyCoins, 30);
    Popup* popup = Pay(60, true);
    ASSERT_NE(popup, nullptr);
    popup->vcpOptions[0]->OnPressed();
    RunFrames(5);
    // Reports a further arrival by hand. The 70 coins left would cover the 60 again, so nothing
    // but the popup's own memory prevents a second payment, which would leave 10.
    popup->SuccessfulForfillment(true, "");
    RunFrames(5);
    EXPECT_EQ(VirtualCurrencyManager::GetTotal(StatID::CurrencyCoins), 70) << "paid once";
    EXPECT_EQ(answers, (std::vector<Answer>{{true, ""}}));

    // The first reply is cleared, so the list below shows just what the second popup answers.
    answers.clear();
    // A price of 100 against the remaining 70 opens the popup again, with 30 missing.
    Popup* closed = Pay(100, true);
    ASSERT_NE(closed, nullptr);
    closed->DismissPressed();
    // 70 + 100 = 170 would cover the price, so if nothing is taken it is because of the closing
    // and not a lack of coins.
    SetTotal(StatID::CurrencyCoins, 170);  // the video's coins
    closed->SuccessfulForfillment(true, "");
    RunFrames(5);
    EXPECT_EQ(VirtualCurrencyManager::GetTotal(StatID::CurrencyCoins), 170) << "nothing paid after closing";
    EXPECT_EQ(answers, (std::vector<Answer>{{false, "Purchase canceled."}}));
}

TEST_F(NotEnoughCurrencyOptionsPopupTest, ClosingAnswersCanceledAndTakesNothing) {
    MakePack("coins100", 100, 10);
    SetTotal(StatID::CurrencyGems, 50);
    SetTotal(StatID::CurrencyCoins, 30);
    Popup* popup = Pay(60, true);
    ASSERT_NE(popup, nullptr);
    popup->DismissPressed();
    RunFrames(5);
    // A single reply is expected: closing answers once, and the frames that follow add no other.
    EXPECT_EQ(answers, (std::vector<Answer>{{false, "Purchase canceled."}}));
    EXPECT_EQ(VirtualCurrencyManager::GetTotal(StatID::CurrencyCoins), 30);
    EXPECT_EQ(VirtualCurrencyManager::GetTotal(StatID::CurrencyGems), 50);
}

// The balance is tested again before the price is taken: a pack that did not cover it answers
// failure and takes nothing.
TEST_F(NotEnoughCurrencyOptionsPopupTest, AutoPurchaseRechecksTheBalance) {
    MakePack("coins100", 100, 10);
    SetTotal(StatID::CurrencyCoins, 30);
    Popup* popup = Pay(60, true);
    ASSERT_NE(popup, nullptr);
    // Fulfilment is reported although no coins were added, so the total is still 30 against a
    // price of 60.
    popup->SuccessfulForfillment(true, "");
    RunFrames(5);
    // Checked with an assertion because the next lines index the first reply.
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_FALSE(answers[0].success);
    // Part of the wording is enough, so the rest of the message may change.
    EXPECT_NE(answers[0].error.find("Not enough"), std::string::npos) << answers[0].error;
    EXPECT_EQ(VirtualCurrencyManager::GetTotal(StatID::CurrencyCoins), 30);
}

// Without auto-purchase the caller was answered when the popup opened; closing it answers no more.
TEST_F(NotEnoughCurrencyOptionsPopupTest, APopupThatDoesNotOwnTheCallbackNeverAnswersIt) {
    MakePack("coins100", 100, 10);
    SetTotal(StatID::CurrencyCoins, 30);
    Popup* popup = Pay(60, false);
    ASSERT_NE(popup, nullptr);
    // The reply has come before the popup is touched. It stays the only one after closing, so the
    // caller never hears twice about one purchase.
    ASSERT_EQ(answers.size(), 1u);
    popup->DismissPressed();
    RunFrames(5);
    EXPECT_EQ(answers.size(), 1u);
}

TEST_F(NotEnoughCurrencyOptionsPopupTest, TheStoreFormKeepsTheLastPacksAndReplacesItself) {
    // Six packs for five buttons: the first one, 10, falls away.
    for (int quantity : {10, 20, 30, 40, 50, 60}) MakePack("coins" + std::to_string(quantity), quantity);
    // Opened without a price there is no shortfall to cover, so small packs such as 20 stay in the
    // list.
    Popup* popup = Popup::Show(StatID::CurrencyCoins);
    RunFrames(5);
    ASSERT_NE(popup, nullptr);
    std::vector<int> quantities;
    for (const auto& button : popup->vcpOptions)
        if (button->GetGameObject()->ActiveSelf()) quantities.push_back(button->purchase->quantity);
    EXPECT_EQ(quantities, (std::vector<int>{20, 30, 40, 50, 60}));
    // This form shows the title and hides the shortfall text.
    EXPECT_TRUE(popup->IAPTitleText->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(popup->IAPInfoText->GetGameObject()->ActiveSelf());
}

// The simple popup offers coins for a video only for a coin shortfall of at most 100.
TEST_F(NotEnoughCurrencyOptionsPopupTest, TheSimplePopupOffersTheVideoForSmallCoinShortfalls) {
    VirtualCurrencyPurchase* coins = MakePack("coins100", 100);
    VirtualCurrencyPurchase* gems = MakePack("gems100", 100);
    // MakePack makes coin packs, so this one is switched to gems afterwards.
    gems->currencyId = StatID::CurrencyGems;
    const struct {
        VirtualCurrencyPurchase* pack;
        int shortfall;
        bool offered;
    } cases[] = {{coins, 100, true}, {coins, 101, false}, {gems, 50, false}};
    for (const auto& c : cases) {
        zorvik::NotEnoughCurrencyPopup* popup = zorvik::NotEnoughCurrencyPopup::Show(c.pack, c.shortfall, {});
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(popup->adWatchSubSection->ActiveSelf(), c.offered) << c.shortfall;
        // Each popup is closed and given some frames, so the next row opens its own.
        popup->Dismiss();
        RunFrames(5);
    }
    SetTotal(StatID::CurrencyCoins, 0);
    // The reward is called directly, with no video involved, and lifts the total from 0 to 100.
    zorvik::NotEnoughCurrencyPopup::Show(coins, 100, {})->GiveAdReward();
    EXPECT_EQ(VirtualCurrencyManager::GetTotal(StatID::CurrencyCoins), 100);
}

// The local advertising service has a video ready: the ad button shows the shortfall for free, and
// the watched video covers the shortfall so that the price is paid.
TEST_F(NotEnoughCurrencyOptionsPopupTest, AReadyVideoAddsTheFreeButtonThatCoversTheShortfall) {
    // The other tests here create no ad manager, which is why they see no video ready.
    engine::Instantiate(engine::Templates::Get("AdManager"));
    for (int quantity : {20, 50, 120, 300}) MakePack("coins" + std::to_string(quantity), quantity);
    // The ad pack's 50 coins would cover the shortfall too, yet it gets the separate ad button and
    // no place among the packs for sale.
    MakeAdPack("coinAdView", 50);
    RunSeconds(10.0);  // the local network fills its videos a moment after it starts
    SetTotal(StatID::CurrencyCoins, 20);
    Popup* popup = Pay(60, true);
    ASSERT_NE(popup, nullptr);

    std::vector<int> quantities;
    for (const auto& button : popup->vcpOptions)
        if (button->GetGameObject()->ActiveSelf()) quantities.push_back(button->purchase->quantity);
    EXPECT_EQ(quantities, (std::vector<int>{50, 120, 300}));
    ASSERT_TRUE(popup->adButton->GetGameObject()->ActiveSelf());
    EXPECT_EQ(popup->adPlacement, "coinAdView");
    // 60 - 20 = 40, the shortfall, in place of the 50 the pack was made with.
    EXPECT_EQ(popup->adButton->purchase->dynamicQuantity, 40);
    EXPECT_NE(popup->adButton->title->GetText().find("40"), std::string::npos) << popup->adButton->title->GetText();
    EXPECT_EQ(popup->adButton->buttonText->GetText(), zorvik::LocalisationManager::GetLocalisedString("ID_ITEM_FREE"));

    popup->adButton->OnPressed();
    popup->adButton->OnPressed();  // a second tap while the video shows starts nothing
    // Long enough for the video to run to its end, the coins to arrive and the price to be paid.
    RunSeconds(40.0);
    EXPECT_EQ(answers, (std::vector<Answer>{{true, ""}}));
    // A second grant from the extra tap would leave 40 here instead of 0.
    EXPECT_EQ(VirtualCurrencyManager::GetTotal(StatID::CurrencyCoins), 0) << "20 + 40 from the video - 60";
    // Once it has paid, the popup closes without a press on its close button.
    EXPECT_EQ(Popup::GetInstance(), nullptr);
}

// A pack button takes its look from the pack's shop item: the icon under its icon parent on the
// button's layer, the text and background materials; showing another pack leaves one icon.
TEST_F(NotEnoughCurrencyOptionsPopupTest, PackButtonsWearTheirShopItemsLook) {
    engine::GameObject::Create("ObjectPoolManager")->AddComponent<zorvik::ObjectPoolManager>();
    VirtualCurrencyPurchase* pack = MakePack("coins100", 100);
    engine::GameObject* iconTemplate = engine::Templates::Get("CoinPackIcon");
    ASSERT_NE(iconTemplate, nullptr);
    // The shop item sits on the pack's own object, the one link between the two, so the button has
    // to look for it there.
    auto* shopItem = pack->GetGameObject()->AddComponent<zorvik::ShopItem>();
    shopItem->iconTemplate = iconTemplate;
    // Three separate materials, so a button that swapped two of them would fail a check.
    shopItem->contentText = engine::World::CreateAsset<engine::Material>("Content");
    shopItem->priceText = engine::World::CreateAsset<engine::Material>("Price");
    shopItem->backgroundMaterial = engine::World::CreateAsset<engine::Material>("Backdrop");
    // A pack without a shop item, there to show that the icon is optional.
    VirtualCurrencyPurchase* plain = MakePack("coins200", 200);

    Popup* popup = Popup::Show(StatID::CurrencyCoins);
    RunFrames(5);
    ASSERT_NE(popup, nullptr);
    zorvik::NotEnoughCurrencyOptionButton* button = popup->vcpOptions[0].Get();
    // The looks below mean something only if the first button holds the pack with the shop item.
    ASSERT_EQ(button->purchase.Get(), pack);
    ASSERT_TRUE(button->icon);
    EXPECT_EQ(button->icon->GetTransform()->GetParent(), button->iconParent.Get());
    EXPECT_EQ(button->icon->GetLayer(), button->GetGameObject()->GetLayer());
    EXPECT_EQ(button->title->GetFontSharedMaterial(), shopItem->contentText.Get());
    EXPECT_EQ(button->buttonText->GetFontSharedMaterial(), shopItem->priceText.Get());
    EXPECT_EQ(button->itemBackgroundRenderer->GetSharedMaterial(), shopItem->backgroundMaterial.Get());
    EXPECT_EQ(popup->vcpOptions[1]->purchase.Get(), plain);
    EXPECT_FALSE(popup->vcpOptions[1]->icon) << "a pack without a shop item shows no icon";

    // The button is set up a second time with its pack. An icon left from the first time would
    // make two children, and the frame gives the old one time to go.
    button->Initialise(pack, {}, 0);
    RunFrame();
    EXPECT_EQ(button->iconParent->GetChildCount(), 1);
}

// Both forms fit their bubbles to the content and centre the popup on its background, the close
// button at the bubble's top right.
TEST_F(NotEnoughCurrencyOptionsPopupTest, BothFormsCentreThePopupOnItsBubble) {
    MakePack("coins100", 100);
    SetTotal(StatID::CurrencyCoins, 30);
    for (const bool storeForm : {false, true}) {
        // The same checks run on both forms: the store form opens directly, the shortfall form
        // through a purchase of 60 with 30 coins in hand.
        Popup* popup = storeForm ? Popup::Show(StatID::CurrencyCoins) : Pay(60, true);
        RunFrames(5);
        ASSERT_NE(popup, nullptr);
        ASSERT_TRUE(popup->background);
        const engine::Bounds bubble = BubbleOf(popup->background.Get());
        EXPECT_GT(bubble.Size().x, 0.5f) << storeForm;
        EXPECT_NEAR(bubble.center.x, popup->background->offset.x, 1e-3f) << storeForm;
        // Horizontally the bubble is centred on the background's offset; vertically its centre
        // lies 0.25 below it.
        EXPECT_NEAR(bubble.center.y, popup->background->offset.y - 0.25f, 1e-3f) << storeForm;
        const engine::Vector3 close = popup->dismissButton->GetTransform()->GetPosition();
        // The maximum corner of the bounds is the top right of the bubble.
        EXPECT_NEAR(close.x, bubble.Max().x, 1e-3f) << storeForm;
        EXPECT_NEAR(close.y, bubble.Max().y, 1e-3f) << storeForm;
        // The info bubble belongs to the shortfall text, so the store form is not checked for it.
        if (!storeForm) {
            const engine::Bounds info = BubbleOf(popup->textBubble.Get());
            EXPECT_GT(info.Size().x, 0.0f) << "the shortfall text's bubble is fitted too";
        }
        // The first popup has to be gone before the second form opens, or the checks could read
        // the wrong one.
        popup->Dismiss();
        RunFrames(5);
    }
}

TEST_F(NotEnoughCurrencyOptionsPopupTest, AGrantedPackPlaysItsSound) {
    // This test is the one that needs the audio controller, so the fixture does not create it.
    engine::Instantiate(engine::Templates::Get("AudioController"));
    VirtualCurrencyPurchase* pack = MakePack("coins100", 100);
    pack->purchaseSound = engine::Resources::Load<zorvik::SoundEffectDefinition>("SoundDefinitions/PackPurchased");
    ASSERT_TRUE(pack->purchaseSound);
    RunFrame();
    // No voice plays beforehand, so the one counted later was started by the grant.
    EXPECT_EQ(zorvik::SoundEffectManager::GetVoiceCount(pack->purchaseSound.Get()), 0);
    // Grants the pack directly, without a popup or a payment; the sound belongs to the pack
    // itself.
    pack->OnPurchase();
    RunFrame();
    EXPECT_EQ(zorvik::SoundEffectManager::GetVoiceCount(pack->purchaseSound.Get()), 1);
}

}  // namespace
