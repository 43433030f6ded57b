/*
 * Checks the hero rating from earned experience to opened prize. Experience first waits as pending
 * progress, a tally task moves it into the bar over several frames, a full bar lets the rank go
 * up, and the rank picks the prize case. Rank, target, progress and pending progress are static,
 * so the manager, the popup, the display and the tests all work on one shared state, which the
 * tests set directly. Later tests take the same state through the saved data store, a merge with
 * cloud data, the popup on its menu layer and the rating display.
 */
#include "missions/HeroRatingManager.h"

#include <climits>
#include <string>
#include <vector>

#include "audiofx/SoundEffectDefinition.h"
#include "audiofx/SoundEffectManager.h"
#include "core/save/Constants.h"
#include "core/save/GlobalDataManager.h"
#include "core/save/LoadSaveManager.h"
#include "core/save/PrivateSaveData.h"
#include "core/save/StatCounter.h"
#include "economy/VirtualCurrencyManager.h"
#include "engine/audio/AudioClip.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Templates.h"
#include "engine/scene/World.h"
#include "engine/text/RichText.h"
#include "engine/time/Time.h"
#include "items/CaseMenuItemSimple.h"
#include "items/LoadoutManager.h"
#include "items/OwedRewardCases.h"
#include "items/RewardCase.h"
#include "items/RewardContainer.h"
#include "items/WeaponItem.h"
#include "missions/HeroRatingDisplay.h"
#include "missions/HeroRatingPopup.h"
#include "missions/Objective.h"
#include "screens/LevelMapController.h"
#include "support/EngineTest.h"
#include "ui/UiScene.h"
#include "ui/localisation/LocalisationManager.h"
#include "ui/menus/SimplePopup.h"
#include "ui/menus/UIPopupMananger.h"

namespace {

using zorvik::GlobalDataManager;
using zorvik::LoadSaveManager;
using Rating = zorvik::HeroRatingManager;
using Prize = Rating::HeroRatingPrizes;

// Runs a task on its own object until it ends, so a test can wait for the tally like a screen does.
class TaskHost : public engine::Behaviour {};

// Holds what the rating tests share: the recorded experience events and the four prize cases. The
// case pointers are null until MakeManager has run, so a test may compare against them only after
// that call.
class HeroRatingTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The tests compare rank names and number texts literally, so the language is fixed before
        // anything reads a text.
        zorvik::LocalisationManager::ChangeLanguage("Languages/en");
        engine::GameObject::Create("Sounds")->AddComponent<zorvik::SoundEffectManager>();
        RunFrames(3);
        // Each XPEarned event is recorded in order, including one with the value 0. That lets a
        // test tell "earned nothing" from "no event was raised".
        zorvik::Objective::onObjectEvent.Add(nullptr, [this](const std::string& id, float value) {
            if (id == "XPEarned") earned.push_back(static_cast<int>(value));
        });
    }

    // A manager as the initialisation scene makes it: 50 ranks, a bar sound of `clipSeconds`.
    Rating* MakeManager(float clipSeconds = 2.0f, std::vector<Prize> prizes = {Prize::StandardCase}) {
        // The object stays inactive until prizes, icons, cases and sound are assigned. Activating
        // it earlier would let the manager start with those fields still empty.
        engine::GameObject* go = engine::GameObject::Create("HeroRatingManager");
        go->SetActive(false);
        auto* manager = go->AddComponent<Rating>();
        manager->prizes = std::move(prizes);
        manager->rankIcons.resize(50);
        // Each case pays its own coin sum, so a test can tell which one was opened.
        float coins = 10.0f;
        // The loop writes through the addresses of the four fixture pointers, so each slot ends up
        // with its own case. Minimum and maximum are equal, which takes chance out of the payout:
        // standard pays 10 coins, heroic 20, epic 30 and elite 40.
        for (zorvik::RewardCase** slot : {&standard, &heroic, &epic, &elite}) {
            engine::GameObject* caseObject = engine::GameObject::Create("Case");
            caseObject->SetActive(false);
            *slot = caseObject->AddComponent<zorvik::RewardCase>();
            (*slot)->rewards = caseObject->AddComponent<zorvik::RewardContainer>();
            (*slot)->rewards->coins.SetMinMax(coins, coins);
            coins += 10.0f;
        }
        manager->standardCase = standard;
        manager->heroicCase = heroic;
        manager->epicCase = epic;
        manager->eliteCase = elite;
        // A length of zero or less leaves barFillSound unset, which is how a test asks for a tally
        // that has no sound to follow.
        if (clipSeconds > 0.0f) {
            auto* sound = engine::World::CreateAsset<zorvik::SoundEffectDefinition>("BarFill");
            sound->clips.emplace_back(engine::AudioClip::Create("BarFillClip", clipSeconds));
            manager->barFillSound = sound;
        }
        go->SetActive(true);
        return manager;
    }

    // Owned weapons whose levels add up to the multiplier.
    static void Multiplier(int levels) {
        auto* weapon = engine::GameObject::Create("Weapon")->AddComponent<zorvik::WeaponItem>();
        // The id takes the current list size, so weapons added one after another get different
        // ids. Calls add up: Multiplier(3) followed by Multiplier(4) gives a multiplier of 7.
        weapon->ItemId = "TEST_WEAPON_" + std::to_string(zorvik::LoadoutManager::weaponItems.size());
        weapon->ItemLevelCounter().SetIntValue(levels);
        zorvik::LoadoutManager::weaponItems.push_back(weapon);
    }

    // Puts the shared rating state into a known position. The rank has to be set first because
    // CalculateNextTarget works from it: rank 0 gives 5000, rank 1 gives 6000 and rank 49 gives
    // 54000.
    static void Bar(int rank, int progress, int pending) {
        Rating::Rank = rank;
        Rating::Target = Rating::CalculateNextTarget();
        Rating::Progress = progress;
        Rating::PendingProgress = pending;
    }

    // Frames until the tally has ended; their number.
    int Tally(float delta = 1.0f / 60.0f) {
        // Every call gets a fresh host, so two tallies in one test do not share an object.
        auto* host = engine::GameObject::Create("Host")->AddComponent<TaskHost>();
        const engine::TaskHandle task = host->StartTask(Rating::StartTally());
        int frames = 0;
        // The frame cap keeps a tally that does not end from hanging the whole test run.
        while (task.IsRunning() && frames < 100000) {
            RunFrame(delta);
            ++frames;
        }
        return frames;
    }

    // Values of the XPEarned events, oldest first.
    std::vector<int> earned;
    zorvik::RewardCase* standard = nullptr;
    zorvik::RewardCase* heroic = nullptr;
    zorvik::RewardCase* epic = nullptr;
    zorvik::RewardCase* elite = nullptr;
};

TEST_F(HeroRatingTest, ExperienceIsScaledByWeaponUpgradesAndFlagsMapProgress) {
    MakeManager();
    Multiplier(3);
    Multiplier(4);
    // Only whole thousands count: 12345 gives 12, and 12 times the weapon levels 3 + 4 makes 84.
    Rating::AddPendingZorvikRating(12345);
    EXPECT_EQ(Rating::PendingProgress, 84);
    EXPECT_TRUE(zorvik::LevelMapController::HasEarnedMissionProgress);

    // The map flag stays up once raised, so it is lowered by hand before each check. Otherwise the
    // earlier call would make the next expectation pass.
    zorvik::LevelMapController::HasEarnedMissionProgress = false;
    Rating::AddPendingZorvikRating(999);
    EXPECT_TRUE(zorvik::LevelMapController::HasEarnedMissionProgress) << "under a thousand still flags the map";
    zorvik::LevelMapController::HasEarnedMissionProgress = false;
    // Zero and negative amounts leave early: they neither raise the flag nor send an event, which
    // is why the list of earned values below has no entries for them.
    Rating::AddPendingZorvikRating(0);
    Rating::AddPendingZorvikRating(-5);
    EXPECT_FALSE(zorvik::LevelMapController::HasEarnedMissionProgress);

    Rating::AddPendingMedalRating();
    EXPECT_TRUE(zorvik::LevelMapController::HasEarnedMissionProgress);
    Rating::AddPendingGoalRating();
    // The 0 comes from the 999 call, which holds no whole thousand but is still reported. With the
    // multiplier at 7, the medal's 70 is 10 times 7 and the goal's 175 is 25 times 7.
    EXPECT_EQ(earned, (std::vector<int>{84, 0, 70, 175}));
    EXPECT_EQ(Rating::PendingProgress, 84 + 70 + 175);
}

TEST_F(HeroRatingTest, TallyFillsUpToTheTargetAndKeepsTheRestPending) {
    MakeManager(2.0f);
    // The bar has room for 5000 - 4800 = 200, so 200 of the 500 pending move and 300 stay.
    Bar(0, 4800, 500);
    int tallies = 0;
    int finished = 0;
    Rating::onRatingTally.Add(nullptr, [&] { ++tallies; });
    Rating::onRatingTallyFinished.Add(nullptr, [&] { ++finished; });
    const int frames = Tally();
    EXPECT_EQ(Rating::Progress, 5000);
    EXPECT_EQ(Rating::PendingProgress, 300);
    EXPECT_FLOAT_EQ(Rating::ProgressPercent(), 1.0f);
    EXPECT_EQ(finished, 1);
    // More than one event shows that the 200 arrive in several steps and not in a single jump.
    EXPECT_GT(tallies, 1);
    // The sound plays from the bar's position onward, so the fill takes about the rest of the clip.
    EXPECT_LT(frames, 2 * 60);

    // A full bar ends at once, with nothing moved.
    Tally();
    EXPECT_EQ(Rating::PendingProgress, 300);
    // The finished event comes even when nothing could move, so a listener that waits for it is
    // not left waiting at a full bar.
    EXPECT_EQ(finished, 2);
}

// Spreading 5 points over 100 seconds gives far less than one point per frame, so without a
// minimum step of one the integer progress would stand still. With the time scale at 0, scaled
// time does not advance either, so the steps also show that the tally runs on unscaled time.
TEST_F(HeroRatingTest, TallyMovesAtLeastOnePerFrameOnRealTimeWhilePaused) {
    MakeManager(100.0f);
    Bar(0, 0, 5);
    engine::Time::SetTimeScale(0.0f);
    std::vector<int> steps;
    Rating::onRatingTally.Add(nullptr, [&] { steps.push_back(Rating::Progress); });
    Tally();
    EXPECT_EQ(steps, (std::vector<int>{1, 2, 3, 4, 5}));
    EXPECT_EQ(Rating::PendingProgress, 0);
}

TEST_F(HeroRatingTest, TallyWithoutClipTimeRunsAtSpeedOneAndNeverOverflows) {
    struct Case {
        float clipSeconds;
        int pending;
        int firstStep;
        int progress;
    };
    // No sound: 600 over one second is 10 a frame. A clip too short to time by would divide by
    // almost nothing; the step is bounded by what is left.
    const Case cases[] = {{0.0f, 600, 10, 600}, {1e-30f, INT_MAX, 5000, 5000}};
    Rating* manager = MakeManager();
    for (const Case& c : cases) {
        // The one manager serves both cases, so the sound of the previous case is removed before
        // the next is set up.
        manager->barFillSound = nullptr;
        if (c.clipSeconds > 0.0f) {
            auto* sound = engine::World::CreateAsset<zorvik::SoundEffectDefinition>("Short");
            sound->clips.emplace_back(engine::AudioClip::Create("ShortClip", c.clipSeconds));
            manager->barFillSound = sound;
        }
        Bar(0, 0, c.pending);
        std::vector<int> steps;
        // The listener refers to the steps vector of this loop turn. It has to be cleared at the
        // end of the turn, or the next tally would write into a vector that no longer exists.
        Rating::onRatingTally.Add(nullptr, [&] { steps.push_back(Rating::Progress); });
        Tally();
        ASSERT_FALSE(steps.empty());
        // In the second case INT_MAX divided by 1e-30 is about 2e39, far outside the range of an
        // int. The first step is therefore the 5000 points that fit in the bar, and INT_MAX - 5000
        // stay pending.
        EXPECT_EQ(steps.front(), c.firstStep);
        EXPECT_EQ(Rating::Progress, c.progress);
        EXPECT_EQ(Rating::PendingProgress, c.pending - c.progress);
        Rating::onRatingTally.Clear();
    }
}

TEST_F(HeroRatingTest, RankUpKeepsPendingExperienceAndStopsAtTheHighestRank) {
    // These two checks must come before MakeManager, because they cover the count used while no
    // manager exists.
    EXPECT_EQ(Rating::RankCount(), 50) << "no manager";
    EXPECT_FALSE(Rating::IsHighestRank());
    MakeManager();
    Bar(0, 5000, 90);
    int rankUps = 0;
    Rating::onRankUp.Add(nullptr, [&] { ++rankUps; });
    Rating::RankUp();
    EXPECT_EQ(Rating::Rank, 1);
    EXPECT_EQ(Rating::Progress, 0);
    // Each rank needs 1000 more than the one before: 5000 at rank 0, 6000 at rank 1.
    EXPECT_EQ(Rating::Target, 6000);
    EXPECT_EQ(Rating::PendingProgress, 90) << "the next tally fills the new bar";

    Bar(49, 54000, 7);
    EXPECT_TRUE(Rating::IsHighestRank());
    // At the last rank, index 49 of 50, the rank and its target of 54000 stay as they are, but the
    // bar is still emptied and onRankUp is still raised. That is why two rank-ups are counted
    // below although the rank changed once.
    Rating::RankUp();
    EXPECT_EQ(Rating::Rank, 49);
    EXPECT_EQ(Rating::Progress, 0);
    EXPECT_EQ(Rating::Target, 54000);
    EXPECT_EQ(rankUps, 2);
}

TEST_F(HeroRatingTest, BarTextsAndPrizesFollowTheRank) {
    // Small targets keep their digits with a thousands separator, larger ones are shortened to K
    // or Mil. Whole millions use a different suffix size from fractional ones, so both forms are
    // listed.
    const struct {
        int target;
        const char* text;
    } targets[] = {{14000, "14,000"},
                   {250000, "250<size=60%>K</size>"},
                   {2000000, "2<size=80%>Mil</size>"},
                   {2500000, "2.5<size=60%>Mil</size>"}};
    for (const auto& t : targets) {
        Rating::Target = t.target;
        EXPECT_EQ(Rating::TargetString(), t.text);
    }
    Rating::Progress = 12345;
    EXPECT_EQ(Rating::ProgressString(), "12,345");

    MakeManager(2.0f, {Prize::StandardCase, Prize::StandardCase, Prize::HeroicCase});
    // The array copies the fixture's case pointers, so it has to be built after MakeManager has
    // filled them. The last entry is for rank 3, which lies past the three configured prizes and
    // still yields the standard case.
    const zorvik::RewardCase* expected[] = {standard, standard, heroic, standard};
    for (int rank = 0; rank < 4; ++rank) {
        Rating::Rank = rank;
        EXPECT_EQ(Rating::GetNextPrizeTemplate(), expected[rank]) << rank;
    }
    Rating::Rank = 9;
    // The tenth rank has index 9, so its target is 5000 + 9 * 1000 = 14000.
    EXPECT_EQ(Rating::CalculateNextTarget(), 14000);
    EXPECT_EQ(Rating::GetLocalisedRankName(), "Private V");
}

TEST_F(HeroRatingTest, SaveLoadAndMergeByRank) {
    MakeManager();
    Bar(3, 700, 40);
    // Raising the save and load events directly sends the state through the global data store
    // without a save file. The bar is wiped in between, so the values checked afterwards can only
    // have come from the store.
    LoadSaveManager::onPreSave.Raise();
    Bar(0, 0, 0);
    LoadSaveManager::onPostLoad.Raise();
    EXPECT_EQ(Rating::Rank, 3);
    EXPECT_EQ(Rating::Progress, 700);
    EXPECT_EQ(Rating::PendingProgress, 40);
    // The wipe had set the target to 5000. Loading brings it back in line with rank 3: 5000 + 3 *
    // 1000 = 8000.
    EXPECT_EQ(Rating::Target, 8000);

    struct Case {
        int cloudRank, localRank;
        bool cloudBar;
    };
    // The three cases are a higher cloud rank, a higher local rank and a tie, which goes to the
    // cloud. cloudBar says whose progress and pending values are expected.
    for (const Case& c : {Case{5, 4, true}, Case{5, 6, false}, Case{5, 5, true}}) {
        zorvik::PrivateSaveData cloud;
        zorvik::PrivateSaveData patch;
        cloud.globalData.SetValueForKey(Rating::HERO_RATING_RANK, GlobalDataManager::ToJson(c.cloudRank));
        cloud.globalData.SetValueForKey(Rating::HERO_RATING_PROGRESS, GlobalDataManager::ToJson(111));
        cloud.globalData.SetValueForKey(Rating::HERO_RATING_PENDING_PROGRESS, GlobalDataManager::ToJson(11));
        patch.globalData.SetValueForKey(Rating::HERO_RATING_RANK, GlobalDataManager::ToJson(c.localRank));
        patch.globalData.SetValueForKey(Rating::HERO_RATING_PROGRESS, GlobalDataManager::ToJson(222));
        patch.globalData.SetValueForKey(Rating::HERO_RATING_PENDING_PROGRESS, GlobalDataManager::ToJson(22));
        // The result of the merge is written into the patch. Rank, progress and pending progress
        // must come from the same side, since progress earned at one rank means nothing against
        // the target of another.
        LoadSaveManager::onCustomMerge.Raise(cloud, patch);
        EXPECT_EQ(patch.globalData.GetValueForKey(Rating::HERO_RATING_RANK),
                  GlobalDataManager::ToJson(std::max(c.cloudRank, c.localRank)));
        EXPECT_EQ(patch.globalData.GetValueForKey(Rating::HERO_RATING_PROGRESS), GlobalDataManager::ToJson(c.cloudBar ? 111 : 222));
        EXPECT_EQ(patch.globalData.GetValueForKey(Rating::HERO_RATING_PENDING_PROGRESS),
                  GlobalDataManager::ToJson(c.cloudBar ? 11 : 22));
    }
}

TEST_F(HeroRatingTest, ABadStoredRankLoadsAsZeroAndARankPastTheIconsShowsTheLast) {
    Rating* manager = MakeManager();
    // Only the last icon gets a texture, so the comparison at the end can match no other slot.
    manager->rankIcons[49].texture = engine::World::CreateAsset<engine::Texture2D>("Last", 4, 4);
    GlobalDataManager::Set<int>(Rating::HERO_RATING_RANK, -2);
    LoadSaveManager::onPostLoad.Raise();
    EXPECT_EQ(Rating::Rank, 0);
    EXPECT_EQ(Rating::Target, 5000);
    EXPECT_TRUE(Logged("below 0", engine::LogLevel::Warning));
    // Setting the rank directly skips the correction made on loading, so GetRankIcon has to limit
    // the index to 49 itself.
    Rating::Rank = 80;
    EXPECT_EQ(Rating::GetRankIcon().texture.Get(), manager->rankIcons[49].texture.Get());
}

// The popup as the game shows it, on a popup layer.
class HeroRatingPopupTest : public HeroRatingTest {
protected:
    void SetUp() override {
        HeroRatingTest::SetUp();
        ui_scene::MakeFrameServices();
        // The layer needs the two crate reward popups besides the rating popup, because opening
        // the prize at the end of a rank-up goes through them.
        ui_scene::MakeManager("PopupLayer", [&](engine::GameObject& go, zorvik::UIMenuManager& m) {
            m.mainUIMenuManager = false;
            m.preInstanceMenus = false;
            m.menuTransform = go.GetTransform();
            m.menusTemplates.emplace_back(engine::Templates::Get(zorvik::Constants::Popups::HeroRatingPopup));
            m.menusTemplates.emplace_back(engine::Templates::Get(zorvik::Constants::Popups::CrateRewardPopup));
            m.menusTemplates.emplace_back(engine::Templates::Get(zorvik::Constants::Popups::CrateRewardSummaryPopup));
            go.AddComponent<zorvik::UIPopupMananger>();
        });
        RunFrame();
    }

    // Opens the popup through the manager, as the game does, and takes it from the top of the
    // popup layer. The result is null if no menu opened, so callers assert on it before using it.
    static zorvik::HeroRatingPopup* Open() {
        Rating::ShowHeroRatingPopup();
        const zorvik::UIMenu* top = zorvik::UIPopupMananger::GetInstance()->GetCurrentMenu();
        return top ? top->GetGameObject()->GetComponent<zorvik::HeroRatingPopup>() : nullptr;
    }

};

TEST_F(HeroRatingPopupTest, AFilledBarRanksUpOpensTheCompletedRanksPrizeAndKeepsTheRestPending) {
    MakeManager(2.0f, {Prize::HeroicCase, Prize::StandardCase});
    Multiplier(12);
    // Only 10 points are missing, so 10 of the 100 pending fill the bar and 90 are left. At 4990
    // of 5000 just 0.2% of the two-second clip remains, about 4 ms, so a few frames are enough to
    // reach the rank-up.
    Bar(0, 4990, 100);
    zorvik::HeroRatingPopup* popup = Open();
    ASSERT_NE(popup, nullptr);
    // Ranks count from 0 inside and from 1 on screen, so rank 0 is shown as 01.
    EXPECT_EQ(popup->rankCounter->GetText(), "01<size=50%>/50</size>");
    EXPECT_EQ(popup->multiplier->GetText(), "XP x12");
    EXPECT_EQ(popup->reward.Get(), heroic);

    RunFrames(3);
    ASSERT_TRUE(popup->tallying) << "the bar filled and the rank-up sequence runs";
    popup->Dismiss();
    RunSeconds(1.0);
    EXPECT_FALSE(popup->simplePopup->Dismissed()) << "dismiss does nothing during the sequence";
    EXPECT_EQ(Rating::Rank, 1);
    EXPECT_EQ(popup->rankCounter->GetText(), "02<size=50%>/50</size>");

    // The count is taken before the case opens, so the difference below is the payout of this
    // prize alone.
    const int coinsBefore = zorvik::VirtualCurrencyManager::GetEarned(zorvik::StatID::CurrencyCoins);
    RunSeconds(1.2);
    EXPECT_FALSE(popup->tallying);
    EXPECT_EQ(Rating::PendingProgress, 90);
    EXPECT_EQ(popup->rankName->GetText(), "Recruit II");
    RunSeconds(4.0);  // the opening popup reveals and grants the case's coins
    // Heroic pays 20 and standard pays 10. By now the rank is 1, whose prize is the standard case,
    // so 20 can only come from the prize of rank 0.
    EXPECT_EQ(zorvik::VirtualCurrencyManager::GetEarned(zorvik::StatID::CurrencyCoins) - coinsBefore, 20)
        << "the prize of the rank just completed is opened";

    // Closing destroys the popup, so the raw pointer must not be used afterwards. The reference
    // turns false once its object is gone.
    const engine::Ref<zorvik::HeroRatingPopup> held = popup;
    popup->Dismiss();
    RunSeconds(0.5);
    EXPECT_FALSE(held) << "closed once the case opened";
}

// The prize is owed from the moment the rank is reached: a save during the rank-up animation holds
// the new rank with the prize still owed, and a popup taken away before the case opens leaves it owed.
TEST_F(HeroRatingPopupTest, ThePrizeIsOwedFromTheRankUpWhateverHappensToThePopup) {
    MakeManager(2.0f, {Prize::HeroicCase, Prize::StandardCase});
    Bar(0, 4990, 100);
    zorvik::HeroRatingPopup* popup = Open();
    ASSERT_NE(popup, nullptr);
    const int coins = zorvik::VirtualCurrencyManager::GetEarned(zorvik::StatID::CurrencyCoins);
    // One second is enough to reach the new rank but ends before the case opens, which is the
    // moment this test is about.
    RunSeconds(1.0);
    ASSERT_EQ(Rating::Rank, 1);
    ASSERT_EQ(zorvik::OwedRewardCases::All().size(), 1u);
    EXPECT_EQ(zorvik::GlobalDataManager::Get<int>(Rating::HERO_RATING_RANK), 1) << "in the store without a full save";
    EXPECT_TRUE(zorvik::GlobalDataManager::ContainsKey(zorvik::OwedRewardCases::OWED_REWARD_CASES));

    // The popup's own Dismiss is ignored during the sequence, so the popup is removed through the
    // popup manager instead.
    zorvik::UIPopupMananger::DismissObject(popup->GetGameObject(), zorvik::UIMenuManager::TransitionType::Forward);
    RunSeconds(5.0);
    EXPECT_EQ(zorvik::OwedRewardCases::All().size(), 1u) << "still owed, to be offered again";
    EXPECT_EQ(zorvik::VirtualCurrencyManager::GetEarned(zorvik::StatID::CurrencyCoins), coins);
}

TEST_F(HeroRatingPopupTest, ABarThatStaysShortEndsWithoutRankUpAndDismissWorks) {
    MakeManager();
    Multiplier(1);
    Bar(0, 100, 50);
    zorvik::HeroRatingPopup* popup = Open();
    ASSERT_NE(popup, nullptr);
    // Three seconds outlast the two-second clip, so the tally is over: 100 + 50 = 150, far below
    // 5000, and no rank-up sequence starts.
    RunSeconds(3.0);
    EXPECT_EQ(Rating::Progress, 150);
    EXPECT_EQ(Rating::Rank, 0);
    EXPECT_FALSE(popup->tallying);
    const engine::Ref<zorvik::HeroRatingPopup> held = popup;
    popup->Dismiss();
    RunSeconds(0.5);
    EXPECT_FALSE(held);
}

TEST_F(HeroRatingTest, DisplayShowsRankAndMultiplierAndLightsTheCaseOncePerFill) {
    MakeManager(0.0f);
    Multiplier(12);
    engine::GameObject* go = engine::GameObject::Create("Display");
    // The display is wired while inactive and filled in on activation, so the bar must be set
    // before that for the first texts to be right.
    go->SetActive(false);
    auto* display = go->AddComponent<zorvik::HeroRatingDisplay>();
    display->rankNumber = engine::GameObject::Create("Rank")->AddComponent<engine::RichText>();
    display->multiplier = engine::GameObject::Create("Multiplier")->AddComponent<engine::RichText>();
    display->barCounter = engine::GameObject::Create("Counter")->AddComponent<engine::RichText>();
    display->rankReward = engine::GameObject::Create("Reward")->AddComponent<zorvik::CaseMenuItemSimple>();
    Bar(0, 4000, 2000);
    go->SetActive(true);
    EXPECT_EQ(display->rankNumber->GetText(), "01");
    EXPECT_EQ(display->multiplier->GetText(), "<size=60%>X</size>12");
    EXPECT_EQ(display->barCounter->GetText(), "4,000<size=80%>/5,000</size>");
    EXPECT_FLOAT_EQ(display->rankReward->greyScalar, 1.0f);
    EXPECT_FALSE(display->full);

    // The tally moves 1000 of the 2000 pending points and fills the bar. The case then loses its
    // grey and the open text starts to flash.
    Tally();
    EXPECT_TRUE(display->full);
    EXPECT_FLOAT_EQ(display->rankReward->greyScalar, 0.0f);
    EXPECT_TRUE(display->rankReward->flashOpen);
    // Turned off by hand so that a second lighting would be visible as the flag coming back on.
    display->rankReward->FlashOpenText(false);
    Tally();  // still full: no second lighting
    EXPECT_FALSE(display->rankReward->flashOpen);
}

}  // namespace
