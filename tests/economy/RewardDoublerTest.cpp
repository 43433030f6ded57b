/*
 * Tests the reward doubler's two ways of being on: a permanent unlock bought as a product, and a
 * one-time activation earned by watching a video. The fixture records the enabled and disabled
 * events in one list, so each test can compare both which events were raised and in what order.
 * The permanent path runs from the product through its purchase component to the unlock and raises
 * no event, while the one-time path sets a static flag and does raise them. The display and the
 * upsell popup are then checked against both paths.
 */
#include <string>
#include <vector>

#include "core/runtime/ObjectPoolManager.h"
#include "core/save/UnlockablesManager.h"
#include "economy/BillingManager.h"
#include "economy/InAppPurchase.h"
#include "economy/RewardDoublerActivatedDisplay.h"
#include "economy/RewardDoublerManager.h"
#include "economy/RewardDoublerPurchase.h"
#include "economy/RewardDoublerUpsellPopup.h"
#include "economy/ShopItem.h"
#include "economy/VirtualCurrencyManager.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Templates.h"
#include "engine/scene/Transform.h"
#include "tests/economy/GiftScene.h"

namespace {

using engine::AdShowResult;
using zorvik::RewardDoublerManager;
using zorvik::RewardDoublerUpsellPopup;
using zorvik::StatID;

class RewardDoublerTest : public gift_scene::GiftTest {
protected:
    // The base scene is built first. The listeners append to one shared list, so the order of
    // events is kept along with their number.
    void SetUp() override {
        GiftTest::SetUp();
        engine::GameObject::Create("Pools")->AddComponent<zorvik::ObjectPoolManager>();
        RewardDoublerManager::onRewardDoublerEnabled.Add(nullptr, [this] { events.push_back("enabled"); });
        RewardDoublerManager::onRewardDoublerDisabled.Add(nullptr, [this] { events.push_back("disabled"); });
    }

    // The doubler's product as the content makes it: durable, 250 gems, with or without a shop item.
    static zorvik::InAppPurchase* MakeProduct(engine::GameObject* shopIcon) {
        engine::GameObject* go = engine::GameObject::Create("RewardDoubler");
        // Activation comes last, so the product has its id and price and its companion components
        // beside it when it is switched on. The currency type is left at the class's default.
        go->SetActive(false);
        auto* product = go->AddComponent<zorvik::InAppPurchase>();
        product->id = RewardDoublerUpsellPopup::productId;
        product->productType = zorvik::InAppPurchase::ProductType::NonConsumable;
        product->virtualCurrencyId = StatID::CurrencyGems;
        product->virtualCurrencyPrice = 250;
        go->AddComponent<zorvik::RewardDoublerPurchase>();
        // Without an icon there is no ShopItem at all, which is the case where the popup has to
        // fall back to its default icon.
        if (shopIcon) go->AddComponent<zorvik::ShopItem>()->iconTemplate = shopIcon;
        go->SetActive(true);
        return product;
    }

    static void GiveGems(int amount) {
        zorvik::VirtualCurrencyManager::SourceCurrency(StatID::CurrencyGems, amount,
                                                       zorvik::VirtualCurrencyManager::VirutalCurrencySourceType::Debug);
    }
    static int Gems() { return zorvik::VirtualCurrencyManager::GetTotal(StatID::CurrencyGems); }

    static engine::GameObject* Icon(const std::string& name) {
        return engine::Templates::Build(name, [](engine::GameObject&) {});
    }

    // Names come back in child order, and a duplicate child shows up as a second entry, so the
    // size of the list reveals an icon placed twice.
    static std::vector<std::string> Children(const engine::Transform* parent) {
        std::vector<std::string> names;
        for (int i = 0; i < parent->GetChildCount(); ++i) names.push_back(parent->GetChild(i)->GetGameObject()->GetName());
        return names;
    }

    std::vector<std::string> events;
};

TEST_F(RewardDoublerTest, OnlyTheOneTimeSwitchRaisesEventsAndOnlyWhenTheStateChanges) {
    using Step = void (*)();
    // One row is a starting state, the switch calls made in turn and the exact events expected
    // from them.
    struct Case {
        bool unlocked;
        std::vector<Step> steps;
        std::vector<std::string> raised;
    };
    const Step activate = &RewardDoublerManager::ActivateOneTimeRewardDoubler;
    const Step suspend = &RewardDoublerManager::SuspendOneTimeRewardDoubler;
    // The repeated calls check that a switch to the state already held is silent. In the unlocked
    // rows the doubler is on throughout, so neither call changes anything a listener could see.
    const Case cases[] = {
        {false, {activate, activate}, {"enabled"}},
        {false, {activate, suspend, suspend}, {"enabled", "disabled"}},
        {true, {activate}, {}},
        {true, {activate, suspend}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.unlocked);
        // Unlock and flag outlive a round because they are static, so both are reset here. The
        // events are cleared after this preparation, which leaves only those of the steps.
        zorvik::UnlockablesManager::Lock(RewardDoublerManager::unlockId, false);
        RewardDoublerManager::oneTimeActivationEnabled = false;
        if (c.unlocked) RewardDoublerManager::Unlock();
        events.clear();
        for (Step step : c.steps) step();
        EXPECT_EQ(events, c.raised);
        // The doubler counts as on if either source is on; for an unlocked doubler, suspending the
        // one-time switch must not turn it off.
        EXPECT_EQ(RewardDoublerManager::RewardDoublerEnabled(), c.unlocked || RewardDoublerManager::oneTimeActivationEnabled);
    }
}

TEST_F(RewardDoublerTest, BuyingTheProductUnlocksTheDoublerSilentlyAndChargesOnlyOnce) {
    zorvik::InAppPurchase* product = MakeProduct(nullptr);
    EXPECT_EQ(product->GetDescription(), "") << "the contributor adds no text";
    auto* display = engine::GameObject::Create("Display")->AddComponent<zorvik::RewardDoublerActivatedDisplay>();
    display->notActive = engine::GameObject::Create("Off");
    display->active = engine::GameObject::Create("On");
    // Puts the display in its inactive look before the purchase, which gives the later checks a
    // known start.
    display->UpdateVisibility();
    GiveGems(300);
    // Read after the gift, so the checks hold whatever balance the scene began with; 250 of the
    // 300 gems given are then spent.
    const int gems = Gems();

    auto* purchase = product->GetComponent<zorvik::RewardDoublerPurchase>();
    purchase->InitiatePurcahse();
    EXPECT_TRUE(RewardDoublerManager::IsUnlocked());
    EXPECT_EQ(Gems(), gems - 250);
    EXPECT_TRUE(events.empty());
    EXPECT_TRUE(display->notActive->ActiveSelf()) << "no event: the enabled display keeps its look";

    purchase->InitiatePurcahse();
    EXPECT_EQ(Gems(), gems - 250) << "a durable product is not paid twice";

    // Switching the component off and on makes it read the state again, which is how it learns of
    // an unlock that raised no event.
    display->SetEnabled(false);
    display->SetEnabled(true);
    EXPECT_FALSE(display->notActive->ActiveSelf());
    EXPECT_TRUE(display->active->ActiveSelf());
}

TEST_F(RewardDoublerTest, TheDisplayFollowsTheOneTimeDoubler) {
    auto* display = engine::GameObject::Create("Display")->AddComponent<zorvik::RewardDoublerActivatedDisplay>();
    // The display has to work with just one of its two looks assigned, here with notActive left
    // unset.
    display->active = engine::GameObject::Create("On");  // no inactive look
    display->UpdateVisibility();
    EXPECT_FALSE(display->active->ActiveSelf());
    RewardDoublerManager::ActivateOneTimeRewardDoubler();
    EXPECT_TRUE(display->active->ActiveSelf());
    RewardDoublerManager::SuspendOneTimeRewardDoubler();
    EXPECT_FALSE(display->active->ActiveSelf());
}

TEST_F(RewardDoublerTest, WithoutAVideoTheUpsellSaysSoInItsPlaceAndChangesNothing) {
    MakeProduct(nullptr);
    RewardDoublerUpsellPopup* popup = RewardDoublerUpsellPopup::Show();
    ASSERT_NE(popup, nullptr);
    // The depth is taken while the upsell is up. An equal depth later, with the info popup on top,
    // means the upsell was replaced and not covered.
    const size_t stacked = zorvik::UIPopupMananger::GetInstance()->MenuStack().size();
    popup->InitiateAdWatch();
    RunSeconds(1.0);
    EXPECT_EQ(TopPopupInfo(), Text("ID_NO_REWARD_ADS_AVAILABLE"));
    EXPECT_EQ(TopPopup<zorvik::GenericPopup>()->centerText->GetText(), Text("ID_ACCEPT"));
    EXPECT_EQ(zorvik::UIPopupMananger::GetInstance()->MenuStack().size(), stacked) << "in place of the upsell";
    EXPECT_TRUE(ads->shown.empty());
    EXPECT_FALSE(RewardDoublerManager::RewardDoublerEnabled());
    EXPECT_TRUE(events.empty());
}

TEST_F(RewardDoublerTest, AWatchedUpsellVideoTurnsTheDoublerOnForTheRun) {
    MakeProduct(nullptr);
    ads->ready["rewardDoubler"] = true;
    RewardDoublerUpsellPopup* popup = RewardDoublerUpsellPopup::Show();
    ASSERT_NE(popup, nullptr);
    popup->InitiateAdWatch();
    // Asking for the video must not turn the doubler on by itself; the test delivers the result on
    // the next line, and the state is checked after that.
    ASSERT_EQ(ads->shown, std::vector<std::string>{"rewardDoubler"});
    ads->Result(AdShowResult::Finished);
    EXPECT_TRUE(RewardDoublerManager::oneTimeActivationEnabled);
    EXPECT_EQ(events, std::vector<std::string>{"enabled"});
    // The video sets the one-time flag and leaves the permanent unlock alone.
    EXPECT_FALSE(RewardDoublerManager::IsUnlocked());
}

TEST_F(RewardDoublerTest, TheUpsellPlacesTheShopIconOrTheDefaultOncePerPopup) {
    struct Case {
        bool shopIcon;
        const char* shown;
    };
    for (const Case& c : {Case{false, "RewardDoublerIcon"}, Case{true, "ShopIcon"}}) {
        SCOPED_TRACE(c.shown);
        // A new product is made for each round, with the same id, and the popup must pick up this
        // round's one.
        zorvik::InAppPurchase* product = MakeProduct(c.shopIcon ? Icon("ShopIcon") : nullptr);
        RewardDoublerUpsellPopup* popup = RewardDoublerUpsellPopup::Show();
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(popup->purchase.Get(), product);
        // The popup is already up from Show, so this repeated call checks that the icon is not
        // placed a second time.
        popup->ShowPopup();
        const std::vector<std::string> icons = Children(popup->iapIconParent.Get());
        ASSERT_EQ(icons.size(), 1u);
        // Looks for the template's name within the child's name, so extra text around it in a copy
        // does not matter.
        EXPECT_NE(icons[0].find(c.shown), std::string::npos) << icons[0];
        popup->Dismiss();
        // The popup gets time to go before its product is destroyed, and the frame after that
        // finishes the removal, so the next round does not find the old product by id.
        RunSeconds(1.0);
        engine::Object::Destroy(product->GetGameObject());
        RunFrame();
    }
}

}  // namespace
