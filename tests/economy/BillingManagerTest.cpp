/*
 * Follows a purchase from a product or currency pack through BillingManager to the caller's
 * callback, and checks what it leaves in totals, purchase counts, currency events and saves.
 * Products are built on inactive objects, filled in, and then activated, after which they can be
 * looked up by id. The tests read their results from members of the fixture: the recorded currency
 * events, the callback answers and a save counter. These are cleared between phases so that an
 * expectation covers only the purchase just made.
 */
#include <memory>
#include <string>
#include <vector>

#include "core/save/LoadSaveManager.h"
#include "core/save/StatCounter.h"
#include "economy/BillingManager.h"
#include "economy/InAppPurchase.h"
#include "economy/VirtualCurrencyManager.h"
#include "economy/VirtualCurrencyPurchase.h"
#include "engine/scene/GameObject.h"
#include "engine/services/Services.h"
#include "support/EngineTest.h"
#include "tests/core/save/FakeRemoteSettings.h"
#include "tests/economy/EconomyScene.h"
#include "ui/localisation/LocalisationManager.h"

namespace {

using economy_scene::CurrencyEvents;
using economy_scene::SetTotal;
using economy_scene::Source;
using economy_scene::SourceEvent;
using zorvik::BillingManager;
using zorvik::CurrencyType;
using zorvik::InAppPurchase;
using zorvik::LoadSaveManager;
using zorvik::StatID;
using zorvik::VirtualCurrencyManager;
using zorvik::VirtualCurrencyPurchase;

struct Answer {
    bool success;
    std::string error;
    // Comparing whole vectors of answers checks the number and the order of callback calls along
    // with their contents.
    bool operator==(const Answer&) const = default;
};

class BillingManagerTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The fake settings are in place before the currency managers are made, so anything those
        // look up while starting comes from the fake.
        engine::Services::SetRemoteSettings(std::make_shared<testing_support::FakeRemoteSettings>());
        zorvik::LocalisationManager::ChangeLanguage("Languages/en");
        economy_scene::MakeCurrencyManagers();
        events.Listen();
        // Counts saves as they begin, since the handler hangs on the event raised before saving.
        LoadSaveManager::onPreSave.Add(nullptr, [this] { ++saves; });
    }

    // Returns the product on a still inactive object. The caller has to activate it, either
    // through the product or through the optional object pointer, once any further components are
    // added.
    static InAppPurchase* MakeProduct(const std::string& id, CurrencyType type, StatID priceIn = StatID::CurrencyGems,
                                      int price = 50, engine::GameObject** object = nullptr) {
        engine::GameObject* go = engine::GameObject::Create(id);
        // Kept inactive while the fields are filled, so that activation works on the final values;
        // the title id, for example, is derived from the id.
        go->SetActive(false);
        auto* product = go->AddComponent<InAppPurchase>();
        product->id = id;
        product->currencyType = type;
        product->virtualCurrencyId = priceIn;
        product->virtualCurrencyPrice = price;
        if (object) *object = go;
        return product;
    }

    // Puts the pack beside its product on one object, because a pack looks for its product there,
    // and activates both at the end. The price is in gems.
    static VirtualCurrencyPurchase* MakePack(const std::string& id, CurrencyType type, StatID grants, int quantity,
                                             int price = 50, bool adReward = false) {
        engine::GameObject* go = nullptr;
        MakeProduct(id, type, StatID::CurrencyGems, price, &go);
        auto* pack = go->AddComponent<VirtualCurrencyPurchase>();
        pack->currencyId = grants;
        pack->quantity = quantity;
        pack->isAdReward = adReward;
        go->SetActive(true);
        return pack;
    }

    // Each returned callback appends to the same vector, so an unexpected second call shows up as
    // an extra entry.
    BillingManager::Callback Record() {
        return [this](bool ok, const std::string& error) { answers.push_back({ok, error}); };
    }

    CurrencyEvents events;
    std::vector<Answer> answers;
    int saves = 0;
};

TEST_F(BillingManagerTest, APackPricedInGemsIsPaidBeforeItsGoodsAndSavedOnce) {
    VirtualCurrencyPurchase* pack = MakePack("pack.coins_small", CurrencyType::VirtualCurrency, StatID::CurrencyCoins, 500);
    SetTotal(StatID::CurrencyGems, 80);
    SetTotal(StatID::CurrencyCoins, 0);
    events.Clear();
    saves = 0;
    std::vector<std::string> order;
    // Three separate events and the callback write into one vector, which is the only way to see
    // their order relative to each other.
    VirtualCurrencyManager::onVirtualCurrencySink.Add(nullptr, [&order](StatID, int, const std::string&) { order.push_back("sink"); });
    VirtualCurrencyManager::onVirtualCurrencySource.Add(nullptr, [&order](StatID, int, Source) { order.push_back("goods"); });
    LoadSaveManager::onPreSave.Add(nullptr, [&order] { order.push_back("save"); });

    // The checks follow without running a frame, so the whole purchase has to finish inside this
    // call.
    pack->InitiatePurchase([&](bool ok, const std::string& error) {
        order.push_back("answer");
        answers.push_back({ok, error});
    }, 0, "");

    // The save comes after the answer, so anything the callback changes is still included in it.
    EXPECT_EQ(order, (std::vector<std::string>{"sink", "goods", "answer", "save"}));
    EXPECT_EQ(answers, (std::vector<Answer>{{true, ""}}));
    // 80 gems less the default price of 50 leaves 30, and the coins go from 0 to 500.
    EXPECT_EQ(VirtualCurrencyManager::GetTotal(StatID::CurrencyGems), 30);
    EXPECT_EQ(VirtualCurrencyManager::GetTotal(StatID::CurrencyCoins), 500);
    EXPECT_EQ(events.sources, (std::vector<SourceEvent>{{StatID::CurrencyCoins, 500, Source::Conversion}}));
    EXPECT_EQ(saves, 1);
    EXPECT_EQ(pack->GetInAppPurchase()->purchasedCount->IntValue(), 1);

    // Unaffordable: nothing granted, the caller answered once with the failure.
    events.Clear();
    answers.clear();
    SetTotal(StatID::CurrencyGems, 20);
    // Cleared again after the total is set, so that the empty checks below speak only of the
    // refused purchase: 20 gems against a price of 50.
    events.Clear();
    pack->InitiatePurchase(Record(), 0, "");
    // Fatal, because the next lines read the first element.
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_FALSE(answers[0].success);
    EXPECT_FALSE(answers[0].error.empty());
    EXPECT_TRUE(events.sources.empty());
    EXPECT_TRUE(events.sinks.empty());
    EXPECT_EQ(VirtualCurrencyManager::GetTotal(StatID::CurrencyGems), 20);
}

TEST_F(BillingManagerTest, EachDispatchAnswersOnlyItsOwnCaller) {
    InAppPurchase* costly = MakeProduct("costly", CurrencyType::VirtualCurrency, StatID::CurrencyGems, 1000);
    InAppPurchase* adView = MakeProduct("adview", CurrencyType::Custom);
    InAppPurchase* real = MakeProduct("real", CurrencyType::RealMoney);
    for (InAppPurchase* p : {costly, adView, real}) p->GetGameObject()->SetActive(true);

    // The failed caller gets a vector of its own, so a late call to its callback cannot hide among
    // the answers to later purchases.
    std::vector<Answer> first;
    // Relies on the starting gem total being below 1000, since this test sets none.
    BillingManager::InitiateInAppPurchase(costly, [&first](bool ok, const std::string& e) { first.push_back({ok, e}); }, "", 0);
    ASSERT_EQ(first.size(), 1u);
    EXPECT_FALSE(first[0].success);

    // Fulfilling another product afterwards never reaches the failed caller.
    saves = 0;
    BillingManager::InitiateInAppPurchase(adView, Record(), "", 0);
    // Buys again through the product itself, without a callback. The two purchases give a count of
    // 2 and two saves but a single answer, so the first callback is not used a second time.
    adView->InitiatePurcahse();
    EXPECT_EQ(first.size(), 1u);
    EXPECT_EQ(answers, (std::vector<Answer>{{true, ""}}));
    EXPECT_EQ(adView->purchasedCount->IntValue(), 2);
    EXPECT_EQ(saves, 2);

    // No purchase platform: failure at once, with an error logged; nothing counted.
    answers.clear();
    BillingManager::InitiateInAppPurchase(real, Record(), "", 0);
    EXPECT_EQ(answers, (std::vector<Answer>{{false, BillingManager::noPurchasePlatformError}}));
    EXPECT_EQ(real->purchasedCount->IntValue(), 0);
    EXPECT_TRUE(Logged("No purchase platform for product real", engine::LogLevel::Error));

    // An id nobody registered.
    answers.clear();
    // This overload takes an id, and the caller is answered even though the lookup finds no
    // product.
    BillingManager::InitiateInAppPurchase("nobody", Record(), "");
    EXPECT_EQ(answers, (std::vector<Answer>{{false, BillingManager::unknownProductError}}));
    EXPECT_TRUE(Logged("No product registered with the id nobody", engine::LogLevel::Error));
}

TEST_F(BillingManagerTest, ConsumablesCountEveryPurchaseDurablesOnce) {
    InAppPurchase* consumable = MakeProduct("pack.gems_large", CurrencyType::Custom);
    InAppPurchase* durable = MakeProduct("durable", CurrencyType::VirtualCurrency, StatID::CurrencyGems, 5);
    // Only the durable product sets its type; the other one relies on the default being
    // consumable.
    durable->productType = InAppPurchase::ProductType::NonConsumable;
    consumable->GetGameObject()->SetActive(true);
    durable->GetGameObject()->SetActive(true);
    // Derived on activation: the id is put in upper case, its dot becomes an underscore and the
    // prefix goes in front, so pack.gems_large gives PACK_GEMS_LARGE after ID_TITLE_.
    EXPECT_EQ(consumable->titleId, "ID_TITLE_PACK_GEMS_LARGE");

    // Fulfils directly, with no payment step, and each of the three calls adds one to the count.
    for (int i = 0; i < 3; ++i) BillingManager::ForfillPurchase(consumable, "ad_view");
    EXPECT_EQ(consumable->purchasedCount->IntValue(), 3);

    SetTotal(StatID::CurrencyGems, 20);
    durable->InitiatePurcahse();
    EXPECT_EQ(VirtualCurrencyManager::GetTotal(StatID::CurrencyGems), 15);
    // The ownership check comes before payment: the first purchase took 20 gems down to 15, and
    // this one leaves them there.
    durable->InitiatePurcahse();
    EXPECT_TRUE(Logged("InAppPurchase is already owned", engine::LogLevel::Error));
    EXPECT_EQ(VirtualCurrencyManager::GetTotal(StatID::CurrencyGems), 15);
    // Fulfilment called directly does not pass through the purchase request, yet the count of an
    // owned durable product still stays at 1.
    BillingManager::ForfillPurchase(durable, "virtual_currency");
    EXPECT_EQ(durable->purchasedCount->IntValue(), 1);
}

TEST_F(BillingManagerTest, DestroyedProductsAndPacksLeaveTheRegistries) {
    // Activated before the second product of the same id, and the lookup returns the one
    // registered first.
    VirtualCurrencyPurchase* pack = MakePack("dup", CurrencyType::Custom, StatID::CurrencyCoins, 10);
    InAppPurchase* second = MakeProduct("dup", CurrencyType::Custom);
    second->GetGameObject()->SetActive(true);
    EXPECT_EQ(BillingManager::GetInAppPurchase("dup"), pack->GetInAppPurchase());

    // Removal takes effect without a frame. The second product was kept in the registry behind the
    // first, so it now answers for the id.
    engine::GameObject::DestroyImmediate(pack->GetGameObject());
    EXPECT_EQ(BillingManager::GetInAppPurchase("dup"), second);
    EXPECT_EQ(BillingManager::GetInAppPurchases(), (std::vector<InAppPurchase*>{second}));
    EXPECT_TRUE(VirtualCurrencyManager::GetVirtualCurrencyInAppPurchases(StatID::CurrencyCoins, 0, true).empty());

    // A pack without a product is logged and never listed.
    engine::GameObject* go = engine::GameObject::Create("Lonely");
    go->SetActive(false);
    go->AddComponent<VirtualCurrencyPurchase>()->quantity = 5;
    go->SetActive(true);
    EXPECT_TRUE(Logged("Currency pack without a product on its object: Lonely", engine::LogLevel::Error));
    EXPECT_TRUE(VirtualCurrencyManager::GetVirtualCurrencyInAppPurchases(StatID::CurrencyCoins, 0, true).empty());
}

TEST_F(BillingManagerTest, AdPacksGrantOnCompletionOnly) {
    VirtualCurrencyPurchase* pack = MakePack("coinAdView", CurrencyType::Custom, StatID::CurrencyCoins, 25, 0, true);
    InAppPurchase* product = pack->GetInAppPurchase();
    events.Clear();

    // Completed with a callback: the amount as Conversion, then (true, empty); the product is untouched.
    pack->adCallback = Record();
    pack->AdComplete();
    // Completed without one still grants (a store tile asks without a callback).
    pack->AdComplete();
    EXPECT_EQ(events.sources, (std::vector<SourceEvent>{{StatID::CurrencyCoins, 25, Source::Conversion},
                                                        {StatID::CurrencyCoins, 25, Source::Conversion}}));
    // Two completions but one answer: the first completion used up the callback, so it has to be
    // set again for every request that wants an answer.
    EXPECT_EQ(answers, (std::vector<Answer>{{true, ""}}));
    EXPECT_EQ(product->purchasedCount->IntValue(), 0);

    // A shortfall handed to the view is granted as a rewarded video instead.
    events.Clear();
    // The shortfall is negative and its size is what gets granted, so -40 gives 40 coins in place
    // of the pack's own 25.
    pack->shortfall = -40;
    pack->AdComplete();
    EXPECT_EQ(events.sources, (std::vector<SourceEvent>{{StatID::CurrencyCoins, 40, Source::RewardedVideo}}));

    // Cancelled or failed: the texts, nothing granted.
    events.Clear();
    answers.clear();
    pack->adCallback = Record();
    pack->AdCanceled();
    pack->adCallback = Record();
    pack->AdError();
    EXPECT_EQ(answers, (std::vector<Answer>{{false, "Ad view canceled"}, {false, "There was an error viewing the ad."}}));
    EXPECT_TRUE(events.sources.empty());

    // An amount below 1 grants nothing.
    pack->shortfall = 0;
    // With a shortfall of 0 the amount comes from the quantity, so both have to be zero to reach
    // the case where nothing is granted.
    pack->ChangeQuantity(0);
    pack->AdComplete();
    EXPECT_TRUE(events.sources.empty());
}

TEST_F(BillingManagerTest, DescriptionsJoinContributorsByOrder) {
    VirtualCurrencyPurchase* pack = MakePack("pack.coins", CurrencyType::VirtualCurrency, StatID::CurrencyCoins, 1500);
    InAppPurchase* product = pack->GetInAppPurchase();
    // The expected text is built with the same formatter, so the test does not depend on how the
    // icon and number are written.
    const std::string amount = VirtualCurrencyManager::GetCurrencyIconShortPlural(StatID::CurrencyCoins, 1500, true, "#,##0");
    EXPECT_EQ(product->GetDescription(), amount);

    struct Extra : zorvik::IInAppPurchaseDescripter {
        std::string GetDescription() const override { return "extra"; }
        std::string GetDescriptionConnector() const override { return " + "; }
        // An order of -1 puts this text before the pack's. The expected result has a plain space
        // between the two, so the connector of the first contributor is not what joins them.
        int GetDescriptionOrder() const override { return -1; }
    } extra;
    int updates = 0;
    product->onDataUpdated.Add(nullptr, [&updates] { ++updates; });
    product->AddDescripter(&extra);
    EXPECT_EQ(product->GetDescription(), "extra " + amount);
    EXPECT_EQ(updates, 1);
    // The product was given the address of a local object, so it is taken off before that object
    // goes out of scope. The checks below then see the pack's text alone.
    product->RemoveDescripter(&extra);

    pack->additionalText = "ID_PURCHASE_CURRENCY_INFO";
    // The field is written directly, so the description is rebuilt by hand. The localised text
    // then takes the amount as its argument.
    product->UpdateDescription();
    EXPECT_EQ(product->GetDescription(),
              zorvik::LocalisationManager::GetLocalisedString("ID_PURCHASE_CURRENCY_INFO", {amount}));
    EXPECT_EQ(product->LocalizedPriceString(), VirtualCurrencyManager::GetCurrencyIconValue(StatID::CurrencyGems, 50, "#,##0"));
}

}  // namespace
