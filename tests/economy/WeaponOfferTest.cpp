/*
 * Checks weapon offers from valuation to purchase against a small built economy. A test makes a
 * weapon and an offer for it, presents the offer through SpecialOfferManager and then reads or
 * drives the popup that appears. The popup and the store tile each work on a display copy of the
 * offer, while the live state, the wallet, the loadout and the statistics are reached through
 * shared managers. Gem totals and offer durations are therefore set before the offer is presented,
 * and frames are run wherever the engine has to finish destroying something.
 */
#include "economy/WeaponOffer.h"

#include <string>
#include <vector>

#include "core/save/GlobalDataManager.h"
#include "core/save/StatCounter.h"
#include "economy/BillingManager.h"
#include "economy/InAppPurchase.h"
#include "economy/LimitedOfferManager.h"
#include "economy/VirtualCurrencyManager.h"
#include "economy/WeaponOfferPopup.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/text/RichText.h"
#include "engine/time/TimeSpan.h"
#include "items/DailyBlueprintItemsManager.h"
#include "items/InventoryItem.h"
#include "items/LoadoutManager.h"
#include "items/WeaponOfferStoreItem.h"
#include "levels/LevelDefinition.h"
#include "tests/economy/EconomyScene.h"
#include "tests/economy/OfferScene.h"
#include "ui/widgets/ScrollingMenuElement.h"

namespace {

using economy_scene::SetTotal;
using zorvik::SpecialOfferManager;
using zorvik::SpecialOfferType;
using zorvik::StatID;
using zorvik::WeaponItem;
using zorvik::WeaponOffer;
using zorvik::WeaponOfferPopup;

class WeaponOfferTest : public offer_scene::OfferTest {
protected:
    void SetUp() override {
        OfferTest::SetUp();
        MakeRegistry();
    }

    // Presents the offer as the engine does and gives back its popup.
    static WeaponOfferPopup* Present(WeaponOffer* offer) {
        // Returns null when the manager refuses the offer, as it does for an owned weapon, so
        // tests that go on to use the popup assert on it first.
        SpecialOfferManager::ShowOffer(offer, "LevelEnd");
        return ShownPopup<WeaponOfferPopup>();
    }

    // An unset label reads as an empty string, so a missing widget shows up as a failed comparison
    // and not as a null dereference.
    static std::string Text(const engine::Ref<engine::RichText>& text) { return text ? text->GetText() : std::string(); }
    // Builds the expected label with the currency helper, so the tests compare whole strings, icon
    // included, without spelling out the icon markup.
    static std::string GemPrice(int price) {
        return zorvik::VirtualCurrencyManager::GetCurrencyIconValue(StatID::CurrencyGems, price, "#,##0");
    }
};

// How much a weapon is worth against its offer price, in cents: coins 0.02, gems 1, energy 2.
TEST_F(WeaponOfferTest, ValueAndDiscountCompareTheWeaponAndTheOfferInCents) {
    struct Case {
        const char* name;
        int weaponPrice;
        StatID weaponCurrency;
        int offerPrice;
        StatID offerCurrency;
        float value;
        float discount;
        bool isDiscount;
        const char* percentText;
        const char* valueText;
    };
    // Value is the weapon's worth divided by the offer price, and discount is one minus the
    // inverse. For 1000 coins at 750 that is 20 / 15 = 1.3333 and 1 - 15 / 20 = 0.25. Ten energy
    // are worth 20 cents against 40, hence 0.5 and -1. A zero on either side, or a stat that is no
    // currency, gives 0 for both instead of a division by zero.
    const Case cases[] = {
        {"coins 1000 at 750", 1000, StatID::CurrencyCoins, 750, StatID::CurrencyCoins, 1.3333f, 0.25f, true, "25%\nOFF", "1.3"},
        {"gems 320 at 100", 320, StatID::CurrencyGems, 100, StatID::CurrencyGems, 3.2f, 0.6875f, true, "69%\nOFF", "3"},
        {"energy 10 at 40 gems", 10, StatID::CurrencyEnergy, 40, StatID::CurrencyGems, 0.5f, -1.0f, false, "-100%\nOFF", "0.5"},
        {"the regular price", 250, StatID::CurrencyGems, 250, StatID::CurrencyGems, 1.0f, 0.0f, false, "0%\nOFF", "1.0"},
        {"a free offer", 250, StatID::CurrencyGems, 0, StatID::CurrencyGems, 0.0f, 0.0f, false, "0%\nOFF", "0.0"},
        {"a weapon without a price", 0, StatID::CurrencyGems, 100, StatID::CurrencyGems, 0.0f, 0.0f, false, "0%\nOFF", "0.0"},
        {"a price in no currency", 250, StatID::ModeRunScore, 100, StatID::CurrencyGems, 0.0f, 0.0f, false, "0%\nOFF", "0.0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // All cases share one scene, so the case name is worked into the weapon and offer names to
        // keep them distinct.
        WeaponItem* weapon = MakeWeapon(std::string("w_") + c.name, c.weaponPrice, c.weaponCurrency);
        const WeaponOffer* offer = MakeOffer(std::string("o_") + c.name, weapon, c.offerPrice, SpecialOfferType::Instant,
                                             c.offerCurrency);
        // The table holds rounded figures, such as 1.3333 for 4 / 3, so the comparison needs a
        // tolerance.
        EXPECT_NEAR(offer->OfferValue(), c.value, 1e-3f);
        EXPECT_NEAR(offer->OfferDiscount(), c.discount, 1e-3f);
        // Only a positive discount counts: both 0 and -1 are expected to be false, although the
        // percent text is still produced for them.
        EXPECT_EQ(offer->IsDiscountOffer(), c.isDiscount);
        EXPECT_EQ(offer->GetDiscountPercentText(), c.percentText);
        // Rounding differs by size: 1.3333 is written as 1.3 and 1.0 keeps its decimal, but 3.2
        // becomes a plain 3. The percent text rounds to whole numbers, so 0.6875 reads 69%.
        EXPECT_EQ(offer->GetValueText(), std::string("<size=+3.5>X") + c.valueText + "</size>\nVALUE");
    }
}

TEST_F(WeaponOfferTest, AnOwnedCompletedOrLockedWeaponMakesItsOffersInvalid) {
    WeaponItem* weapon = MakeWeapon("rifle", 250);
    WeaponOffer* offer = MakeOffer("offer_rifle", weapon, 125);
    // Baseline: with no mission and no parts the offer is valid, so each refusal below comes from
    // the one thing changed just before it.
    EXPECT_TRUE(offer->IsOfferValid());

    auto* mission = engine::World::CreateAsset<zorvik::LevelDefinition>("Mission");
    weapon->missionRequired = mission;
    // The mission alone does not decide validity; it blocks the offer only while locked items are
    // disallowed, which the flip to true below confirms.
    offer->allowLockedItem = false;
    EXPECT_FALSE(offer->IsOfferValid()) << "the blueprint's mission is still locked";
    offer->allowLockedItem = true;
    EXPECT_TRUE(offer->IsOfferValid());

    // This many parts completes the first level's blueprint. The weapon still reports itself as a
    // blueprint because it has not been assembled, yet it can no longer be offered.
    weapon->AddParts(zorvik::InventoryItem::upgradeParts[0]);
    EXPECT_TRUE(weapon->IsBlueprint());
    EXPECT_FALSE(offer->IsOfferValid()) << "a completed blueprint waits to be assembled";
    weapon->Own();
    EXPECT_FALSE(offer->IsOfferValid());
    // Goes through the manager as well, to show that an invalid offer neither opens a popup nor
    // becomes active.
    EXPECT_EQ(Present(offer), nullptr) << "never presented";
    EXPECT_FALSE(SpecialOfferManager::IsOfferActive(offer));
}

TEST_F(WeaponOfferTest, ALiveOfferOrTodaysDailyBlueprintCountsAsASimilarOffer) {
    WeaponItem* weapon = MakeWeapon("rifle", 250);
    WeaponOffer* day = MakeOffer("offer_day_rifle", weapon, 187);
    WeaponOffer* week = MakeOffer("offer_week_rifle", weapon, 125);
    // Adding an offer to the manager does not make it live. It has to be presented first, which is
    // why the other offer sees nothing similar yet.
    SpecialOfferManager::AddSpecialOffer(day);
    EXPECT_FALSE(week->IsSimilarOfferActive());
    // Dismissing leaves the day offer running because it still has time left, so what follows
    // tests a live offer without an open popup.
    Present(day)->Dismiss();
    EXPECT_TRUE(SpecialOfferManager::IsOfferActive(day));
    EXPECT_TRUE(week->IsSimilarOfferActive());
    EXPECT_EQ(WeaponOffer::GetActiveOfferForWeapon(weapon), day);
    EXPECT_TRUE(SpecialOfferManager::IsItemOnOffer(weapon)) << "the daily store leaves it out";
    EXPECT_FALSE(weapon->CanBeDailyBlueprint());
    // With the day offer ended, the blueprint list filled below is the only remaining reason for a
    // similar offer, so the two causes are tested apart.
    SpecialOfferManager::EndOffer(day);
    EXPECT_FALSE(week->IsSimilarOfferActive());

    zorvik::DailyBlueprintItemsManager::blueprintItems.emplace_back(weapon);
    EXPECT_TRUE(week->IsSimilarOfferActive());
}

TEST_F(WeaponOfferTest, ThePopupShowsTheSavingOnlyForADiscount) {
    struct Case {
        const char* name;
        int price;
        bool strike;
        bool regularPrice;  // else the call to action
        bool badge;
        const char* title;
    };
    // The price also picks the title: 125 of 250 saves 50% and gets the starter title, while 187
    // of 250 saves 25.2% and gets the general one. At 250 there is no saving, so strike-through
    // and badge both disappear.
    const Case cases[] = {
        {"half price", 125, true, true, true, "Starter Pack"},
        {"a quarter off", 187, true, true, true, "Special Offer!"},
        {"the regular price", 250, false, false, false, "Special Offer!"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WeaponItem* weapon = MakeWeapon(std::string("w_") + c.name, 250);
        // The instant type is what leads to the "Instant offer!" line checked below; a timed offer
        // shows a different one.
        WeaponOfferPopup* popup = Present(MakeOffer(std::string("o_") + c.name, weapon, c.price, SpecialOfferType::Instant));
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(popup->strike->ActiveSelf(), c.strike);
        // One label serves two purposes: it carries the struck-out regular price when there is a
        // saving and the call to action otherwise.
        EXPECT_EQ(Text(popup->oldPrice), c.regularPrice ? GemPrice(250) : popup->callToAction);
        EXPECT_EQ(popup->offerValueObject->ActiveSelf(), c.badge);
        EXPECT_EQ(Text(popup->offerTitle), c.title);
        EXPECT_EQ(Text(popup->offerSubText), "Instant offer!");
        // Without this check the regular-price case could pass with both the label and the call to
        // action empty.
        EXPECT_FALSE(popup->callToAction.empty());
        popup->Dismiss();
        // Gives the dismissed popup time to go before the next case presents its own and looks it
        // up.
        RunSeconds(0.5);
    }
}

// The wallet takes the price, the weapon is owned at level 1 and equipped, the offer ends and its
// success is reported, then the game saves once. Nothing more happens on a second tap.
TEST_F(WeaponOfferTest, BuyingAQuarterOffOfferOwnsAndEquipsTheWeaponAndChargesOnce) {
    WeaponItem* weapon = MakeWeapon("rifle", 250);
    WeaponOffer* offer = MakeOffer("offer_standard_24hour_rifle", weapon, 187);
    SetTotal(StatID::CurrencyGems, 500);
    WeaponOfferPopup* popup = Present(offer);
    ASSERT_NE(popup, nullptr);
    ASSERT_TRUE(SpecialOfferManager::IsOfferActive(offer));
    // Taken while the popup is open; the end of the test uses it to follow the copy's lifetime.
    WeaponOffer* copy = popup->currentOffer.Get();
    ASSERT_NE(copy, offer) << "the popup works on a display copy";
    EXPECT_EQ(copy->GetGameObject()->GetName(), offer->OfferId());
    EXPECT_EQ(copy->inAppPurchase->GetDescription(), "ID_rifle") << "the confirmation names the weapon";
    EXPECT_EQ(Text(popup->price), GemPrice(187));

    // Collects the side effects of the purchase in the order they happen, so one comparison checks
    // both their sequence and their number.
    std::vector<std::string> order;
    zorvik::VirtualCurrencyManager::onVirtualCurrencySink.Add(nullptr, [&order](StatID, int, const std::string&) {
        order.push_back("paid");
    });
    weapon->onChanged.Add(nullptr, [&order, weapon] {
        // The change event can fire several times in one purchase. Changes before ownership are
        // ignored and directly repeated ones fold into a single entry, but an ownership change
        // after another event would still be added and fail the comparison.
        if (weapon->IsOwned() && (order.empty() || order.back() != "owned")) order.push_back("owned");
    });
    zorvik::LoadSaveManager::onPreSave.Add(nullptr, [&order] { order.push_back("saved"); });
    popup->TryPurchase();
    // The second tap hits a popup that the first one has already dismissed, within the same frame
    // and so before the object is gone.
    popup->TryPurchase();

    EXPECT_EQ(weapon->ItemLevel(), 1);
    EXPECT_EQ(zorvik::LoadoutManager::EquippedWeapon(), weapon);
    EXPECT_EQ(zorvik::GlobalDataManager::GetString("LoadoutWeapon"), "rifle");
    // One charge leaves 313 gems; if the second tap had charged too, 126 would remain.
    EXPECT_EQ(Gems(), 500 - 187);
    // A second "paid" or "saved" entry would fail here as well, so this also covers the repeated
    // tap.
    EXPECT_EQ(order, (std::vector<std::string>{"paid", "owned", "saved"}));
    EXPECT_FALSE(SpecialOfferManager::IsOfferActive(offer));
    EXPECT_EQ(analytics->Count("Special Offer Success"), 1);
    EXPECT_TRUE(popup->Dismissed());
    EXPECT_EQ(zorvik::StatCounter::GetStatCounter(offer->OfferId())->IntValue(), 1) << "one fulfilment";

    // The copy outlives the purchase call that closed its popup, and then leaves no registry entry.
    const engine::Ref<WeaponOffer> copyRef = copy;
    // The reference turns false once its object is destroyed. It still holds here because no frame
    // has run since the purchase.
    EXPECT_TRUE(copyRef);
    RunFrame();
    EXPECT_FALSE(copyRef);
    // The copy was named after the same offer id, so its removal must take away only its own
    // purchase and leave the id resolving to the original's.
    EXPECT_EQ(zorvik::BillingManager::GetInAppPurchases(), std::vector<zorvik::InAppPurchase*>{offer->inAppPurchase.Get()});
    EXPECT_EQ(zorvik::BillingManager::GetInAppPurchase(offer->OfferId()), offer->inAppPurchase.Get());
}

TEST_F(WeaponOfferTest, AnOfferForAWeaponOwnedMeanwhileChargesNothing) {
    WeaponItem* weapon = MakeWeapon("rifle", 250);
    WeaponOffer* offer = MakeOffer("offer_rifle", weapon, 187);
    SetTotal(StatID::CurrencyGems, 500);
    WeaponOfferPopup* popup = Present(offer);
    ASSERT_NE(popup, nullptr);
    // Ownership changes after the popup opened, so the check made on presenting no longer helps;
    // the purchase has to test the offer again before it touches the wallet.
    weapon->Own();
    popup->TryPurchase();
    EXPECT_EQ(Gems(), 500);
    EXPECT_EQ(weapon->ItemLevel(), 1);
    // The popup closes even though nothing was bought, unlike the case of too few gems, where it
    // stays.
    EXPECT_TRUE(popup->Dismissed());
    EXPECT_EQ(analytics->Count("Special Offer Success"), 0);
}

TEST_F(WeaponOfferTest, WithoutEnoughGemsNothingIsBoughtAndThePopupStaysOpen) {
    WeaponItem* weapon = MakeWeapon("rifle", 250);
    WeaponOffer* offer = MakeOffer("offer_rifle", weapon, 187);
    // 100 gems fall short of the price of 187, and the total must come out untouched rather than
    // partly spent.
    SetTotal(StatID::CurrencyGems, 100);
    WeaponOfferPopup* popup = Present(offer);
    ASSERT_NE(popup, nullptr);
    popup->TryPurchase();
    EXPECT_EQ(Gems(), 100);
    EXPECT_FALSE(weapon->IsOwned());
    EXPECT_FALSE(popup->Dismissed());
    EXPECT_TRUE(SpecialOfferManager::IsOfferActive(offer));
}

// The countdown is written again only when the time left moved by more than a second; once the time
// runs out the popup says so, and the offer can still be bought until it closes.
TEST_F(WeaponOfferTest, TheCountdownFollowsTheTimeLeftAndTurnsIntoTheExpiryLine) {
    WeaponItem* weapon = MakeWeapon("rifle", 250);
    WeaponOffer* offer = MakeOffer("offer_rifle", weapon, 187);
    // Set before presenting, since that is when the countdown begins.
    offer->offerDurationHours = 1;
    offer->canRepeat = false;
    SetTotal(StatID::CurrencyGems, 500);
    WeaponOfferPopup* popup = Present(offer);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(Text(popup->offerSubText), "Limited time offer!");
    // A copy of the value last written to the label; the popup overwrites its own field as time
    // goes on.
    const engine::TimeSpan written = popup->lastTimeLeft;
    // The tolerance is a tenth of a minute, six seconds, which leaves room for the frames run
    // while presenting.
    EXPECT_NEAR(written.TotalMinutes(), 60.0, 0.1);

    AdvanceClock(engine::TimeSpan::FromSeconds(0.9));
    EXPECT_EQ(popup->lastTimeLeft.Ticks(), written.Ticks()) << "moved by less than a second";
    // Together with the 0.9 s before, this makes 1.2 s since the last write. The popup has to
    // measure from that write: compared with the previous frame, neither step would exceed a
    // second and the label would never move.
    AdvanceClock(engine::TimeSpan::FromSeconds(0.3));
    EXPECT_LT(popup->lastTimeLeft.Ticks(), written.Ticks());

    // Jumps past the whole hour while the popup is open, so the switch to the expiry text happens
    // in place.
    AdvanceClock(engine::TimeSpan::FromMinutes(61.0));
    EXPECT_EQ(Text(popup->offerSubText), "Last chance!");
    EXPECT_EQ(Text(popup->timerText), popup->callToAction);
    // Expiry does not block the purchase here: the popup is still open, so the full price is
    // charged and the weapon delivered.
    popup->TryPurchase();
    EXPECT_EQ(weapon->ItemLevel(), 1);
    EXPECT_EQ(Gems(), 500 - 187);
}

// Closing the popup of a live offer with time left keeps it live; after expiry closing ends it.
TEST_F(WeaponOfferTest, ClosingThePopupEndsTheOfferOnlyOnceItExpired) {
    WeaponItem* weapon = MakeWeapon("rifle", 250);
    WeaponOffer* offer = MakeOffer("offer_rifle", weapon, 187);
    offer->offerDurationHours = 1;
    Present(offer)->Dismiss();
    EXPECT_TRUE(SpecialOfferManager::IsOfferActive(offer));
    // Two hours pass an offer of one hour with no popup open. It can still be presented once more,
    // and closing that popup is what ends it.
    AdvanceClock(engine::TimeSpan::FromHours(2.0));
    WeaponOfferPopup* again = Present(offer);
    ASSERT_NE(again, nullptr);
    again->Dismiss();
    EXPECT_FALSE(SpecialOfferManager::IsOfferActive(offer));
    // Ending by expiry must not hand over the weapon.
    EXPECT_FALSE(weapon->IsOwned());
}

// The store tile holds a display copy named like the offer, which goes with the tile.
TEST_F(WeaponOfferTest, TheStoreTileHoldsADisplayCopyThatGoesWithIt) {
    WeaponOffer* offer = MakeOffer("offer_rifle", MakeWeapon("rifle", 250), 187);
    EXPECT_EQ(offer->GetStorePlacement(), nullptr) << "no tile template, no tile";
    // The tile needs both components on its root: the placement is returned as the menu element,
    // and the store item is then looked up on the same object.
    engine::GameObject* tileTemplate = engine::Templates::Build("OfferTile", [](engine::GameObject& root) {
        root.AddComponent<zorvik::ScrollingMenuElement>();
        root.AddComponent<zorvik::WeaponOfferStoreItem>();
    });
    offer->storePlacementTemplate = tileTemplate->GetComponent<zorvik::WeaponOfferStoreItem>();
    zorvik::ScrollingMenuElement* tile = offer->GetStorePlacement();
    ASSERT_NE(tile, nullptr);
    const auto* item = tile->GetComponent<zorvik::WeaponOfferStoreItem>();
    ASSERT_NE(item, nullptr);
    // Keeps a reference and not a raw pointer, because the last check asks whether the copy still
    // exists after its tile was destroyed.
    const engine::Ref<WeaponOffer> copy = item->currentOffer;
    ASSERT_TRUE(copy);
    EXPECT_NE(copy.Get(), offer);
    EXPECT_EQ(copy->OfferId(), offer->OfferId());
    engine::Object::Destroy(tile->GetGameObject());
    // Destruction takes effect with the frame, so the copy is checked only afterwards.
    RunFrame();
    EXPECT_FALSE(copy);
}

}  // namespace
