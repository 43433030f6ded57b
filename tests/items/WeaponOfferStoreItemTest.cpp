/*
 * Builds live weapon offers, lets the offer manager place them in the store, and checks what the
 * resulting tiles show, how their countdown moves and what a tap does. Tile drives the whole path:
 * it configures an offer, registers and shows it, clears the popup this opens, and returns the
 * tile from the offer's store placement. The tests then move the clock or run frames, because the
 * tile changes its timer text during frames. Popup stack and analytics record are shared within a
 * test, so the tap test clears the one and compares counts of the other.
 */
#include "items/WeaponOfferStoreItem.h"

#include <string>
#include <variant>

#include "economy/LimitedOfferManager.h"
#include "economy/WeaponOffer.h"
#include "economy/WeaponOfferPopup.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Templates.h"
#include "engine/text/RichText.h"
#include "engine/time/TimeSpan.h"
#include "tests/economy/OfferScene.h"
#include "ui/localisation/LocalisationManager.h"
#include "ui/widgets/ScrollingMenuElement.h"

namespace {

using zorvik::SpecialOfferManager;
using zorvik::SpecialOfferType;
using zorvik::StatID;
using zorvik::WeaponOffer;
using zorvik::WeaponOfferStoreItem;

// Weapon offers placed in the store through the game's own tile template.
class WeaponOfferStoreItemTest : public offer_scene::OfferTest {
protected:
    // The base set-up runs first, since MakeRegistry builds on the scene it prepares.
    void SetUp() override {
        OfferTest::SetUp();
        MakeRegistry();
    }

    // A live offer of a 1000-coin weapon for `price` coins, and its store tile.
    static WeaponOfferStoreItem* Tile(const std::string& id, int price, SpecialOfferType type, bool canRepeat,
                                      zorvik::WeaponItem* weapon) {
        // The weapon may be null, which the tap test uses to get a tile for a broken offer.
        WeaponOffer* offer = MakeOffer(id, weapon, price, type, StatID::CurrencyCoins);
        offer->canRepeat = canRepeat;
        // One hour, so the 61-minute jump in the first test lands just past the end.
        offer->offerDurationHours = 1;
        // Set before the offer is shown, as the tile is made from this template.
        offer->storePlacementTemplate = engine::Templates::Get("WeaponOfferStoreItem")->GetComponent<WeaponOfferStoreItem>();
        SpecialOfferManager::AddSpecialOffer(offer);
        SpecialOfferManager::ShowOffer(offer, "LevelEnd");
        // Removes the popup opened by showing the offer; otherwise a later check could mistake it
        // for one opened by a tap.
        zorvik::UIPopupMananger::GetInstance()->ClearMenuStack();
        zorvik::ScrollingMenuElement* element = offer->GetStorePlacement();
        // A missing placement becomes null, so callers assert on the result before using it.
        return element ? element->GetComponent<WeaponOfferStoreItem>() : nullptr;
    }
    static WeaponOfferStoreItem* Tile(const std::string& id, int price, SpecialOfferType type, bool canRepeat) {
        // The usual weapon costs 1000 coins, which makes a price of 750 a 25% discount and a price
        // of 1000 none.
        return Tile(id, price, type, canRepeat, MakeWeapon("w_" + id, 1000, StatID::CurrencyCoins));
    }

    // A missing label reads as empty text and, below, a missing object as hidden, so a lookup
    // fails an expectation instead of crashing.
    static std::string Text(const engine::Ref<engine::RichText>& text) { return text ? text->GetText() : std::string(); }
    static bool Shown(const engine::Ref<engine::GameObject>& go) { return go && go->ActiveSelf(); }
};

// What the tile shows of each kind of offer, when filled and once the offer's time is up.
TEST_F(WeaponOfferStoreItemTest, ATileShowsItsOfferAndItsClosingText) {
    struct Case {
        const char* name;
        SpecialOfferType type;
        bool canRepeat;
        int price;
        bool timer;
        bool discount;
        // Null means the offer has no closing text, and the timer label must then keep what it had
        // before the clock moved.
        const char* closing;
    };
    const Case cases[] = {
        {"repeatable, time-limited", SpecialOfferType::LimitedTime, true, 750, true, true, "Offer ends soon!"},
        {"one time, time-limited", SpecialOfferType::LimitedTime, false, 750, true, true, "Last chance!"},
        {"instant", SpecialOfferType::Instant, true, 750, false, true, nullptr},
        {"no discount", SpecialOfferType::Instant, false, 1000, false, false, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The position in the array gives "offer_0" to "offer_3", so no two cases share an offer
        // or a weapon id.
        const std::string id = std::string("offer_") + std::to_string(static_cast<int>(&c - cases));
        const WeaponOfferStoreItem* tile = Tile(id, c.price, c.type, c.canRepeat);
        ASSERT_NE(tile, nullptr);
        const WeaponOffer* offer = tile->currentOffer.Get();
        ASSERT_NE(offer, nullptr);
        EXPECT_EQ(offer->OfferId(), id);
        EXPECT_EQ(Text(tile->weaponName), "ID_w_" + id);
        EXPECT_EQ(Text(tile->price), zorvik::VirtualCurrencyManager::GetCurrencyIconValue(StatID::CurrencyCoins, c.price, "#,##0"));
        EXPECT_EQ(Text(tile->oldPrice), zorvik::VirtualCurrencyManager::GetCurrencyIconValue(StatID::CurrencyCoins, 1000, "#,##0"));
        EXPECT_EQ(Shown(tile->percentOffObject), c.discount);
        if (c.discount) {
            EXPECT_EQ(Text(tile->percentOffText), "25%\nOFF");
        }
        EXPECT_EQ(Shown(tile->timerObject), c.timer);
        // The one-time marker is the exact opposite of the timer. It follows the offer type, not
        // canRepeat: the second case cannot repeat and still shows the timer.
        EXPECT_EQ(Shown(tile->oneTimeOfferObject), !c.timer);
        if (c.timer) {
            // Read before any frame has run, so this is the text written on filling. Its second
            // argument is 2, while the countdown test expects 1 after a frame.
            EXPECT_EQ(Text(tile->timerText), zorvik::LocalisationManager::GetTimerString(offer->GetOfferTimeLeft(), 2, 2, true));
        }

        const std::string before = Text(tile->timerText);
        // Only moves the time; the frame after it lets the tile notice that the offer has ended.
        AdvanceClock(engine::TimeSpan::FromMinutes(61.0));
        RunFrame();
        EXPECT_EQ(Text(tile->timerText), c.closing ? std::string(c.closing) : before);
    }
}

// The countdown is rewritten once the time left moved by more than a second since the last write.
TEST_F(WeaponOfferStoreItemTest, TheCountdownIsRewrittenAboutOnceASecond) {
    WeaponOfferStoreItem* tile = Tile("offer_timer", 750, SpecialOfferType::LimitedTime, true);
    ASSERT_NE(tile, nullptr);
    // The first frame writes the countdown, which starts the one-second interval measured below.
    RunFrame();
    const std::string first = Text(tile->timerText);
    EXPECT_EQ(first, zorvik::LocalisationManager::GetTimerString(tile->currentOffer->GetOfferTimeLeft(), 1, 2, true));
    // A marker the tile would never write itself, so any rewrite shows up. After 0.8 s it must
    // still be there; after 1.2 s in total it must be gone.
    tile->timerText->SetText("stale");
    RunSeconds(0.8);
    EXPECT_EQ(Text(tile->timerText), "stale");
    RunSeconds(0.4);
    EXPECT_NE(Text(tile->timerText), "stale");
}

// A tap opens the offer's popup for the store; a tile without an offer, or with an offer whose weapon
// is missing, ignores it.
TEST_F(WeaponOfferStoreItemTest, ATapOpensTheOfferPopupFromTheStoreAndBadTilesIgnoreIt) {
    WeaponOfferStoreItem* tile = Tile("offer_tap", 750, SpecialOfferType::Instant, true);
    ASSERT_NE(tile, nullptr);
    tile->ShowOffer();
    // The popup is looked up after a frame, once the tap has been processed.
    RunFrame();
    const auto* popup = ShownPopup<zorvik::WeaponOfferPopup>();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->currentPlacement, WeaponOfferStoreItem::placement);
    const auto* shown = analytics->Last("Special Offer Shown");
    ASSERT_NE(shown, nullptr);
    // Reads the placement as a string; std::get throws if the parameter holds another type.
    EXPECT_EQ(std::get<std::string>(shown->params.at("placement")), "StoreItem");
    // Empties the stack so that the null check at the end cannot find this popup.
    zorvik::UIPopupMananger::GetInstance()->ClearMenuStack();

    // Taken before the broken tile is built, so the final comparison covers both the showing
    // inside Tile and the tap.
    const int shownBefore = analytics->Count("Special Offer Shown");
    auto* empty = engine::GameObject::Create("EmptyTile")->AddComponent<WeaponOfferStoreItem>();
    // No template was used here, so the tile has neither an offer nor filled widgets when it is
    // tapped.
    empty->Initialise(nullptr);
    empty->ShowOffer();
    RunFrame();

    WeaponOfferStoreItem* broken = Tile("offer_broken", 750, SpecialOfferType::LimitedTime, true, nullptr);
    // The offer still gets a tile without a weapon; the problem is reported as an error in the
    // log.
    ASSERT_NE(broken, nullptr);
    EXPECT_TRUE(Logged("offer_broken has no weapon item", engine::LogLevel::Error));
    broken->ShowOffer();
    RunFrame();
    EXPECT_EQ(ShownPopup<zorvik::WeaponOfferPopup>(), nullptr);
    EXPECT_EQ(analytics->Count("Special Offer Shown"), shownBefore);
}

}  // namespace
