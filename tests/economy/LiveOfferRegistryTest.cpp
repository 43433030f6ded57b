// The offer registry: live offers with their stamps, expiry, the expired-offer display, the saved
// lists and the store panel of live offers.
#include "economy/LimitedOfferManager.h"

#include <string>
#include <utility>
#include <vector>

#include "core/save/GlobalDataManager.h"
#include "core/save/UnlockablesManager.h"
#include "economy/LimitedOffer.h"
#include "economy/LimitedOffersPanel.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/TimeSpan.h"
#include "tests/economy/OfferScene.h"
#include "ui/widgets/ScrollingMenuElement.h"

namespace {

using zorvik::GlobalDataManager;
using zorvik::SpecialOffer;
using zorvik::SpecialOfferManager;
using zorvik::SpecialOfferType;
using Manager = SpecialOfferManager;

// A tile of a fixed width.
class FixedTile : public zorvik::ScrollingMenuElement {
public:
    // The panel test varies the width alone; the height is fixed at 1 and the depth at 0.
    engine::Vector3 GetDimensions() override { return {width, 1.0f, 0.0f}; }
    float width = 2.0f;
};

// An offer whose popup stays up until the test closes it, and whose tile is as wide as it is told.
class HeldOffer : public SpecialOffer {
public:
    // A plain switch, so a test can make an offer invalid while it is already live.
    bool IsOfferValid() const override { return valid; }
    void ShowOffer(DismissedCallback dismissed, const std::string& placement) override {
        // The base gets an empty callback, so it cannot report the dismissal itself. The real one
        // waits in pending until Close, which keeps the popup open for as long as the test wants.
        SpecialOffer::ShowOffer({}, placement);
        if (shown) shown->push_back(OfferId());
        pending = std::move(dismissed);
    }
    zorvik::ScrollingMenuElement* GetStorePlacement() override {
        // Each call makes a new tile and keeps no pointer to it; the panel that asked for the tile
        // destroys it.
        auto* tile = engine::GameObject::Create(OfferId() + "Tile")->AddComponent<FixedTile>();
        tile->width = tileWidth;
        return tile;
    }
    // The popup's close button.
    void Close() {
        // Pending is emptied before the callback runs, so a callback that shows this offer again
        // does not lose its new one, and a second Close does not call the old one twice. OnDismiss
        // follows in either case.
        if (DismissedCallback dismissed = std::exchange(pending, {})) dismissed();
        OnDismiss();
    }

    bool valid = true;
    float tileWidth = 2.0f;
    DismissedCallback pending;
    // Not owned. It points at the fixture's list, shared by the offers made there, so the ids
    // appear in presentation order across offers; null records nothing.
    std::vector<std::string>* shown = nullptr;
};

class SpecialOfferManagerTest : public offer_scene::OfferTest {
protected:
    void SetUp() override {
        OfferTest::SetUp();
        MakeRegistry();
        // Subscribed once the registry exists. Tests reset the counter when they want to count
        // from a later point.
        Manager::onLiveOffersChanged.Add(nullptr, [this] { ++liveChanges; });
    }

    HeldOffer* Offer(const std::string& id, SpecialOfferType type = SpecialOfferType::LimitedTime, int hours = 24,
                     bool registered = true) {
        auto* offer = engine::GameObject::Create(id)->AddComponent<HeldOffer>();
        offer->offerType = type;
        offer->offerDurationHours = hours;
        offer->canRepeat = true;
        offer->shown = &shown;
        // Registration comes last, when type, duration and repeat flag are set. Passing false
        // leaves the offer unknown to the manager.
        if (registered) Manager::AddSpecialOffer(offer);
        return offer;
    }

    static double HoursLeft(const SpecialOffer* offer) { return Manager::GetOfferTimeLeft(offer).TotalHours(); }

    std::vector<std::string> shown;
    int liveChanges = 0;
};

TEST_F(SpecialOfferManagerTest, ALimitedTimeOfferGoesLiveAtItsFirstShowingAndKeepsItsStamp) {
    HeldOffer* deal = Offer("deal");
    HeldOffer* instant = Offer("instant", SpecialOfferType::Instant, 0);
    // Cleared after registering, so the count of 3 below covers the three presentations alone.
    saves = 0;
    Manager::ShowOffer(deal, "LevelEnd");
    EXPECT_TRUE(Manager::IsOfferActive("deal"));
    EXPECT_NEAR(HoursLeft(deal), 24.0, 1e-3);
    EXPECT_EQ(liveChanges, 1);
    EXPECT_EQ(analytics->Count("Special Offer Shown"), 1);

    // One hour into a 24-hour offer leaves 23 hours; a stamp renewed by the second showing would
    // give 24 again.
    AdvanceClock(engine::TimeSpan::FromHours(1.0));
    Manager::ShowOffer(deal, "StoreEnter");
    EXPECT_NEAR(HoursLeft(deal), 23.0, 1e-3) << "the first stamp stays";
    EXPECT_EQ(Manager::currentOffers, std::vector<std::string>{"deal"});
    // The second showing leaves the live list as it was, so no further change is announced.
    EXPECT_EQ(liveChanges, 1);

    Manager::ShowOffer(instant, "LevelEnd");
    EXPECT_FALSE(Manager::IsOfferActive("instant")) << "an instant offer never goes live";
    // With no time of its own, an instant offer has zero ticks left and counts as expired from the
    // start.
    EXPECT_EQ(Manager::GetOfferTimeLeft(instant).Ticks(), 0);
    EXPECT_TRUE(Manager::HasOfferExpired(instant));
    EXPECT_EQ(saves, 3) << "every presentation asks for a save";
    EXPECT_EQ(shown, (std::vector<std::string>{"deal", "deal", "instant"}));
}

TEST_F(SpecialOfferManagerTest, AnInvalidOfferIsNeverPresentedAndLeavesTheLiveList) {
    HeldOffer* deal = Offer("deal");
    HeldOffer* other = Offer("other");
    // Invalid before its first showing, the offer leaves no trace: no popup, no event, no save and
    // no place in the live list.
    deal->valid = false;
    saves = 0;
    Manager::ShowOffer(deal, "LevelEnd");
    EXPECT_FALSE(Manager::IsOfferActive("deal"));
    EXPECT_TRUE(shown.empty());
    EXPECT_EQ(analytics->Count("Special Offer Shown"), 0);
    EXPECT_EQ(saves, 0);

    deal->valid = true;
    Manager::ShowOffer(deal, "LevelEnd");
    // Two live offers are needed to see that the right one goes and the other keeps its place.
    Manager::ShowOffer(other, "LevelEnd");
    liveChanges = 0;
    deal->valid = false;
    // Reading the list is what drops the invalid offer: its id and its stamp leave together, and
    // the change is announced once.
    EXPECT_EQ(Manager::GetCurrentOffers(), std::vector<SpecialOffer*>{other});
    EXPECT_EQ(Manager::timeStamps.size(), 1u) << "its stamp goes with it";
    EXPECT_EQ(liveChanges, 1);
    EXPECT_FALSE(zorvik::SpecialOfferManager::IsItemOnOffer(nullptr));
}

TEST_F(SpecialOfferManagerTest, AnUnregisteredLimitedTimeOfferIsRegisteredWithAnErrorAndStillShown) {
    HeldOffer* stray = Offer("stray", SpecialOfferType::LimitedTime, 24, false);
    Manager::ShowOffer(stray, "LevelEnd");
    // The expected message is matched as it is logged, spelling included.
    EXPECT_TRUE(Logged("Special offer has not been registered with the opffer manager. The offer may not save."));
    EXPECT_EQ(Manager::GetOfferById("stray"), stray);
    EXPECT_TRUE(Manager::IsOfferActive(stray));
    EXPECT_EQ(shown, std::vector<std::string>{"stray"});
}

// Expiry ends nothing by itself: an expired offer stays live (and counts toward the limit) until it is
// shown one last time, closed or bought.
TEST_F(SpecialOfferManagerTest, AnExpiredOfferStaysLiveUntilItsPopupClosesAfterExpiry) {
    HeldOffer* deal = Offer("deal", SpecialOfferType::LimitedTime, 1);
    Manager::ShowOffer(deal, "LevelEnd");
    deal->Close();
    EXPECT_TRUE(Manager::IsOfferActive(deal)) << "closed with time left, it stays live";
    EXPECT_FALSE(Manager::HasExpiringOffers());

    // Two hours into a one-hour offer gives 1 - 2 = -1 hours left.
    AdvanceClock(engine::TimeSpan::FromHours(2.0));
    EXPECT_NEAR(HoursLeft(deal), -1.0, 1e-3) << "the time left is not clamped";
    EXPECT_TRUE(Manager::HasExpiringOffers());
    // Unlike an invalid offer, an expired one survives a reading of the list.
    EXPECT_EQ(Manager::GetCurrentOffers(), std::vector<SpecialOffer*>{deal});
    Manager::ShowOffer(deal, "StoreEnter");
    // The same close that kept the offer live earlier now ends it, because its time has run out.
    deal->Close();
    EXPECT_FALSE(Manager::IsOfferActive(deal));
    EXPECT_TRUE(Manager::timeStamps.empty());
}

TEST_F(SpecialOfferManagerTest, ExpiredOffersAreShownNewestFirstEachAfterThePreviousClosedThenEndedAndSaved) {
    HeldOffer* first = Offer("first", SpecialOfferType::LimitedTime, 1);
    HeldOffer* second = Offer("second", SpecialOfferType::LimitedTime, 1);
    HeldOffer* fresh = Offer("fresh", SpecialOfferType::LimitedTime, 48);
    // Marked as one-time, so the last check can see whether the expiry showing records it as
    // shown.
    second->canRepeat = false;
    for (HeldOffer* offer : {first, second, fresh}) {
        Manager::ShowOffer(offer, "LevelEnd");
        offer->Close();
    }
    // The loop above has already shown this offer. Locking its id again wipes that record, so
    // HasBeenShown at the end can come just from the expiry showing.
    zorvik::UnlockablesManager::Lock(second->ShownId(), false);
    // Two hours outlast both one-hour offers and leave the 48-hour one with 46.
    AdvanceClock(engine::TimeSpan::FromHours(2.0));
    shown.clear();
    saves = 0;

    // The runner is an unregistered offer that merely hosts the task. The first popup appears
    // within StartTask, before any frame has run.
    engine::GameObject::Create("Runner")->AddComponent<HeldOffer>()->StartTask(Manager::ShowExpiringOffers("LevelEnd"));
    EXPECT_EQ(shown, std::vector<std::string>{"second"}) << "the newest expired one first";
    RunFrames(5);
    EXPECT_EQ(shown.size(), 1u) << "the next waits for this popup to close";
    second->Close();
    RunFrame();
    EXPECT_EQ(shown, (std::vector<std::string>{"second", "first"}));
    // Two expired offers have been shown and nothing is saved yet; one save follows when the last
    // popup has closed.
    EXPECT_EQ(saves, 0);
    first->Close();
    RunFrame();
    EXPECT_EQ(Manager::currentOffers, std::vector<std::string>{"fresh"});
    EXPECT_EQ(saves, 1);
    EXPECT_TRUE(second->HasBeenShown()) << "a one-time offer shown only on expiry is marked too";
}

TEST_F(SpecialOfferManagerTest, TheLiveListIsSavedInTwoParallelListsAndLoadsOnlyWhenTheyMatch) {
    HeldOffer* deal = Offer("deal");
    HeldOffer* other = Offer("other");
    Manager::ShowOffer(deal, "LevelEnd");
    // Half an hour between the showings gives the two offers different stamps, so a mix-up of the
    // pairs would be noticed.
    AdvanceClock(engine::TimeSpan::FromMinutes(30.0));
    Manager::ShowOffer(other, "LevelEnd");
    const std::vector<engine::DateTime> stamps = Manager::timeStamps;
    Manager::Save();
    // The lists in memory are emptied, so what Load brings back must come from the saved data.
    Manager::currentOffers.clear();
    Manager::timeStamps.clear();
    Manager::Load();
    EXPECT_EQ(Manager::currentOffers, (std::vector<std::string>{"deal", "other"}));
    EXPECT_EQ(Manager::timeStamps, stamps);

    // Saves as another version of the game (or an edited file) may have left them.
    const std::string twoStamps = GlobalDataManager::GetString(Manager::SO_TIME_STAMPS);
    struct Case {
        const char* name;
        const char* ids;
        bool withStamps;
        bool logged;
        std::vector<std::string> live;
    };
    // Row one pairs one id with two stamps and is rejected with a log entry. Row two has ids and
    // no stamps and ends empty without one. Row three matches in length, but the unknown id is
    // dropped along with its stamp.
    const Case cases[] = {
        {"lengths 2 and 1", R"({"list":["deal"]})", true, true, {}},
        {"only the ids", R"({"list":["deal","other"]})", false, false, {}},
        {"an unknown id", R"({"list":["gone","other"]})", true, false, {"other"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::Log::Clear();
        GlobalDataManager::SetString(Manager::SO_CURRENT_OFFERS, c.ids);
        if (c.withStamps)
            GlobalDataManager::SetString(Manager::SO_TIME_STAMPS, twoStamps);
        else
            GlobalDataManager::SetDateTimeList(Manager::SO_TIME_STAMPS, {});
        // The lists still hold the result of the step before, so Load has to replace them rather
        // than add to them.
        Manager::Load();
        EXPECT_EQ(Logged("Did not load offers correctly! expire offers."), c.logged);
        EXPECT_EQ(Manager::currentOffers, c.live);
        EXPECT_EQ(Manager::currentOffers.size(), Manager::timeStamps.size());
    }
    // The unknown id stood first and took the first stamp with it, so the remaining offer must
    // hold the second, not the first.
    EXPECT_EQ(Manager::timeStamps, std::vector<engine::DateTime>{stamps[1]}) << "the stamp of the id kept";

    Manager::EndOffer(other);
    Manager::Save();
    EXPECT_FALSE(GlobalDataManager::ContainsKey(Manager::SO_CURRENT_OFFERS)) << "no live offer, no key";
    EXPECT_FALSE(GlobalDataManager::ContainsKey(Manager::SO_TIME_STAMPS));
}

TEST_F(SpecialOfferManagerTest, AnOfferWithBothAnalyticsFlagsReportsBothEventsOnShowAndOnSuccess) {
    HeldOffer* gift = Offer("gift", SpecialOfferType::Instant, 0);
    // Only this flag is set here; the special-offer flag keeps its default, and the test relies on
    // that being on.
    gift->logAnalyticsAsFreeOffer = true;
    Manager::ShowOffer(gift, "LevelEnd");
    gift->OfferSuccessful("LevelEnd", nullptr);
    for (const char* name : {"Special Offer Shown", "Free Offer Shown", "Special Offer Success", "Free Offer Success"})
        EXPECT_EQ(analytics->Count(name), 1) << name;
    const auto* success = analytics->Last("Free Offer Success");
    ASSERT_NE(success, nullptr);
    // std::get throws if the parameter holds another type, so these lines also require both values
    // to be strings.
    EXPECT_EQ(std::get<std::string>(success->params.at("special_offer_id")), "gift");
    EXPECT_EQ(std::get<std::string>(success->params.at("placement")), "LevelEnd");
}

// ShowOffer itself takes a third live offer; the store lays three out left, centre and right, each
// tile offset by its own width.
TEST_F(SpecialOfferManagerTest, TheStorePanelLaysOutOneTwoOrThreeLiveOffers) {
    engine::GameObject* panelObject = engine::GameObject::Create("SpecialOffersPanel");
    auto* panel = panelObject->AddComponent<zorvik::SpecialOffersPanel>();
    panel->offerLocationCenter = engine::GameObject::Create("Center")->GetTransform();
    std::vector<HeldOffer*> offers;
    const float widths[] = {2.0f, 3.0f, 4.0f};
    struct Case {
        int live;
        std::vector<float> x;
    };
    // With two offers each tile moves out by half its width: -2/2 = -1 and 3/2 = 1.5. With three,
    // the outer tiles move by their full widths, -2 and 4, and the middle one stays at 0.
    const Case cases[] = {{0, {}}, {1, {0.0f}}, {2, {-1.0f, 1.5f}}, {3, {-2.0f, 0.0f, 4.0f}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.live);
        // Offers carry over from row to row, so each row adds just the missing one, with the width
        // at its index.
        while (static_cast<int>(offers.size()) < c.live) {
            offers.push_back(Offer("offer" + std::to_string(offers.size())));
            offers.back()->tileWidth = widths[offers.size() - 1];
            Manager::ShowOffer(offers.back(), "StoreEnter");
        }
        // The same panel is filled again in each row, so old tiles must give way: piling up, they
        // would number 1 + 2 + 3 = 6 in the last row instead of 3.
        panel->PopulateOffers();
        EXPECT_EQ(panelObject->ActiveSelf(), c.live > 0);
        // Must hold before the loop below, which indexes placements by the expected count.
        ASSERT_EQ(panel->placements.size(), c.x.size());
        for (size_t p = 0; p < c.x.size(); ++p) {
            const engine::Transform* tile = panel->placements[p]->GetTransform();
            EXPECT_EQ(tile->GetParent(), panel->offerLocationCenter.Get());
            EXPECT_FLOAT_EQ(tile->GetLocalPosition().x, c.x[p]);
        }
    }
    // The reference is taken before clearing because it turns false once its object is destroyed,
    // which a raw pointer could not show. The frame below lets the destruction finish.
    const engine::Ref<zorvik::ScrollingMenuElement> tile = panel->placements[0];
    panel->ClearPlacements();
    RunFrame();
    EXPECT_FALSE(tile) << "the panel destroys the tiles it clears";
}

}  // namespace
