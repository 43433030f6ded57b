// The store popup as the game authors it, its badge and countdown, the shop item registry and the
// store's tiles and buy buttons, over the game's own currency packs.
#include "economy/StoreMenu.h"

#include <algorithm>
#include <string>
#include <variant>
#include <vector>

#include "core/runtime/ObjectPoolManager.h"
#include "core/save/Constants.h"
#include "core/save/StatCounter.h"
#include "economy/DailyStoreTimeDisplay.h"
#include "economy/DynamicOfferManager.h"
#include "economy/IAPStoreItem.h"
#include "economy/InAppPurchase.h"
#include "economy/InAppPurchaseButton.h"
#include "economy/LimitedOffersPanel.h"
#include "economy/NotEnoughCurrencyOptionsPopup.h"
#include "economy/RealMoneyShopItem.h"
#include "economy/ShopItem.h"
#include "economy/ShopItemManager.h"
#include "economy/ShopMenu.h"
#include "economy/StoreBadge.h"
#include "economy/VirtualCurrencyPurchase.h"
#include "engine/io/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Templates.h"
#include "engine/scene/Transform.h"
#include "engine/text/RichText.h"
#include "engine/time/DeviceClock.h"
#include "items/DailyBlueprintItemsManager.h"
#include "missions/Objective.h"
#include "tests/economy/EconomyScene.h"
#include "tests/economy/OfferScene.h"
#include "ui/input/UIDragScroll.h"
#include "ui/localisation/LocalisationManager.h"
#include "ui/menus/UIPopupMananger.h"
#include "ui/widgets/ScrollingMenu.h"
#include "ui/widgets/ScrollingMenuElement.h"

namespace {

using economy_scene::SetTotal;
using zorvik::InAppPurchase;
using zorvik::ShopItem;
using zorvik::ShopItemManager;
using zorvik::SpecialOfferManager;
using zorvik::StatID;
using zorvik::StoreMenu;
using zorvik::StoreSection;
using Category = ShopItem::ShopItemCategory;

// An offer that goes live without a popup, with a tile for the store's offer row.
class StoreOffer : public zorvik::SpecialOffer {
public:
    // The base gets an empty callback and the caller's own is run here at once, since there is no
    // popup whose closing could run it. The entry is written first, as id and placement: "deal"
    // shown at "test" becomes "deal@test".
    void ShowOffer(DismissedCallback dismissed, const std::string& placement) override {
        SpecialOffer::ShowOffer({}, placement);
        if (shown) shown->push_back(OfferId() + "@" + placement);
        if (dismissed) dismissed();
    }
    // Makes a new tile on each call, named after the offer, so the number of placements in the
    // panel tells how many offers it asked.
    zorvik::ScrollingMenuElement* GetStorePlacement() override {
        return engine::GameObject::Create(OfferId() + "Tile")->AddComponent<zorvik::ScrollingMenuElement>();
    }

    // Points to the fixture's list, so several offers write into one shared order; when it is null
    // the offer records nothing.
    std::vector<std::string>* shown = nullptr;
};

class StoreMenuTest : public offer_scene::OfferTest {
protected:
    // The registry, the object pool and the currency packs exist before a test opens the store.
    // The store popup's template is added to the layer that OfferTest made, so the base SetUp has
    // to run first.
    void SetUp() override {
        OfferTest::SetUp();
        MakeRegistry();
        engine::GameObject::Create("ObjectPoolManager")->AddComponent<zorvik::ObjectPoolManager>();
        engine::Instantiate(engine::Templates::Get("CurrencyPacks"));
        engine::GameObject* store = engine::Templates::Get(zorvik::Constants::Popups::StorePopup);
        ASSERT_NE(store, nullptr);
        zorvik::UIPopupMananger::GetInstance()->menusTemplates.emplace_back(store);
        // Adds up the value that comes with the event, not the number of events, so a visit
        // reported with a value of 2 would also fail the checks.
        zorvik::Objective::onObjectEvent.Add(nullptr, [this](const std::string& id, float value) {
            if (id == "VisitStore") visits += value;
        });
        RunFrame();
    }

    // Runs a few frames so the popup can appear and its list settle. The result is null if
    // something other than a store is on top.
    StoreMenu* Open(StoreSection section) {
        StoreMenu::ShowStoreFocused(section);
        RunFrames(5);
        return ShownPopup<StoreMenu>();
    }

    // Registers the offer before showing it. It lasts 24 hours from now on the scene's clock,
    // which is why tests move the clock by 25 hours to let it run out.
    void GoLive(const std::string& id) {
        auto* offer = engine::GameObject::Create(id)->AddComponent<StoreOffer>();
        offer->shown = &shownOffers;
        offer->offerType = zorvik::SpecialOfferType::LimitedTime;
        offer->offerDurationHours = 24;
        offer->canRepeat = true;
        SpecialOfferManager::AddSpecialOffer(offer);
        SpecialOfferManager::ShowOffer(offer, "test");
    }

    // Reads the list the store scrolls through, not its child objects, so a section left out of
    // the list is missing here even though its object exists.
    static std::vector<std::string> Sections(const StoreMenu& store) {
        std::vector<std::string> names;
        for (const auto& element : store.elements) names.push_back(element->GetGameObject()->GetName());
        return names;
    }

    // The section the list rests on: the one nearest the top of the view.
    static std::string RestingSection(const StoreMenu& store) {
        const engine::Vector3 rest = store.scroller->contents->GetLocalPosition();
        std::string nearest;
        float best = 1e9f;
        for (const auto& element : store.elements) {
            // The contents move opposite to a section's own position, so the sum is close to zero
            // for the one at rest: contents at 3 and a section at -3 give 0. On a tie the earlier
            // section wins, and an empty list gives an empty name.
            const float d = (rest + element->GetTransform()->GetLocalPosition()).Magnitude();
            if (d < best) {
                best = d;
                nearest = element->GetGameObject()->GetName();
            }
        }
        return nearest;
    }

    // Counts the log lines of finished saves since the log was last cleared. It is a running
    // total, so callers compare it before and after.
    static size_t Saves() {
        size_t count = 0;
        for (const auto& entry : engine::Log::Entries()) count += entry.text.find("Game saved to") != std::string::npos;
        return count;
    }

    static zorvik::IAPStoreItem* Tile(const StoreMenu& store, const std::string& productId) {
        // The search includes inactive objects, so a tile is found even while its section is
        // hidden. It gives null when no tile has that id.
        for (zorvik::IAPStoreItem* tile : store.GetGameObject()->GetComponentsInChildren<zorvik::IAPStoreItem>(true))
            if (tile->storeItemId == productId) return tile;
        return nullptr;
    }

    static int Total(StatID id) { return zorvik::VirtualCurrencyManager::GetTotal(id); }

    float visits = 0.0f;
    std::vector<std::string> shownOffers;
};

// The sections in order, with and without a live offer, and where ShowStore opens the list.
TEST_F(StoreMenuTest, TheOffersLeadTheSectionsOnlyWhileOneIsLiveAndShowStoreOpensThere) {
    // The order matters as well as the names, because the lists are compared entry by entry.
    const std::vector<std::string> rest{"DailyBlueprintsSection", "GemsSection", "CoinsSection", "EnergySection",
                                        "RestoreAccountSection"};
    StoreMenu::ShowStore();
    RunFrames(5);
    StoreMenu* store = ShownPopup<StoreMenu>();
    ASSERT_NE(store, nullptr);
    EXPECT_EQ(Sections(*store), rest);
    // With nothing live the offer section is both hidden and left out of the list, so it takes no
    // place while scrolling.
    EXPECT_FALSE(store->specialOffersElement->GetGameObject()->ActiveSelf());
    EXPECT_EQ(RestingSection(*store), "DailyBlueprintsSection") << "no live offer";
    store->Dismiss();
    // Lets the closing finish, so the next ShowStore is a fresh opening.
    RunFrames(30);

    GoLive("deal");
    StoreMenu::ShowStore();
    RunFrames(5);
    store = ShownPopup<StoreMenu>();
    ASSERT_NE(store, nullptr);
    std::vector<std::string> withOffer{"SpecialOffersSection"};
    // The other sections keep their order; the offers are put in front of them and replace none.
    withOffer.insert(withOffer.end(), rest.begin(), rest.end());
    EXPECT_EQ(Sections(*store), withOffer);
    EXPECT_EQ(store->specialOffersPanel->placements.size(), 1u);
    EXPECT_EQ(RestingSection(*store), "SpecialOffersSection");

    // An open store scrolls to a section; blended, it gets there over frames.
    store->Focus(StoreSection::Coins, true);
    // One frame is too short for the blended scroll to reach the coins, which tells it apart from
    // a jump; the three seconds after it are enough.
    RunFrame();
    EXPECT_EQ(RestingSection(*store), "SpecialOffersSection") << "still on its way";
    RunSeconds(3.0);
    EXPECT_EQ(RestingSection(*store), "CoinsSection");
}

// Each opening: the daily store counts as viewed, the store is reported, the save is written once
// and the store visit is raised once.
TEST_F(StoreMenuTest, EveryOpeningMarksTheDailyStoreViewedReportsSavesAndCountsOneVisit) {
    // The flag is static and may be left set by earlier code, so it is cleared to make the first
    // opening set it again.
    zorvik::DailyBlueprintItemsManager::userViewedStore = false;
    for (int opening = 1; opening <= 2; ++opening) {
        // The log and the recorded analytics keep growing over both rounds, so each is measured as
        // a difference. The visits are not reset and must read 1 and then 2.
        const size_t savesBefore = Saves();
        const int reportsBefore = analytics->Count(engine::AnalyticsService::EventName(engine::AnalyticsEvent::StoreOpened));
        StoreMenu* store = Open(StoreSection::Gems);
        ASSERT_NE(store, nullptr);
        EXPECT_TRUE(zorvik::DailyBlueprintItemsManager::HasViewed());
        EXPECT_EQ(Saves() - savesBefore, 1u);
        EXPECT_EQ(visits, static_cast<float>(opening));
        const std::string opened = engine::AnalyticsService::EventName(engine::AnalyticsEvent::StoreOpened);
        // Asserted and not just expected, because the next line uses the last report and needs one
        // to exist.
        ASSERT_EQ(analytics->Count(opened) - reportsBefore, 1);
        const engine::AnalyticsParams& params = analytics->Last(opened)->params;
        EXPECT_EQ(std::get<std::string>(params.at("placement")), "store");
        EXPECT_EQ(std::get<std::string>(params.at("store_type")), "ArmouryStore");
        EXPECT_EQ(std::get<std::string>(params.at("item_id")), "none");
        EXPECT_FALSE(std::get<bool>(params.at("ad_view_option")));
        // The store has to be gone before the second round, or that round would not test a new
        // opening.
        store->Dismiss();
        RunFrames(30);
        EXPECT_EQ(ShownPopup<StoreMenu>(), nullptr);
    }
}

// The log tells each store once when it shows and once when it ends, however it ends: a cover taken
// off does not show it again, and one that another popup replaces is closed.
TEST_F(StoreMenuTest, TheLogTellsEachStoreShownOnceAndClosedOnceHoweverItEnds) {
    // Compares the whole text, so a line that merely contains the words is not counted.
    const auto told = [](const std::string& text) {
        const auto& entries = engine::Log::Entries();
        return std::count_if(entries.begin(), entries.end(), [&text](const engine::LogEntry& e) { return e.text == text; });
    };
    // Drops what SetUp logged, so the totals belong to the three stores below.
    engine::Log::Clear();
    ASSERT_NE(Open(StoreSection::Gems), nullptr);
    // Pushing puts a second store over the first, which stays open underneath and comes back when
    // the cover is dismissed.
    StoreMenu* cover = zorvik::UIPopupMananger::ShowPopup<StoreMenu>("StoreMenu", zorvik::UIMenuManager::StackOptions::Push);
    ASSERT_NE(cover, nullptr);
    RunFrames(30);
    cover->Dismiss();
    RunFrames(30);
    // Replaces the first store, which ends without a Dismiss of its own. The new one is still open
    // at the end, hence three lines for showing and two for closing; a first store told again on
    // being uncovered would make it four.
    StoreMenu::ShowStore();
    RunFrames(30);
    EXPECT_EQ(told("Store shown"), 3) << "the first, its cover and the one in its place";
    EXPECT_EQ(told("Store closed"), 2) << "the cover, and the first when it was replaced";
}

// Opening and closing the store are moments for the offer engine: an expired live offer is shown
// its last time there.
TEST_F(StoreMenuTest, OpeningAndClosingTheStoreShowExpiredOffersOnceMore) {
    // The base scene has only the offer registry. The engine that reacts to entering and leaving
    // the store is added by this test and started explicitly.
    engine::GameObject::Create("OfferEngine")->AddComponent<zorvik::DynamicOfferManager>()->Initialise();
    GoLive("early");
    // The offer lasts 24 hours, so after 25 it is one hour past its end but has not yet been shown
    // for the last time.
    AdvanceClock(engine::TimeSpan::FromHours(25.0));
    // Removes what going live recorded, so the list holds only what opening the store shows.
    shownOffers.clear();
    StoreMenu* store = Open(StoreSection::DailyBlueprints);
    ASSERT_NE(store, nullptr);
    RunFrames(5);
    EXPECT_EQ(shownOffers, std::vector<std::string>{"early@StoreEnter"});

    // This offer goes live and runs out while the store is already open, so closing is the first
    // store moment it meets. The exact list also shows that "early" is not brought back.
    GoLive("late");
    AdvanceClock(engine::TimeSpan::FromHours(25.0));
    shownOffers.clear();
    store->Dismiss();
    RunFrames(5);
    EXPECT_EQ(shownOffers, std::vector<std::string>{"late@StoreExit"});
}

// The badge shows at most one of its two counters: the daily blueprints until the daily store is
// viewed, then the live offers while there is one; it follows both changes by itself.
TEST_F(StoreMenuTest, TheBadgeShowsTheDailyCounterUntilViewedThenTheLiveOffers) {
    engine::GameObject* button = engine::GameObject::Create("StoreButton");
    auto* badge = button->AddComponent<zorvik::StoreBadge>();
    // Makes a named child of the button; the two parts can then be switched independently of the
    // button itself.
    const auto part = [button](const char* name) {
        engine::GameObject* go = engine::GameObject::Create(name);
        go->GetTransform()->SetParent(button->GetTransform(), false);
        return go;
    };
    badge->activation = part("DailyBadge");
    badge->specialActivation = part("OfferBadge");
    badge->counter = badge->activation->AddComponent<engine::RichText>();
    badge->specialCounter = badge->specialActivation->AddComponent<engine::RichText>();
    const auto shows = [badge] {
        return std::make_pair(badge->activation->ActiveSelf(), badge->specialActivation->ActiveSelf());
    };

    zorvik::DailyBlueprintItemsManager::userViewedStore = false;
    badge->UpdateBagde();
    EXPECT_EQ(shows(), std::make_pair(true, false));
    // The daily badge shows even with a count of 0: whether the store was viewed decides it, not
    // the number.
    EXPECT_EQ(badge->counter->GetText(), "0");
    GoLive("deal");
    EXPECT_EQ(shows(), std::make_pair(true, false)) << "not viewed: the daily counter only";

    // The viewed state is picked up on the next frame, so a frame is run before looking. The offer
    // changes below are checked without one, so the badge has to follow those at once.
    zorvik::DailyBlueprintItemsManager::StoreView();
    RunFrame();
    EXPECT_EQ(shows(), std::make_pair(false, true));
    EXPECT_EQ(badge->specialCounter->GetText(), "1");
    GoLive("second");
    EXPECT_EQ(badge->specialCounter->GetText(), "2");
    for (zorvik::SpecialOffer* offer : SpecialOfferManager::GetCurrentOffers()) SpecialOfferManager::EndOffer(offer);
    EXPECT_EQ(shows(), std::make_pair(false, false)) << "viewed, nothing live";
}

// The countdown is rewritten only once the time left moved by a second.
TEST_F(StoreMenuTest, TheDailyCountdownIsRewrittenOnceASecondAtMost) {
    auto* display = engine::GameObject::Create("Countdown")->AddComponent<zorvik::DailyStoreTimeDisplay>();
    display->timer = display->GetGameObject()->AddComponent<engine::RichText>();
    RunFrame();
    // Keeps the time left as of the last rewrite, which is the value the display measures the next
    // change against.
    const engine::TimeSpan first = display->lastTimeLeft;
    EXPECT_FALSE(display->timer->GetText().empty());
    // 0.6 s is under a second, so the stored time stays. The second step brings the difference
    // from that stored time to 1.2 s, and the text is rewritten; measured from frame to frame, it
    // would never get there.
    AdvanceClock(engine::TimeSpan::FromSeconds(0.6));
    EXPECT_EQ(display->lastTimeLeft.Ticks(), first.Ticks());
    AdvanceClock(engine::TimeSpan::FromSeconds(0.6));
    EXPECT_NE(display->lastTimeLeft.Ticks(), first.Ticks());
}

// The item is switched on once its categories and priority are set. No call here adds it to the
// registry, so it has to enter by itself.
ShopItem* MakeShopItem(const std::string& name, std::vector<Category> categories, int priority) {
    engine::GameObject* go = engine::GameObject::Create(name);
    go->SetActive(false);
    auto* item = go->AddComponent<ShopItem>();
    item->categories = std::move(categories);
    item->priority = priority;
    go->SetActive(true);
    return item;
}

// Keeps order and repeats, so an item listed under two categories appears twice.
std::vector<std::string> Names(const std::vector<ShopItem*>& items) {
    std::vector<std::string> names;
    for (const ShopItem* item : items) names.push_back(item->GetGameObject()->GetName());
    return names;
}

// Coin items before revive-only ones, an item in both listed twice, equal places by priority; the
// result is one list reused by every query.
TEST_F(StoreMenuTest, ACategoryQuerySortsByCategoryThenPlaceThenPriority) {
    // Empties the registry first, because SetUp has already brought in the currency packs and they
    // would mix with the items made here.
    ShopItemManager::Reset();
    MakeShopItem("coinsLate", {Category::Coins}, 5);
    MakeShopItem("revive", {Category::Revives}, -50);
    MakeShopItem("both", {Category::Revives, Category::Coins}, -100);
    MakeShopItem("coinsEarly", {Category::Coins}, 1);
    MakeShopItem("gems", {Category::Eagles}, 0);

    const std::vector<ShopItem*>& result = ShopItemManager::GetShopItemsByCategory({Category::Coins, Category::Revives});
    // Among the coin items, "both" comes last despite its priority of -100, because Coins is
    // second in its own list and first in the others'. Under Revives it has first place like
    // "revive", so priority decides and -100 goes before -50.
    EXPECT_EQ(Names(result), (std::vector<std::string>{"coinsEarly", "coinsLate", "both", "both", "revive"}));
    const std::vector<ShopItem*>& gems = ShopItemManager::GetShopItemsByCategory({Category::Eagles});
    // Both queries return the same list object, so the second overwrites what the first returned.
    // A caller that needs an earlier answer has to copy it before asking again.
    EXPECT_EQ(&gems, &result);
    EXPECT_EQ(Names(gems), std::vector<std::string>{"gems"});
}

TEST_F(StoreMenuTest, SetPriorityMovesByTheShiftFromTheDefault) {
    ShopItem* item = MakeShopItem("item", {Category::Coins}, 5);
    const struct {
        ShopItem::Priority setting;
        int expected;
    } cases[] = {{ShopItem::Priority::High, -995},
                 {ShopItem::Priority::Low, 1005},
                 {static_cast<ShopItem::Priority>(7), 1005},
                 {ShopItem::Priority::Medium, 5}};
    // All settings go to the same item in turn, which shows that the shift starts from the default
    // of 5 and not from the current value: Low after High gives 5 + 1000 = 1005, whereas adding to
    // -995 would give 5. A value outside the named ones acts as Low.
    for (const auto& c : cases) {
        item->SetPriority(c.setting);
        EXPECT_EQ(item->priority, c.expected) << static_cast<int>(c.setting);
    }
}

// The game's packs each have a tile in their section, priced and described; a tile whose id names
// no product says so and shows no price.
TEST_F(StoreMenuTest, PackTilesShowTheirProductAndABadIdShowsNothing) {
    StoreMenu* store = Open(StoreSection::Coins);
    ASSERT_NE(store, nullptr);
    // The ids belong to different sections, although the store was opened at the coins; tiles are
    // set up wherever the list rests.
    for (const char* id : {"pack.coins_small", "pack.energy_large", "gemAdView"}) {
        zorvik::IAPStoreItem* tile = Tile(*store, id);
        ASSERT_NE(tile, nullptr) << id;
        ASSERT_NE(tile->purchase.Get(), nullptr) << id;
        EXPECT_EQ(tile->price->GetText(), tile->purchase->LocalizedPriceString()) << id;
        EXPECT_EQ(tile->description->GetText(), tile->vcp->GetShortDescription()) << id;
        // Exactly one icon: none would mean it was not placed, two that it was placed again.
        EXPECT_EQ(tile->iconParent->GetChildCount(), 1) << id;
    }
    // The tile sits two levels below its section, so the check goes up through the container in
    // between.
    EXPECT_EQ(Tile(*store, "pack.coins_small")->GetTransform()->GetParent()->GetParent(),
              store->coinsElement->GetTransform());

    engine::GameObject* go = engine::GameObject::Create("BadTile");
    go->SetActive(false);
    auto* bad = go->AddComponent<zorvik::IAPStoreItem>();
    // The id is set before activation, because the tile looks its product up from it.
    bad->storeItemId = "no.such.pack";
    bad->price = go->AddComponent<engine::RichText>();
    go->SetActive(true);
    RunFrame();
    EXPECT_TRUE(Logged("IAPStoreItem does not have a In App Purchase: no.such.pack", engine::LogLevel::Error));
    EXPECT_TRUE(bad->price->GetText().empty());
    // A tap on a tile without a product has to return quietly and not reach for the missing
    // product.
    bad->OnClick();  // starts nothing
}

// A priced pack goes through the dispatcher: the price once, the goods once, one save; with the
// price short the shortfall popup opens, and taps while it is up start nothing.
TEST_F(StoreMenuTest, APricedTileBuysThroughTheDispatcherAndIgnoresTapsUnderItsShortfall) {
    StoreMenu* store = Open(StoreSection::Coins);
    ASSERT_NE(store, nullptr);
    zorvik::IAPStoreItem* tile = Tile(*store, "pack.coins_medium");
    ASSERT_NE(tile, nullptr);
    // Exactly the pack's price, so a single charge leaves 0.
    SetTotal(StatID::CurrencyGems, 100);
    const int coins = Total(StatID::CurrencyCoins);
    // Building the scene and opening the store may save as well; resetting here leaves the
    // purchase's save alone.
    saves = 0;
    tile->OnClick();
    RunFrames(5);
    EXPECT_EQ(Total(StatID::CurrencyGems), 0);
    EXPECT_EQ(Total(StatID::CurrencyCoins), coins + 1200);
    EXPECT_EQ(saves, 1);

    SetTotal(StatID::CurrencyGems, 96);  // short by what the free gem pack covers
    tile->OnClick();
    RunFrames(5);
    ASSERT_NE(ShownPopup<zorvik::NotEnoughCurrencyOptionsPopup>(), nullptr);
    // Taken with the shortfall popup up. The balance is 4 gems below the price of 100, and a
    // second tap must neither add another popup nor buy anything, so both depth and coins stay the
    // same.
    const size_t depth = zorvik::UIPopupMananger::GetInstance()->MenuStack().size();
    tile->OnClick();
    RunFrames(5);
    EXPECT_EQ(zorvik::UIPopupMananger::GetInstance()->MenuStack().size(), depth);
    EXPECT_EQ(Total(StatID::CurrencyCoins), coins + 1200);
}

// A free pack's tile plays the pack's video and the watched video grants the pack, though nobody
// waits for the answer; a second tap while it shows starts nothing.
TEST_F(StoreMenuTest, AFreePackTileGrantsItsPackOnceTheVideoIsWatched) {
    // The scene's SetUp makes no ad manager, so a test that needs videos brings its own.
    engine::Instantiate(engine::Templates::Get("AdManager"));
    RunSeconds(10.0);  // the local network fills its videos a moment after it starts
    StoreMenu* store = Open(StoreSection::Energy);
    ASSERT_NE(store, nullptr);
    zorvik::IAPStoreItem* tile = Tile(*store, "energyAdView");
    ASSERT_NE(tile, nullptr);
    // Read before the taps, so the check does not depend on the starting energy.
    const int energy = Total(StatID::CurrencyEnergy);
    tile->OnClick();
    // Comes with no frame in between, while the first request is still open. Were it accepted, the
    // pack could be granted twice.
    tile->OnClick();
    // Long enough for the video to play to its end and for the grant that follows it.
    RunSeconds(40.0);
    EXPECT_EQ(Total(StatID::CurrencyEnergy), energy + tile->vcp->quantity);
}

// The price is in gems and the product is a consumable unless the caller says otherwise. It can be
// looked up by its id once the object is active, so a test makes the product before the button
// that names it.
InAppPurchase* MakeProduct(const std::string& id, zorvik::CurrencyType type, int gemPrice,
                           InAppPurchase::ProductType kind = InAppPurchase::ProductType::Consumable) {
    engine::GameObject* go = engine::GameObject::Create(id);
    go->SetActive(false);
    auto* product = go->AddComponent<InAppPurchase>();
    product->id = id;
    product->currencyType = type;
    product->productType = kind;
    product->virtualCurrencyId = StatID::CurrencyGems;
    product->virtualCurrencyPrice = gemPrice;
    go->SetActive(true);
    return product;
}

// The text component is there before activation, because the button writes its price as soon as it
// is switched on; the first check reads it without running a frame.
zorvik::InAppPurchaseButton* MakeButton(const std::string& iapId) {
    engine::GameObject* go = engine::GameObject::Create("BuyButton");
    go->SetActive(false);
    auto* button = go->AddComponent<zorvik::InAppPurchaseButton>();
    button->iapId = iapId;
    button->buttonText = go->AddComponent<engine::RichText>();
    go->SetActive(true);
    return button;
}

// What a buy button charges and hands out, by product.
TEST_F(StoreMenuTest, ABuyButtonChargesOnceAndNeverHandsOutAnUnwatchedVideoOrAnOwnedProduct) {
    InAppPurchase* gadget = MakeProduct("gadget", zorvik::CurrencyType::VirtualCurrency, 30);
    InAppPurchase* owned = MakeProduct("owned", zorvik::CurrencyType::VirtualCurrency, 30,
                                       InAppPurchase::ProductType::NonConsumable);
    // Marks the product as bought without charging, so its count is 1 and any later change would
    // come from the button.
    owned->OnPurhased();
    // A product of the custom type with no pack beside it, so there is no video that could pay for
    // it.
    InAppPurchase* video = MakeProduct("video", zorvik::CurrencyType::Custom, 0);
    SetTotal(StatID::CurrencyGems, 100);

    zorvik::InAppPurchaseButton* none = MakeButton("missing");
    EXPECT_EQ(none->buttonText->GetText(), zorvik::LocalisationManager::GetLocalisedString("ID_NO_PRICE"));
    // With no product behind the button the tap has nothing to buy and must do nothing.
    none->OnClick();

    // The gadget costs 30 of the 100 gems, which leaves 70. The next tap must keep both that total
    // and the owned product's count.
    saves = 0;
    MakeButton("gadget")->OnClick();
    EXPECT_EQ(Total(StatID::CurrencyGems), 70);
    EXPECT_EQ(gadget->purchasedCount->IntValue(), 1);
    EXPECT_EQ(saves, 1);

    MakeButton("owned")->OnClick();
    EXPECT_EQ(Total(StatID::CurrencyGems), 70) << "a durable product owned already charges nothing";
    EXPECT_EQ(owned->purchasedCount->IntValue(), 1);

    MakeButton("video")->OnClick();
    // The refusal leaves the product not owned and is logged as an error that names its id.
    EXPECT_FALSE(video->Owned()) << "no video, nothing handed out";
    EXPECT_TRUE(Logged("An ad-view product without a video is not handed out: video", engine::LogLevel::Error));

    // A free pack's product goes through the pack's video, once however often it is tapped.
    engine::Instantiate(engine::Templates::Get("AdManager"));
    // Gives the ad network time to have a video ready; without one the tap could not lead to a
    // grant.
    RunSeconds(10.0);
    zorvik::InAppPurchaseButton* free = MakeButton("energyAdView");
    const int energy = Total(StatID::CurrencyEnergy);
    free->OnClick();
    EXPECT_EQ(Total(StatID::CurrencyEnergy), energy) << "not before the video";
    // Taps again while the first video is running. The total at the end rises by 2, one grant,
    // where two grants would give 4.
    free->OnClick();
    RunSeconds(40.0);
    EXPECT_EQ(Total(StatID::CurrencyEnergy), energy + 2);
}

// A shop menu lists its categories' items as tiles of its default template, in query order, each
// showing its product; a tile's buy button refuses an ad-view product without a video.
TEST_F(StoreMenuTest, AShopMenuListsItsItemsAsTilesThatSellTheirProducts) {
    // Clears out the packs from SetUp, so the shop can list just the two items made below.
    ShopItemManager::Reset();
    const auto sellable = [](const std::string& id, int priority, zorvik::CurrencyType type) {
        InAppPurchase* product = MakeProduct(id, type, 40);
        // MakeProduct returns an active object, so it is switched off again while the shop item is
        // added. The item then has its category and priority before it is activated.
        product->GetGameObject()->SetActive(false);
        auto* item = product->GetGameObject()->AddComponent<ShopItem>();
        item->categories = {Category::Unlocks};
        item->priority = priority;
        product->GetGameObject()->SetActive(true);
        return product;
    };
    // Made in the reverse of their priorities, so a menu that merely followed the order of
    // creation would fail the check below.
    sellable("second", 2, zorvik::CurrencyType::VirtualCurrency);
    sellable("first", 1, zorvik::CurrencyType::Custom);

    engine::GameObject* tileTemplate = engine::GameObject::Create("Tile");
    // Stays inactive, because it serves as a pattern for the menu's tiles and is not an item for
    // sale itself.
    tileTemplate->SetActive(false);
    auto* tile = tileTemplate->AddComponent<zorvik::RealMoneyShopItem>();
    tile->price = tileTemplate->AddComponent<engine::RichText>();
    tileTemplate->AddComponent<zorvik::ScrollingMenuElement>()->padding = {2.0f, 1.0f, 0.0f};

    engine::GameObject* menuObject = engine::GameObject::Create("ShopMenu");
    // The shop, its list and the scroller refer to each other, so the links are all set before the
    // object is switched on and the menu fills itself.
    menuObject->SetActive(false);
    auto* shop = menuObject->AddComponent<zorvik::ShopMenu>();
    auto* scroller = menuObject->AddComponent<zorvik::UIDragScroll>();
    scroller->contents = engine::GameObject::Create("Contents")->GetTransform();
    auto* list = menuObject->AddComponent<zorvik::ScrollingMenu>();
    list->dragScroll = scroller;
    shop->menu = list;
    shop->storeItemTemplate = tile;
    shop->displayCategories = {Category::Unlocks};
    menuObject->SetActive(true);
    RunFrame();

    EXPECT_TRUE(shop->displayed);
    EXPECT_TRUE(shop->WaitForDismiss());
    // Asserted because the first element is used directly further down.
    ASSERT_EQ(list->elements.size(), 2u);
    std::vector<std::string> ids;
    for (const auto& element : list->elements) {
        auto* made = element->GetGameObject()->GetComponent<zorvik::RealMoneyShopItem>();
        // The ids are collected in list order; priority 1 goes before priority 2, which gives
        // "first" and then "second".
        ids.push_back(made->purchase->id);
        EXPECT_EQ(made->price->GetText(), made->purchase->LocalizedPriceString());
    }
    EXPECT_EQ(ids, (std::vector<std::string>{"first", "second"}));

    // Element 0 is the product of the custom type. Its tile has a price but no video, so starting
    // the purchase must log the refusal and leave the product not owned.
    list->elements[0]->GetGameObject()->GetComponent<zorvik::RealMoneyShopItem>()->StartPurchase();
    EXPECT_TRUE(Logged("An ad-view product without a video is not handed out: first", engine::LogLevel::Error));
    EXPECT_FALSE(list->elements[0]->GetGameObject()->GetComponent<zorvik::RealMoneyShopItem>()->purchase->Owned());
}

}  // namespace
