/*
 * Checks how currency balances change and persist: payments, refused changes, pending gifts,
 * restarts, loaded saves, pack offers and display texts. The tests act through static calls on
 * shared counters and saves, so the fixture first installs the remote settings, the language and
 * the managers, then attaches listeners that record events and count saves. Start values are
 * written by the first total that is read, which is why remote values have to be in place before
 * that read or before a new game. Expected balances follow one rule: start plus earned minus
 * spent. Restart tests drop all static state and load again from the same data directory.
 */
#include <memory>
#include <string>
#include <vector>

#include "core/save/LoadSaveManager.h"
#include "core/save/PrivateSaveData.h"
#include "core/save/RemoteSettingsHelper.h"
#include "core/save/StatCounter.h"
#include "core/save/UnlockablesManager.h"
#include "economy/InAppPurchase.h"
#include "economy/NotEnoughCurrencyOptionsPopup.h"
#include "economy/VirtualCurrencyManager.h"
#include "economy/VirtualCurrencyPurchase.h"
#include "engine/core/Statics.h"
#include "engine/io/Paths.h"
#include "engine/render/Material.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/services/Services.h"
#include "support/EngineTest.h"
#include "tests/core/save/FakeRemoteSettings.h"
#include "tests/economy/EconomyScene.h"
#include "ui/localisation/LocalisationManager.h"

namespace {

using economy_scene::CurrencyEvents;
using economy_scene::SetTotal;
using economy_scene::SinkEvent;
using economy_scene::Source;
using economy_scene::SourceEvent;
using zorvik::LoadSaveManager;
using zorvik::StatCounter;
using zorvik::StatID;
using zorvik::VirtualCurrencyManager;
using zorvik::VirtualCurrencyPurchase;
using Popup = zorvik::NotEnoughCurrencyOptionsPopup;

// One call of a purchase callback. The defaulted comparison lets whole lists of answers be
// compared, so a missing or repeated callback fails a test just as a wrong result does.
struct Answer {
    bool success;
    std::string error;
    bool operator==(const Answer&) const = default;
};

class VirtualCurrencyManagerTest : public testing_support::EngineTest {
protected:
    // The base setup runs first, and the remote settings are installed before the managers exist.
    // The language is fixed because tests compare literal English texts such as "1 Coin".
    void SetUp() override {
        EngineTest::SetUp();
        remote = std::make_shared<testing_support::FakeRemoteSettings>();
        engine::Services::SetRemoteSettings(remote);
        zorvik::LocalisationManager::ChangeLanguage("Languages/en");
        economy_scene::MakeCurrencyManagers();
        events.Listen();
        // Counts the saves announced through the pre-save event. Tests that check the number set
        // it back to 0 first, so saves made during their preparation don't count.
        LoadSaveManager::onPreSave.Add(nullptr, [this] { ++saves; });
    }

    // Counters as a save would hold them: balance, start, earned, spent.
    static std::vector<int> Counters(StatID id) {
        using M = VirtualCurrencyManager;
        // Taking all four values at once shows a refused change that touched a single counter. In
        // a consistent result the first equals start + earned - spent, for example 0 + 130 - 130 =
        // 0.
        return {StatCounter::GetStatCounter(id)->IntValue(),
                StatCounter::GetStatCounter(M::GetStartCurrenyId(id))->IntValue(),
                StatCounter::GetStatCounter(M::GetEarnedCurrenyId(id))->IntValue(),
                StatCounter::GetStatCounter(M::GetSpentCurrenyId(id))->IntValue()};
    }

    // Brings a currency to a total from the fresh start values.
    // A price paid with every answer recorded.
    std::vector<Answer> Pay(StatID id, int price, bool autoPurchase = false, const std::string& item = "item") {
        // The callback writes into this local list by reference, so it has to run before the
        // purchase call returns. The tests rely on that: the list they compare is complete on
        // return.
        std::vector<Answer> answers;
        VirtualCurrencyManager::TryPurchaseWithVirtualCurrency(
            id, price, item, "info", [&answers](bool ok, const std::string& error) { answers.push_back({ok, error}); },
            autoPurchase, "", true);
        return answers;
    }

    // Builds a pack while its object is inactive and activates it last, so code that runs on
    // activation finds the currency, quantity and flags already set. The object's name comes from
    // the quantity alone: packs of 10 for two currencies share the name "Pack10", and a lookup by
    // name needs a quantity used once.
    static VirtualCurrencyPurchase* MakePack(StatID id, int quantity, int priority = 0, bool adReward = false,
                                             bool firstOnly = false) {
        engine::GameObject* go = engine::GameObject::Create("Pack" + std::to_string(quantity));
        go->SetActive(false);
        go->AddComponent<zorvik::InAppPurchase>()->id = "pack" + std::to_string(quantity);
        auto* pack = go->AddComponent<VirtualCurrencyPurchase>();
        pack->currencyId = id;
        pack->quantity = quantity;
        pack->priority = priority;
        pack->isAdReward = adReward;
        pack->onlyDisplayInOfferPopupIfFirstItem = firstOnly;
        go->SetActive(true);
        return pack;
    }

    static std::string NotEnough(const std::string& currencyName) { return "Not enough " + currencyName; }

    // Kept as a member so that a test can change the remote values after the service was
    // installed.
    std::shared_ptr<testing_support::FakeRemoteSettings> remote;
    CurrencyEvents events;
    int saves = 0;
};

// Asking for coins alone writes the start values of gems and energy too, and the unlock flag marks
// that this has happened. The flag is checked before the first total because that read sets it.
TEST_F(VirtualCurrencyManagerTest, TheFirstTotalOfAFreshSaveWritesTheStartValuesOnce) {
    EXPECT_FALSE(zorvik::UnlockablesManager::IsUnlocked(VirtualCurrencyManager::START_CURRENCY_SET));
    EXPECT_EQ(VirtualCurrencyManager::GetTotal(StatID::CurrencyCoins), 0);
    EXPECT_TRUE(zorvik::UnlockablesManager::IsUnlocked(VirtualCurrencyManager::START_CURRENCY_SET));
    EXPECT_EQ(Counters(StatID::CurrencyCoins), (std::vector<int>{0, 0, 0, 0}));
    EXPECT_EQ(Counters(StatID::CurrencyEnergy), (std::vector<int>{10, 10, 0, 0}));
    EXPECT_EQ(Counters(StatID::CurrencyGems), (std::vector<int>{10, 10, 0, 0}));
    EXPECT_TRUE(LoadSaveManager::IsDirty());

    // Remote start values change only a game that has none yet.
    remote->values = {{"currencyDefaultGems", 25}, {"currencyDefaultCoins", 300}};
    // Announces the changed values. Gems still read 10 afterwards, as this game already has its
    // start values; the new game then takes 25 and 300, while energy, absent from the remote
    // values, stays at 10.
    zorvik::RemoteSettingsHelper::OnRemoteSettingsUpdated();
    EXPECT_EQ(VirtualCurrencyManager::GetTotal(StatID::CurrencyGems), 10);
    LoadSaveManager::NewGame();
    EXPECT_EQ(VirtualCurrencyManager::GetTotal(StatID::CurrencyGems), 25);
    EXPECT_EQ(VirtualCurrencyManager::GetTotal(StatID::CurrencyCoins), 300);
    EXPECT_EQ(VirtualCurrencyManager::GetTotal(StatID::CurrencyEnergy), 10);
    EXPECT_EQ(StatCounter::GetStatCounter(StatID::CurrencyCoins)->IntValue(), 300);
}

// Fixes the order of a payment: the balance drops, the sink event is raised, the callback runs,
// then the save starts. Both listeners and the callback append to one list, and the first two also
// note the balance they see, 80 - 50 = 30.
TEST_F(VirtualCurrencyManagerTest, APaidPriceIsTakenBeforeTheCallbackAndSavedOnce) {
    SetTotal(StatID::CurrencyGems, 80);
    events.Clear();
    saves = 0;
    std::vector<std::string> order;
    VirtualCurrencyManager::onVirtualCurrencySink.Add(nullptr, [&order](StatID, int, const std::string&) {
        order.push_back("sink, gems " + std::to_string(VirtualCurrencyManager::GetTotal(StatID::CurrencyGems)));
    });
    LoadSaveManager::onPreSave.Add(nullptr, [&order] { order.push_back("save"); });
    VirtualCurrencyManager::TryPurchaseWithVirtualCurrency(
        StatID::CurrencyGems, 50, "weapon", "info",
        [&order](bool ok, const std::string& error) {
            // The error text is joined directly to the word, so the expected "paid, gems 30" also
            // proves that a successful payment passes an empty error.
            order.push_back(std::string(ok ? "paid" : "failed") + error + ", gems " +
                            std::to_string(VirtualCurrencyManager::GetTotal(StatID::CurrencyGems)));
        },
        false, "", true);

    EXPECT_EQ(order, (std::vector<std::string>{"sink, gems 30", "paid, gems 30", "save"}));
    EXPECT_EQ(events.sinks, (std::vector<SinkEvent>{{StatID::CurrencyGems, 50, "weapon"}}));
    EXPECT_EQ(events.changes, 1);
    EXPECT_EQ(saves, 1);
    EXPECT_EQ(StatCounter::GetStatCounter(StatID::CurrencyGems)->IntValue(), 30);
    EXPECT_TRUE(Logged("Bought weapon for 50 CurrencyGems", engine::LogLevel::Info));
}

TEST_F(VirtualCurrencyManagerTest, APriceUpToTheTotalIsPaidAndEveryPaymentRaisesItsEvents) {
    const struct {
        int total;
        int price;
        // The edges of an affordable price: exactly the whole total, nothing from nothing, and
        // nothing from 5. A price of 0 still counts as a payment, with one sink event of 0 and one
        // change event.
        int left;
    } cases[] = {{40, 40, 0}, {0, 0, 0}, {5, 0, 5}};
    for (const auto& c : cases) {
        SetTotal(StatID::CurrencyCoins, c.total);
        events.Clear();
        EXPECT_EQ(Pay(StatID::CurrencyCoins, c.price), (std::vector<Answer>{{true, ""}})) << c.price;
        EXPECT_EQ(VirtualCurrencyManager::GetTotal(StatID::CurrencyCoins), c.left);
        EXPECT_EQ(StatCounter::GetStatCounter(StatID::CurrencyCoins)->IntValue(), c.left);
        EXPECT_EQ(events.sinks, (std::vector<SinkEvent>{{StatID::CurrencyCoins, c.price, "item"}}));
        EXPECT_EQ(events.changes, 1);
    }
}

// The callback starts a second purchase of 50 while the first is still in progress. It finds 80 -
// 50 = 30 and is refused. If the price were taken only after the callback, both purchases would
// pass and 100 would be spent out of 80.
TEST_F(VirtualCurrencyManagerTest, ACallbackThatSpendsAgainSeesThePriceAlreadyTaken) {
    SetTotal(StatID::CurrencyGems, 80);
    std::vector<Answer> second;
    VirtualCurrencyManager::TryPurchaseWithVirtualCurrency(
        StatID::CurrencyGems, 50, "first", "info",
        [this, &second](bool, const std::string&) { second = Pay(StatID::CurrencyGems, 50, false, "second"); }, false,
        "", false);

    // Stops the test when the inner purchase gave no answer or several, since the next line reads
    // the first entry.
    ASSERT_EQ(second.size(), 1u);
    EXPECT_FALSE(second[0].success);
    EXPECT_EQ(VirtualCurrencyManager::GetTotal(StatID::CurrencyGems), 30);
    EXPECT_EQ(VirtualCurrencyManager::GetEarned(StatID::CurrencyGems), 80);
}

TEST_F(VirtualCurrencyManagerTest, ASaveTakenByTheCallbackKeepsTheGoodsWithTheirPrice) {
    SetTotal(StatID::CurrencyGems, 80);
    // The goods are handed out and saved at once, as a product's fulfilment does; then the game dies.
    VirtualCurrencyManager::TryPurchaseWithVirtualCurrency(
        StatID::CurrencyGems, 50, "weapon", "info",
        [](bool ok, const std::string&) {
            if (!ok) return;
            zorvik::UnlockablesManager::Unlock("WEAPON_OWNED");
            LoadSaveManager::Save();
        },
        false, "", false);

    // Plays the part of a restart: static state is dropped, the path is pointed at the same data
    // directory, the managers are built anew and the save is read from disk. The 30 gems and the
    // unlocked weapon can then only come from the save made inside the callback.
    engine::Statics::ResetAll();
    engine::Paths::SetPersistentDataPath(DataDir());
    economy_scene::MakeCurrencyManagers();
    LoadSaveManager::Load(false);
    EXPECT_TRUE(zorvik::UnlockablesManager::IsUnlocked("WEAPON_OWNED"));
    EXPECT_EQ(VirtualCurrencyManager::GetTotal(StatID::CurrencyGems), 30);
}

TEST_F(VirtualCurrencyManagerTest, AShortfallHandsTheSmallestCoveringPackToThePopup) {
    // Created out of size order, so the choice can't rest on creation order. Coins start at 0 and
    // the price is 30: the pack of 20 is too small, and 50 is the smallest that covers the gap.
    for (int quantity : {100, 20, 50}) MakePack(StatID::CurrencyCoins, quantity);
    const std::string coins =
        zorvik::LocalisationManager::GetPluralString(0, "PLURAL_ICON_CURRENCYCOINS", false, "", " ");

    // Without auto-purchase the caller hears of the failure at once.
    EXPECT_EQ(Pay(StatID::CurrencyCoins, 30), (std::vector<Answer>{{false, NotEnough(coins)}}));

    // With it the popup owns the answer: one answer, from the popup (here it has no layer to show on).
    EXPECT_EQ(Pay(StatID::CurrencyCoins, 30, true), (std::vector<Answer>{{false, "Purchase canceled."}}));

    // A shortfall above every pack opens nothing and answers even with auto-purchase set.
    EXPECT_EQ(Pay(StatID::CurrencyCoins, 150, true), (std::vector<Answer>{{false, NotEnough(coins)}}));
    EXPECT_EQ(Popup::GetInstance(), nullptr);
    EXPECT_EQ(events.sinks.size(), 0u);
}

TEST_F(VirtualCurrencyManagerTest, RefusedChangesLogAndLeaveEverythingAsItWas) {
    using M = VirtualCurrencyManager;
    // Being constexpr, this can be used in the lambdas below without a capture. They have to stay
    // free of captures, because the table stores them as plain function pointers.
    constexpr int kLargest = M::largestExactAmount;
    const struct {
        const char* name;
        void (*act)();
        const char* logged;
    } cases[] = {
        {"negative source", [] { M::SourceCurrency(StatID::CurrencyGems, -5, Source::Debug); },
         "Cannot source negative currency!"},
        {"negative sink", [] { M::SinkCurrency(StatID::CurrencyGems, -5, "x"); }, "Cannot sink negative currency!"},
        {"sink above the total", [] { M::SinkCurrency(StatID::CurrencyGems, 41, "x"); }, "total is below the value"},
        {"source past the largest amount", [] { M::SourceCurrency(StatID::CurrencyGems, kLargest - 39, Source::Debug); },
         "largest exact amount"},
        {"negative gift", [] { M::AddPendingGift(StatID::CurrencyGems, -1); }, "negative amount"},
    };
    for (const auto& c : cases) {
        SetTotal(StatID::CurrencyGems, 40);
        const std::vector<int> before = Counters(StatID::CurrencyGems);
        events.Clear();
        // Clears earlier messages, so the logged text has to come from this case and not from one
        // before it.
        engine::Log::Clear();
        c.act();
        EXPECT_TRUE(Logged(c.logged, engine::LogLevel::Error)) << c.name;
        EXPECT_EQ(Counters(StatID::CurrencyGems), before) << c.name;
        EXPECT_EQ(M::GetPendingGift(StatID::CurrencyGems), 0) << c.name;
        EXPECT_TRUE(events.sources.empty() && events.sinks.empty() && events.changes == 0) << c.name;
    }
}

// A price can be covered by the balance and still be refused. Both refusals use the invalid price
// error instead of the shortfall text, leave the counters alone and start no save.
TEST_F(VirtualCurrencyManagerTest, APriceThatCannotBeTakenAnswersFailureAndTakesNothing) {
    using M = VirtualCurrencyManager;
    SetTotal(StatID::CurrencyGems, 40);
    // Lifetime spending at the largest exact amount: no further sink fits.
    StatCounter::GetStatCounter(M::GetEarnedCurrenyId(StatID::CurrencyGems))->SetIntValue(M::largestExactAmount + 30);
    StatCounter::GetStatCounter(M::GetSpentCurrenyId(StatID::CurrencyGems))->SetIntValue(M::largestExactAmount);
    // The counters were set directly, without a source or sink, so the balance has to be brought
    // back in line with them before the payments are tried.
    M::SanityCheckCurrency(StatID::CurrencyGems);
    const struct {
        int price;
    } cases[] = {{-10}, {1}};
    for (const auto& c : cases) {
        const std::vector<int> before = Counters(StatID::CurrencyGems);
        saves = 0;
        EXPECT_EQ(Pay(StatID::CurrencyGems, c.price), (std::vector<Answer>{{false, M::invalidPriceError}})) << c.price;
        EXPECT_EQ(Counters(StatID::CurrencyGems), before);
        EXPECT_EQ(saves, 0);
    }
    EXPECT_TRUE(Logged("negative price", engine::LogLevel::Error));
}

TEST_F(VirtualCurrencyManagerTest, ASavedGiftSurvivesARestartUntilItIsPaidOut) {
    // Reading a total first writes the start values, so the save holds the 10 gems along with the
    // pending gift.
    VirtualCurrencyManager::GetTotal(StatID::CurrencyGems);
    VirtualCurrencyManager::AddPendingGift(StatID::CurrencyGems, 40);
    LoadSaveManager::Save();

    engine::Statics::ResetAll();
    engine::Paths::SetPersistentDataPath(DataDir());
    economy_scene::MakeCurrencyManagers();
    LoadSaveManager::Load(false);
    // A new recorder attached after the load, so it holds only what the two awards raise.
    CurrencyEvents after;
    after.Listen();
    EXPECT_EQ(VirtualCurrencyManager::GetPendingGift(StatID::CurrencyGems), 40);
    EXPECT_EQ(VirtualCurrencyManager::GetTotal(StatID::CurrencyGems), 10);

    VirtualCurrencyManager::AwardPendingGift(StatID::CurrencyGems);
    // The first award moves the 40 into the total, 10 + 40 = 50, and empties the pending amount.
    // The second pays nothing more but still raises a source event, with an amount of 0.
    VirtualCurrencyManager::AwardPendingGift(StatID::CurrencyGems);
    EXPECT_EQ(after.sources, (std::vector<SourceEvent>{{StatID::CurrencyGems, 40, Source::Gift},
                                                       {StatID::CurrencyGems, 0, Source::Gift}}));
    EXPECT_EQ(VirtualCurrencyManager::GetTotal(StatID::CurrencyGems), 50);
    EXPECT_EQ(VirtualCurrencyManager::GetPendingGift(StatID::CurrencyGems), 0);
}

// Loading settles two different faults. Coins have 0 + 100 - 130 = -30, so 30 is sourced, which
// lifts earned to 130 and the balance to 0. Gems only have a wrong balance of 99, which is set
// back to 10 from their counters without a source event.
TEST_F(VirtualCurrencyManagerTest, ALoadedSaveWithSpentAboveEarnedIsCorrectedByOneSanitySource) {
    using M = VirtualCurrencyManager;
    SetTotal(StatID::CurrencyCoins, 100);
    // As a merge may leave them: spent above earned + start, the balance edited.
    StatCounter::GetStatCounter(M::GetSpentCurrenyId(StatID::CurrencyCoins))->SetIntValue(130);
    StatCounter::GetStatCounter(StatID::CurrencyCoins)->SetIntValue(-30);
    StatCounter::GetStatCounter(StatID::CurrencyGems)->SetIntValue(99);
    const zorvik::PrivateSaveData merged = LoadSaveManager::GetPrivateSaveData();
    // Drops the events of the preparation, so the single expected source must come from loading
    // the data.
    events.Clear();

    LoadSaveManager::LoadPrivateData(&merged);

    EXPECT_EQ(events.sources, (std::vector<SourceEvent>{{StatID::CurrencyCoins, 30, Source::SanityCheck}}));
    EXPECT_EQ(Counters(StatID::CurrencyCoins), (std::vector<int>{0, 0, 130, 130}));
    EXPECT_EQ(M::GetTotal(StatID::CurrencyCoins), 0);
    EXPECT_EQ(StatCounter::GetStatCounter(StatID::CurrencyGems)->IntValue(), 10);
}

// A first-only pack is left out once a regular pack stands before it, as with gems, where 20
// precedes 30. An ad pack doesn't count as such: for coins the 30 follows only the ad pack of 10,
// so it is listed, and 40 comes after it.
TEST_F(VirtualCurrencyManagerTest, PackListsSkipFirstOnlyPacksOnceAnotherPackIsListed) {
    auto quantities = [](const std::vector<VirtualCurrencyPurchase*>& packs) {
        std::vector<int> list;
        for (const VirtualCurrencyPurchase* pack : packs) list.push_back(pack->quantity);
        return list;
    };
    // Gems: [ad 10, X 20, Y 30 first-only]; coins: [ad 10, Y 30 first-only, X 40].
    MakePack(StatID::CurrencyGems, 10, 0, true);
    MakePack(StatID::CurrencyGems, 20, 1);
    MakePack(StatID::CurrencyGems, 30, 2, false, true);
    MakePack(StatID::CurrencyCoins, 10, 0, true);
    MakePack(StatID::CurrencyCoins, 30, 1, false, true);
    MakePack(StatID::CurrencyCoins, 40, 2);

    using M = VirtualCurrencyManager;
    EXPECT_EQ(quantities(M::GetVirtualCurrencyInAppPurchases(StatID::CurrencyGems, 5, true)), (std::vector<int>{10, 20}));
    EXPECT_EQ(quantities(M::GetVirtualCurrencyInAppPurchases(StatID::CurrencyCoins, 5, true)),
              (std::vector<int>{10, 30, 40}));
    // The minimum of 35 rules out the 30, and the ad pack is excluded by the last argument as well
    // as by its quantity.
    EXPECT_EQ(quantities(M::GetVirtualCurrencyInAppPurchases(StatID::CurrencyCoins, 35, false)), (std::vector<int>{40}));
    EXPECT_EQ(quantities(M::GetVirtualCurrencyAdOffers(StatID::CurrencyGems, 5)), (std::vector<int>{10}));
    EXPECT_TRUE(M::GetVirtualCurrencyInAppPurchases(StatID::CurrencyEnergy, 0, true).empty());

    // A destroyed pack leaves the lists.
    engine::Object::DestroyImmediate(engine::GameObject::Find("Pack40"));
    EXPECT_EQ(quantities(M::GetVirtualCurrencyInAppPurchases(StatID::CurrencyCoins, 35, false)), (std::vector<int>{}));
}

TEST_F(VirtualCurrencyManagerTest, DisplayTextsAndMaterialsFollowTheCurrency) {
    using M = VirtualCurrencyManager;
    EXPECT_EQ(M::GetCurrencyIconValueId(StatID::CurrencyGems), "ID_ICON_VALUE_CURRENCYGEMS");
    EXPECT_EQ(M::GetCurrencyIconValue(StatID::CurrencyGems, 1500, "#,##0"),
              zorvik::LocalisationManager::GetLocalisedString("ID_ICON_CURRENCYGEMS") + "1,500");
    EXPECT_EQ(M::GetCurrencyValue(StatID::CurrencyCoins, 1), "1 Coin");
    EXPECT_EQ(M::GetCurrencyValue(StatID::CurrencyCoins, 2500), "2,500 Coins");
    EXPECT_FLOAT_EQ(M::GetRealWorldValueInCents(StatID::CurrencyEnergy), 2.0f);
    // A currency with no configured worth or start amount gives 0 instead of failing.
    EXPECT_FLOAT_EQ(M::GetRealWorldValueInCents(StatID::CurrencyLevelCase), 0.0f);
    EXPECT_EQ(M::GetStartingCurrencyValue(StatID::CurrencyLevelCase), 0);

    std::vector<engine::Ref<engine::Material>> materials;
    // The list order matters: gems, coins and energy take the first, second and third material.
    // The on-top materials are a separate set, not filled here, so asking for one gives null.
    for (const char* name : {"Gems", "Coins", "Energy"})
        materials.emplace_back(engine::World::CreateAsset<engine::Material>(name));
    M::GetInstance()->currencyMaterials = materials;
    EXPECT_EQ(M::GetCurrencyTextMaterial(StatID::CurrencyGems), materials[0].Get());
    EXPECT_EQ(M::GetCurrencyTextMaterial(StatID::CurrencyCoins), materials[1].Get());
    EXPECT_EQ(M::GetCurrencyTextMaterial(StatID::CurrencyEnergy), materials[2].Get());
    EXPECT_EQ(M::GetCurrencyTextOnTopMaterial(StatID::CurrencyEnergy), nullptr);
}

}  // namespace
