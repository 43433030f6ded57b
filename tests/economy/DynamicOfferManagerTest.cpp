/*
 * Tests when the offer engine shows an offer, which kind it picks and at what price. The engine
 * builds its offers from weapon lists when its object is activated, and the game's events (level
 * ends, store visits, the armoury screen) then ask it to show one. Whether it does depends on
 * static state such as the session count, the first wait, the time of the last offer and the
 * number shown so far, so tests set these before sending events. Most tests then read the result
 * by closing the popup on screen and taking its offer's id.
 */
#include "economy/DynamicOfferManager.h"

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "core/save/GlobalDataManager.h"
#include "core/save/RemoteSettingsHelper.h"
#include "core/save/UnlockablesManager.h"
#include "core/save/StatCounter.h"
#include "core/time/SessionManager.h"
#include "core/time/UnbiasedTime.h"
#include "economy/BillingManager.h"
#include "economy/FreeCurrencyOffer.h"
#include "economy/FreeOfferPopup.h"
#include "economy/InAppPurchase.h"
#include "economy/LimitedOfferManager.h"
#include "economy/VirtualCurrencyPurchase.h"
#include "economy/WeaponOffer.h"
#include "economy/WeaponOfferPopup.h"
#include "engine/io/Preferences.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Templates.h"
#include "engine/time/TimeSpan.h"
#include "tests/economy/OfferScene.h"

namespace {

using zorvik::DynamicOfferManager;
using zorvik::SpecialOffer;
using zorvik::SpecialOfferManager;
using zorvik::SpecialOfferType;
using zorvik::WeaponItem;
using zorvik::WeaponOffer;
using Engine = DynamicOfferManager;

class DynamicOfferManagerTest : public offer_scene::OfferTest {
protected:
    // The registry and the engine on one object, as the initialisation scene makes them.
    Engine* MakeEngine(const std::function<void(Engine&)>& configure) {
        engine::GameObject* go = engine::GameObject::Create("SpecialOffers");
        go->SetActive(false);
        // The registry is added ahead of the engine, whose limited-time offers are registered
        // there.
        go->AddComponent<SpecialOfferManager>();
        auto* offers = go->AddComponent<Engine>();
        offers->weaponOfferTemplate = engine::Templates::Get("WeaponOffer")->GetComponent<WeaponOffer>();
        // Runs while the object is inactive, because the weapon lists have to be complete before
        // activation turns them into offers.
        configure(*offers);
        go->SetActive(true);
        return offers;
    }

    // Rifles priced 250 gems, every one in each of the five lists.
    Engine* MakeEngineWithRifles(int count) {
        std::vector<WeaponItem*> rifles;
        for (int i = 0; i < count; ++i) rifles.push_back(MakeWeapon("rifle" + std::to_string(i), 250));
        // Capturing the local vector by reference is fine, as the function is called before
        // MakeEngine returns.
        return MakeEngine([&rifles](Engine& e) {
            for (WeaponItem* rifle : rifles)
                for (Engine::WeaponList* list : {&e.standard24HourOfferWeapons, &e.big48HourOneTimeOfferWeapons,
                                                 &e.massiveInstantOneTimeOfferWeapons, &e.standardInstantOfferWeapons,
                                                 &e.bigInstantOfferWeapons})
                    list->emplace_back(rifle);
        });
    }

    // Tests use 1 for the first session, which shows no unforced offers, and 2 for a later one.
    static void SetSessionCount(int count) { zorvik::StatCounter::GetStatCounter(zorvik::SessionManager::sessionCountKey)->SetIntValue(count); }

    // Closes whatever offer popup shows and tells which offer it was; empty when none shows.
    std::string TakeShownOffer() {
        std::string id;
        if (auto* weapon = ShownPopup<zorvik::WeaponOfferPopup>()) {
            // The id is read before the popup is dismissed, while its current offer is certainly
            // still set.
            id = weapon->currentOffer->OfferId();
            weapon->Dismiss();
        } else if (auto* gift = ShownPopup<zorvik::FreeOfferPopup>()) {
            id = gift->currentOffer->OfferId();
            gift->Dismiss();
        }
        // Gives the popup time to close, so that the next call does not find the same one. It also
        // moves time on by half a second.
        RunSeconds(0.5);
        return id;
    }

    static bool IsLimitedTime(const std::string& id) {
        const SpecialOffer* offer = SpecialOfferManager::GetOfferById(id);
        // An id that is not registered gives false as well, so a false result alone does not prove
        // that an instant offer was shown.
        return offer && offer->offerType == SpecialOfferType::LimitedTime;
    }
};

// Each kind prices the weapon after its discount, truncated; the big instant offers have an id of
// their own, so a weapon in both instant lists makes two products that can be told apart.
TEST_F(DynamicOfferManagerTest, FiveKindsOfOfferAreMadeFromTheWeaponListsAtTheirDiscounts) {
    // At 250 gems, a quarter off gives 187.5 and three quarters off gives 62.5, which are
    // truncated to 187 and 62. Half off gives exactly 125.
    WeaponItem* rifle = MakeWeapon("rifle", 250);
    WeaponItem* relic = MakeWeapon("relic", 400);
    // Listed beside the rifle but not for sale, so its list should still end up with one offer.
    relic->canBePurchased = false;
    Engine* offers = MakeEngine([&](Engine& e) {
        e.standard24HourOfferWeapons = {rifle, relic};
        e.big48HourOneTimeOfferWeapons = {rifle};
        e.massiveInstantOneTimeOfferWeapons = {rifle};
        e.standardInstantOfferWeapons = {rifle};
        e.bigInstantOfferWeapons = {rifle};
    });
    struct Case {
        Engine::OfferList* list;
        const char* id;
        int price;
        SpecialOfferType type;
        int hours;
        bool repeats;
        bool registered;
    };
    const Case cases[] = {
        {&offers->standard24HourOffers, "offer_standard_24hour_rifle", 187, SpecialOfferType::LimitedTime, 24, true, true},
        {&offers->big48HourOneTimeOffers, "offer_big_48hour_onetime_rifle", 125, SpecialOfferType::LimitedTime, 48, false, true},
        {&offers->massiveInstantOneTimeOffers, "offer_massive_onetime_rifle", 62, SpecialOfferType::Instant, 0, false, false},
        {&offers->standardInstantOffers, "offer_standard_rifle", 187, SpecialOfferType::Instant, 0, true, false},
        {&offers->bigInstantOffers, "offer_big_instant_rifle", 125, SpecialOfferType::Instant, 0, true, false},
    };
    std::set<zorvik::InAppPurchase*> products;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        // Fatal, because the first element of the list is read next.
        ASSERT_EQ(c.list->size(), 1u) << "a weapon that cannot be bought gets no offer";
        const auto* offer = dynamic_cast<const WeaponOffer*>(c.list->front().Get());
        ASSERT_NE(offer, nullptr);
        EXPECT_EQ(offer->OfferId(), c.id);
        EXPECT_EQ(offer->GetGameObject()->GetTransform()->GetParent(), offers->GetTransform());
        EXPECT_EQ(offer->weaponItem.Get(), rifle);
        EXPECT_EQ(offer->offerType, c.type);
        EXPECT_EQ(offer->offerDurationHours, c.hours);
        EXPECT_EQ(offer->canRepeat, c.repeats);
        EXPECT_TRUE(offer->allowLockedItem);
        zorvik::InAppPurchase* product = offer->inAppPurchase.Get();
        EXPECT_EQ(product->id, c.id);
        EXPECT_EQ(product->currencyType, zorvik::CurrencyType::VirtualCurrency);
        EXPECT_EQ(product->virtualCurrencyId, zorvik::StatID::CurrencyGems);
        EXPECT_EQ(product->virtualCurrencyPrice, c.price);
        EXPECT_EQ(zorvik::BillingManager::GetInAppPurchase(c.id), product);
        // Limited-time offers are in the registry from the start, while instant ones are not. The
        // products of both kinds can be found through BillingManager.
        EXPECT_EQ(SpecialOfferManager::GetOfferById(c.id) != nullptr, c.registered);
        products.insert(product);
    }
    // Five different pointers show that no two offers share a product.
    EXPECT_EQ(products.size(), 5u);
}

TEST_F(DynamicOfferManagerTest, TheFirstSessionHasNoOfferButAtAForcedLevelEnd) {
    MakeEngineWithRifles(2);
    SetSessionCount(1);
    // Longer than the longest first wait of nine minutes, so only the session count can hold the
    // offers back.
    AdvanceClock(engine::TimeSpan::FromMinutes(20.0));
    // Five level ends, because the fifth is the one that would try an offer in a later session.
    for (int level = 1; level <= 5; ++level) Engine::OnLevelEnd(false);
    Engine::StoreEnter();
    Engine::StoreExit();
    Engine::ArmouryScreen();
    EXPECT_EQ(TakeShownOffer(), "");
    // The argument forces an offer, which gets past the rule for the first session.
    Engine::OnLevelEnd(true);
    EXPECT_NE(TakeShownOffer(), "");
}

// A session waits 2 to 9 minutes before its first offer, unless the store was opened or closed.
TEST_F(DynamicOfferManagerTest, ANewSessionWaitsItsFirstMinutesUnlessTheStoreWasOpened) {
    Engine* offers = MakeEngineWithRifles(2);
    SetSessionCount(2);
    std::set<int> waits;
    // If the eight values are equally likely, the chance that 200 draws miss one of them is about
    // 2 in 100 billion, so the exact comparison is dependable.
    for (int i = 0; i < 200; ++i) {
        offers->NewSession();
        waits.insert(Engine::timeBeforeFirstOffer);
    }
    EXPECT_EQ(waits, (std::set<int>{2, 3, 4, 5, 6, 7, 8, 9}));
    // Fixed at the longest wait, so that eight minutes is certainly too short.
    Engine::timeBeforeFirstOffer = 9;
    AdvanceClock(engine::TimeSpan::FromMinutes(8.0));
    Engine::ArmouryScreen();
    EXPECT_EQ(TakeShownOffer(), "");
    Engine::StoreExit();
    EXPECT_NE(TakeShownOffer(), "");
    // Leaving the store drops the wait altogether, so other events in the session are no longer
    // held back by it either.
    EXPECT_EQ(Engine::timeBeforeFirstOffer, 0);
}

// Never two random offers within 15 minutes, and no more than three in a session.
TEST_F(DynamicOfferManagerTest, RandomOffersAreSpacedAndASessionHasThreeAtMost) {
    Engine* offers = MakeEngineWithRifles(4);
    SetSessionCount(2);
    // Removes the first wait, leaving only the spacing and the session limit to be tested.
    Engine::timeBeforeFirstOffer = 0;
    Engine::ArmouryScreen();
    EXPECT_NE(TakeShownOffer(), "");
    AdvanceClock(engine::TimeSpan::FromMinutes(14.0));
    Engine::ArmouryScreen();
    EXPECT_EQ(TakeShownOffer(), "") << "14 minutes after the last";
    // Brings the time since the last offer to at least 15.5 minutes, just over the limit of 15.
    // The refused try in between did not restart the spacing.
    AdvanceClock(engine::TimeSpan::FromMinutes(1.5));
    Engine::ArmouryScreen();
    EXPECT_NE(TakeShownOffer(), "");
    AdvanceClock(engine::TimeSpan::FromMinutes(16.0));
    Engine::ArmouryScreen();
    EXPECT_NE(TakeShownOffer(), "");
    // The spacing is satisfied again, so this refusal can only come from the limit of three.
    AdvanceClock(engine::TimeSpan::FromMinutes(16.0));
    Engine::ArmouryScreen();
    EXPECT_EQ(TakeShownOffer(), "") << "a fourth offer in one session";
    EXPECT_EQ(Engine::offersThisSession, 3);

    offers->NewSession();
    // A new session draws a new first wait, which has to be removed again.
    Engine::timeBeforeFirstOffer = 0;
    Engine::ArmouryScreen();
    EXPECT_NE(TakeShownOffer(), "") << "a new session starts counting again";
}

// The fifth, tenth and fifteenth level ends try an offer; a level end that shows an expired offer
// instead is not counted.
TEST_F(DynamicOfferManagerTest, EveryFifthLevelEndTriesAnOfferAndAnExpiredOfferDoesNotCount) {
    MakeEngineWithRifles(4);
    SetSessionCount(2);
    Engine::timeBeforeFirstOffer = 0;
    std::vector<int> offered;
    std::string first;
    for (int level = 1; level <= 15; ++level) {
        // Sixteen minutes between level ends keeps the spacing out of play, so the level count
        // alone decides. The three expected offers also just fit the session limit.
        AdvanceClock(engine::TimeSpan::FromMinutes(16.0));
        Engine::OnLevelEnd(false);
        const std::string shown = TakeShownOffer();
        if (!shown.empty()) offered.push_back(level);
        if (level == 5) first = shown;
    }
    EXPECT_EQ(offered, (std::vector<int>{5, 10, 15}));
    ASSERT_TRUE(IsLimitedTime(first));

    // Past the longest duration of 48 hours, so the first offer has run out whichever limited-time
    // kind it was.
    AdvanceClock(engine::TimeSpan::FromHours(49.0));
    ASSERT_TRUE(SpecialOfferManager::HasExpiringOffers());
    Engine::OnLevelEnd(false);
    EXPECT_NE(TakeShownOffer(), "") << "an expired offer, shown one last time";
    // The offer at level 15 reset the counter, and this level end is not counted, so it stays at 0
    // instead of going to 1.
    EXPECT_EQ(Engine::levelsCompletedSinceLastOffer, 0);
}

// Fewer than two live offers: a limited-time offer; two live: an instant one.
TEST_F(DynamicOfferManagerTest, TheLiveLimitChoosesBetweenLimitedTimeAndInstantOffers) {
    MakeEngineWithRifles(3);
    for (int pick = 0; pick < 2; ++pick) {
        // Forced level ends skip the waiting rules, and each offer taken here stays live after its
        // popup closes.
        Engine::OnLevelEnd(true);
        EXPECT_TRUE(IsLimitedTime(TakeShownOffer())) << pick << " live";
    }
    ASSERT_EQ(SpecialOfferManager::currentOffers.size(), 2u);
    Engine::OnLevelEnd(true);
    const std::string instant = TakeShownOffer();
    // Checked first, because an empty id would also pass the next check.
    EXPECT_FALSE(instant.empty());
    EXPECT_FALSE(IsLimitedTime(instant));
}

// Lists that have nothing left to offer are no candidates, and without a candidate there is no offer:
// no fallback list makes a third offer live.
TEST_F(DynamicOfferManagerTest, WithTheListsThatMayBePickedUsedUpThereIsNoOffer) {
    WeaponItem* a = MakeWeapon("a", 250);
    WeaponItem* b = MakeWeapon("b", 250);
    WeaponItem* c = MakeWeapon("c", 250);
    Engine* offers = MakeEngine([&](Engine& e) {
        e.standard24HourOfferWeapons = {a, c};
        e.big48HourOneTimeOfferWeapons = {b};
        e.massiveInstantOneTimeOfferWeapons = {a};
        e.standardInstantOfferWeapons = {b};
        e.bigInstantOfferWeapons = {a, b};
    });
    // Makes a and b live. That rules out all three instant lists, which hold only those two
    // weapons. Weapon c is still free, but only in a limited-time list, and two live offers close
    // those.
    SpecialOfferManager::ShowOffer(offers->standard24HourOffers.front(), "LevelEnd");
    TakeShownOffer();
    SpecialOfferManager::ShowOffer(offers->big48HourOneTimeOffers.front(), "LevelEnd");
    TakeShownOffer();
    ASSERT_EQ(SpecialOfferManager::currentOffers.size(), 2u);
    Engine::OnLevelEnd(true);
    EXPECT_EQ(TakeShownOffer(), "") << "every instant offer is for a weapon on a live offer";
    EXPECT_EQ(SpecialOfferManager::currentOffers.size(), 2u) << "no third live offer";

    // Owning c leaves the standard list with only a, which is still live. Ending the offer for b
    // brings the live count down to one, so limited-time lists are allowed again, but that offer
    // was for one time only.
    c->Own();
    SpecialOfferManager::EndOffer(offers->big48HourOneTimeOffers.front());
    b->Own();
    Engine::OnLevelEnd(true);
    EXPECT_EQ(TakeShownOffer(), "") << "one live offer and both limited-time lists used up";
}

// The weights come from the remote settings, read when they are updated.
TEST_F(DynamicOfferManagerTest, ARemoteWeightOfZeroKeepsAListFromBeingPicked) {
    Engine* offers = MakeEngineWithRifles(2);
    remote->values["specialOffer_standardTimeOfferMix"] = 0.0f;
    remote->values["specialOffer_maxOffersPerSession"] = 7;
    zorvik::RemoteSettingsHelper::OnRemoteSettingsUpdated();
    EXPECT_EQ(Engine::maxOffersPerSession, 7);
    for (int pick = 0; pick < 10; ++pick) {
        Engine::OnLevelEnd(true);
        const std::string id = TakeShownOffer();
        // Searching backwards from position 0 can only match at the very start, so this tests for
        // the prefix.
        EXPECT_EQ(id.rfind(Engine::big48HourOneTimePrefix, 0), 0u) << id;
        // Ended each time so that the live count stays below two and every pick is a limited-time
        // one.
        SpecialOfferManager::EndOffer(SpecialOfferManager::GetOfferById(id));
        // Clears the mark that a one-time offer was shown. Without this, two rifles could not
        // supply ten picks.
        zorvik::UnlockablesManager::Lock(SpecialOfferManager::GetOfferById(id)->ShownId(), false);
    }
    // Clearing the values and updating again shows that a missing key does not bring back the
    // default.
    remote->values.clear();
    zorvik::RemoteSettingsHelper::OnRemoteSettingsUpdated();
    EXPECT_EQ(Engine::maxOffersPerSession, 7) << "an absent key keeps the value read last";
    EXPECT_EQ(offers->big48HourOneTimeOffers.size(), 2u);
}

// A free gift at most every 40 hours on the server-corrected clock. It stamps the next random offer
// on the device's clock, the one the spacing reads, so that offer may come two minutes later even
// when the two clocks are hours apart.
TEST_F(DynamicOfferManagerTest, AFreeGiftComesEveryFortyHoursAndARandomOfferMayFollowTwoMinutesLater) {
    constexpr int64_t kServerAhead = 3 * engine::TimeSpan::TicksPerHour;
    engine::Preferences::SetString(zorvik::UnbiasedTime::ticksOffsetKey, std::to_string(kServerAhead));
    // Called for its effect: it makes the clock take up the stored offset, which the next line
    // confirms.
    zorvik::UnbiasedTime::UtcNow();
    ASSERT_EQ(zorvik::UnbiasedTime::TicksOffset(), kServerAhead);
    WeaponItem* rifle = MakeWeapon("rifle", 250);
    Engine* offers = MakeEngine([rifle](Engine& e) {
        // The only weapon offer in this test, so the random offer that follows the gift is known
        // in advance.
        e.standard24HourOfferWeapons = {rifle};
        engine::GameObject* go = engine::GameObject::Create("free_offer_coins");
        // The gift is attached while the engine's object is still inactive, so its components wake
        // together with the engine.
        go->GetTransform()->SetParent(e.GetTransform(), false);
        auto* product = go->AddComponent<zorvik::InAppPurchase>();
        product->id = "free_offer_coins";
        product->currencyType = zorvik::CurrencyType::Custom;
        auto* gift = go->AddComponent<zorvik::FreeCurrencyOffer>();
        gift->offerType = SpecialOfferType::Instant;
        gift->canRepeat = true;
        gift->inAppPurchase = product;
        auto* pack = go->AddComponent<zorvik::VirtualCurrencyPurchase>();
        pack->quantity = 500;
        pack->includeInOfferPopup = false;
        e.freeInstantOffers = {gift};
    });
    SetSessionCount(2);
    Engine::timeBeforeFirstOffer = 0;
    Engine::ArmouryScreen();
    // Read before the popup is closed, since closing it runs half a second of frames and the stamp
    // is compared exactly.
    const engine::DateTime giftTime = zorvik::UnbiasedTime::UtcNow();
    EXPECT_EQ(TakeShownOffer(), "free_offer_coins");
    EXPECT_EQ(Engine::offersThisSession, 0) << "a gift is not one of the session's offers";
    // The stamp is looked up in the saved data, so a save is made first.
    zorvik::LoadSaveManager::Save();
    EXPECT_EQ(zorvik::GlobalDataManager::GetDateTime(Engine::LAST_DAILY_OFFER_TIME), giftTime);

    AdvanceClock(engine::TimeSpan::FromMinutes(1.5));
    Engine::ArmouryScreen();
    EXPECT_EQ(TakeShownOffer(), "");
    // About two and a half minutes after the gift, past the required two. A stamp taken from the
    // server clock, three hours ahead, would hold this offer back for hours.
    AdvanceClock(engine::TimeSpan::FromMinutes(1.0));
    Engine::ArmouryScreen();
    EXPECT_EQ(TakeShownOffer(), "offer_standard_24hour_rifle");

    AdvanceClock(engine::TimeSpan::FromHours(39.0));
    // Called directly, so the gift's own 40-hour rule is tested without the other conditions. So
    // far about 39 hours and three minutes have passed.
    EXPECT_FALSE(offers->TryShowDailyFreeOffer("StoreEnter"));
    AdvanceClock(engine::TimeSpan::FromHours(1.0));
    EXPECT_TRUE(offers->TryShowDailyFreeOffer("StoreEnter"));
    EXPECT_EQ(TakeShownOffer(), "free_offer_coins");

    // A stamp from the future (a clock set back) is taken as now.
    zorvik::GlobalDataManager::SetDateTime(Engine::LAST_DAILY_OFFER_TIME, zorvik::UnbiasedTime::UtcNow().AddDays(3.0));
    offers->OnLoad();
    EXPECT_EQ(Engine::lastFreeOfferTime, zorvik::UnbiasedTime::UtcNow());
}

}  // namespace
