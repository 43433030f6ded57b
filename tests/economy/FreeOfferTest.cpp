/*
 * Takes free gifts through the offer manager and their popup: a currency gift credits its pack and
 * sends coin tokens to a counter, while a case gift opens a reward case. The fixture prepares the
 * pools, the menus and one counter per currency. Gift builds an offer on an inactive object, the
 * caller completes and activates it, and Present shows it and returns the popup to collect from or
 * dismiss. The tests then read the currency totals, the tokens in flight, and the analytics and
 * save counts.
 */
#include "economy/FreeOffer.h"

#include <string>
#include <vector>

#include "core/runtime/ObjectPoolManager.h"
#include "economy/BillingManager.h"
#include "economy/FreeCaseOffer.h"
#include "economy/FreeCurrencyOffer.h"
#include "economy/FreeOfferPopup.h"
#include "economy/InAppPurchase.h"
#include "economy/LimitedOfferManager.h"
#include "economy/VirtualCurrencyManager.h"
#include "economy/VirtualCurrencyPurchase.h"
#include "enemies/Coin.h"
#include "enemies/CoinTweenTarget.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Templates.h"
#include "engine/text/RichText.h"
#include "engine/text/TextGradientPreset.h"
#include "engine/scene/World.h"
#include "items/RewardCase.h"
#include "items/RewardContainer.h"
#include "items/WeaponUIMount.h"
#include "tests/economy/EconomyScene.h"
#include "tests/economy/OfferScene.h"

namespace {

using economy_scene::SetTotal;
using zorvik::CoinTweenTarget;
using zorvik::FreeOfferPopup;
using zorvik::SpecialOfferManager;
using zorvik::SpecialOfferType;
using zorvik::StatID;
using zorvik::VirtualCurrencyManager;

class FreeOfferTest : public offer_scene::OfferTest {
protected:
    void SetUp() override {
        OfferTest::SetUp();
        MakeRegistry();
        engine::GameObject::Create("Pools")->AddComponent<zorvik::ObjectPoolManager>();
        // The camera has to exist before the menu manager is made, because the setup callback
        // captures its pointer and hands it to the manager.
        engine::Camera* camera = ui_scene::MakeCamera();
        ui_scene::MakeManager("Menus", [camera](engine::GameObject&, zorvik::UIMenuManager& m) { m.mainUICamera = camera; });
        coinTemplate = engine::Templates::Build("FlyingCoin", [](engine::GameObject& root) { root.AddComponent<zorvik::Coin>(); })
                           ->GetComponent<zorvik::Coin>();
        coins = Target(CoinTweenTarget::TweenTarget::ArmouryCoins);
        gems = Target(CoinTweenTarget::TweenTarget::ArmouryGems);
        RunFrame();
    }

    static CoinTweenTarget* Target(CoinTweenTarget::TweenTarget kind) {
        engine::GameObject* go = engine::GameObject::Create("Counter");
        // The object stays inactive until the kind is set, so activation finds the target already
        // configured.
        go->SetActive(false);
        auto* target = go->AddComponent<CoinTweenTarget>();
        target->target = kind;
        go->SetActive(true);
        return target;
    }

    // A gift as the scene sets it up: its product, the offer and, for currency, its pack.
    template <class Offer>
    static Offer* Gift(const std::string& id) {
        // The gift is returned with its object still inactive. The caller adds what the offer type
        // needs, a pack or a reward case, and then activates it; a forgotten activation leaves the
        // offer asleep.
        engine::GameObject* go = engine::GameObject::Create(id);
        go->SetActive(false);
        auto* product = go->AddComponent<zorvik::InAppPurchase>();
        product->id = id;
        product->currencyType = zorvik::CurrencyType::Custom;
        auto* offer = go->AddComponent<Offer>();
        offer->offerType = SpecialOfferType::Instant;
        offer->canRepeat = true;
        // With just the free-offer flag on, a collected gift reports "Free Offer Success" and no
        // "Special Offer Success", which the first test counts.
        offer->logAnalyticsAsSpecialOffer = false;
        offer->logAnalyticsAsFreeOffer = true;
        offer->inAppPurchase = product;
        offer->nameId = "ID_FREE_OFFER_COINS";
        offer->descriptionId = "ID_FREE_OFFER_COINS_DESCRIPTION";
        return offer;
    }

    zorvik::FreeCurrencyOffer* CurrencyGift(const std::string& id, StatID currency, int quantity) const {
        auto* offer = Gift<zorvik::FreeCurrencyOffer>(id);
        offer->currency = currency;
        offer->uiIconTemplate = coinTemplate;
        auto* pack = offer->GetGameObject()->AddComponent<zorvik::VirtualCurrencyPurchase>();
        // Offer and pack must name the same currency: the pack's is credited, and the tokens are
        // expected at that currency's counter.
        pack->currencyId = currency;
        pack->quantity = quantity;
        pack->includeInOfferPopup = false;
        offer->GetGameObject()->SetActive(true);
        return offer;
    }

    // Goes through the manager rather than calling the offer directly, so the manager's
    // bookkeeping takes part. The result may be null, so callers assert it before use.
    static FreeOfferPopup* Present(zorvik::FreeOffer* offer) {
        SpecialOfferManager::ShowOffer(offer, "LevelEnd");
        return ShownPopup<FreeOfferPopup>();
    }

    // The tokens in flight and the counters they fly to.
    std::vector<const CoinTweenTarget*> Flying() const {
        std::vector<const CoinTweenTarget*> to;
        // The template carries a Coin too and is left out by pointer. A token counts while its
        // object is active, so one that has landed and been switched off drops out.
        for (const zorvik::Coin* coin : engine::GameObject::FindObjectsOfType<zorvik::Coin>())
            if (coin != coinTemplate && coin->GetGameObject()->ActiveSelf()) to.push_back(coin->coinTweenTarget.Get());
        return to;
    }

    zorvik::Coin* coinTemplate = nullptr;
    CoinTweenTarget* coins = nullptr;
    CoinTweenTarget* gems = nullptr;
};

// The pack credits the whole gift; at most 20 tokens fly, to the counter of the gift's currency.
TEST_F(FreeOfferTest, CollectingACurrencyGiftCreditsItAndFliesAtMostTwentyTokens) {
    struct Case {
        StatID currency;
        int quantity;
        int flying;
        bool toCoins;
    };
    // 500 coins run into the cap and give 20 tokens; 5 gems stay below it and give one token each.
    const Case cases[] = {{StatID::CurrencyCoins, 500, 20, true}, {StatID::CurrencyGems, 5, 5, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.quantity);
        SetTotal(c.currency, 0);
        FreeOfferPopup* popup = Present(CurrencyGift("gift" + std::to_string(c.quantity), c.currency, c.quantity));
        ASSERT_NE(popup, nullptr);
        popup->OnCollect();
        // The second press must add nothing: crediting the 500 coins twice would make the total
        // 1000.
        popup->OnCollect();
        EXPECT_EQ(VirtualCurrencyManager::GetTotal(c.currency), c.quantity);
        const std::vector<const CoinTweenTarget*> flying = Flying();
        EXPECT_EQ(flying.size(), static_cast<size_t>(c.flying));
        for (const CoinTweenTarget* to : flying) EXPECT_EQ(to, c.toCoins ? coins : gems);
        EXPECT_TRUE(popup->Dismissed());
        // The tokens get time to land, so the next row counts its own and none left over from this
        // one.
        RunSeconds(3.0);
        EXPECT_TRUE(Flying().empty());
    }
    // One success for each of the two rows, although the button was pressed twice in both.
    EXPECT_EQ(analytics->Count("Free Offer Success"), 2);
    EXPECT_EQ(analytics->Count("Special Offer Success"), 0);
}

TEST_F(FreeOfferTest, ClosingWithoutCollectingGrantsNothingAndEndsTheInstantGift) {
    SetTotal(StatID::CurrencyCoins, 0);
    zorvik::FreeCurrencyOffer* gift = CurrencyGift("gift", StatID::CurrencyCoins, 500);
    FreeOfferPopup* popup = Present(gift);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->itemName->colorGradientPreset.Get(), nullptr) << "no heading colour: plain white";
    EXPECT_EQ(popup->itemName->colorGradient, engine::CornerGradient(engine::Color::White()));
    popup->Dismiss();
    // The press arrives after the popup has been dismissed, so it must neither credit the 500
    // coins nor launch a token.
    popup->OnCollect();
    EXPECT_EQ(VirtualCurrencyManager::GetTotal(StatID::CurrencyCoins), 0);
    EXPECT_FALSE(SpecialOfferManager::IsOfferActive(gift));
    EXPECT_TRUE(Flying().empty());
}

// A gift's pack and its display copy never stand among the packs and products the game offers.
TEST_F(FreeOfferTest, AGiftLeavesNoPackOrProductBehindInTheRegistries) {
    zorvik::FreeCurrencyOffer* gift = CurrencyGift("gift", StatID::CurrencyCoins, 500);
    const auto* preset = engine::World::CreateAsset<engine::TextGradientPreset>("Gold", engine::CornerGradient(engine::Color::Yellow()));
    // The preset has to be on the gift before it is presented, since the heading is checked
    // straight after the popup appears.
    gift->headingColour = preset;
    FreeOfferPopup* popup = Present(gift);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->itemName->colorGradientPreset.Get(), preset);
    EXPECT_EQ(popup->itemName->GetText(), "<color=#DDDDDD>500</color> COINS<sup>S</sup>");
    popup->OnCollect();
    // A frame passes before the registries are read, so objects whose removal waits for the end of
    // the frame are gone.
    RunFrame();
    EXPECT_TRUE(VirtualCurrencyManager::GetVirtualCurrencyInAppPurchases(StatID::CurrencyCoins, 0, true).empty());
    // The gift's own product is the one entry expected; a second would be a copy left behind by
    // the popup.
    EXPECT_EQ(zorvik::BillingManager::GetInAppPurchases(), std::vector<zorvik::InAppPurchase*>{gift->inAppPurchase.Get()});
}

TEST_F(FreeOfferTest, CollectingACaseGiftOpensTheCaseAndGrantsItsContents) {
    auto* gift = Gift<zorvik::FreeCaseOffer>("case");
    engine::GameObject* caseObject = engine::GameObject::Create("Case");
    auto* rewards = caseObject->AddComponent<zorvik::RewardContainer>();
    // Equal minimum and maximum leave no room for chance, so the case grants exactly 100 coins.
    rewards->coins.SetMinMax(100.0f, 100.0f);
    auto* rewardCase = caseObject->AddComponent<zorvik::RewardCase>();
    rewardCase->rewards = rewards;
    gift->rewardCase = rewardCase;
    gift->icon = caseObject;
    // Activated last, once the rewards, the case and the icon are all linked to the offer.
    gift->GetGameObject()->SetActive(true);
    SetTotal(StatID::CurrencyCoins, 0);
    // Cleared after the setup, so the two saves counted below come from presenting the gift and
    // opening the case.
    saves = 0;
    FreeOfferPopup* popup = Present(gift);
    ASSERT_NE(popup, nullptr);
    ASSERT_NE(popup->mount->GetIcon(), nullptr) << "the case shows as the popup's icon";
    popup->OnCollect();
    RunSeconds(5.0);  // the opening popup reveals and grants the coins
    EXPECT_EQ(VirtualCurrencyManager::GetTotal(StatID::CurrencyCoins), 100);
    EXPECT_EQ(saves, 2) << "at presentation and when the case is opened";
}

}  // namespace
