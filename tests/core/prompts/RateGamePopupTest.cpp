// The rate prompt in the booted game: when it asks, what the answers store and how they hold it back.
#include "core/prompts/RateGamePopup.h"

#include <string>

#include "core/prompts/PlayerPrefKeys.h"
#include "core/save/Constants.h"
#include "core/save/StatCounter.h"
#include "debug/DebugSoakTest.h"
#include "core/startup/Scene.h"
#include "core/startup/SceneHelper.h"
#include "core/time/SessionManager.h"
#include "engine/io/Application.h"
#include "engine/io/Preferences.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/services/LocalLinkService.h"
#include "engine/services/Services.h"
#include "levels/LevelDefinition.h"
#include "support/EngineTest.h"
#include "support/MenuWaits.h"
#include "ui/menus/UIMenu.h"
#include "ui/menus/UIMenuManager.h"
#include "ui/menus/UIPopupMananger.h"

namespace {

using zorvik::RateGamePopup;
using zorvik::UIMenuManager;
using zorvik::UIPopupMananger;

class RateGamePopupTest : public testing_support::EngineTest {
protected:
    // Gives an empty name while there is no manager or no current menu, as in the first frames of
    // a boot, so callers can compare it without checking for null.
    static std::string TopMenu(const UIMenuManager* manager) {
        const zorvik::UIMenu* menu = manager ? manager->GetCurrentMenu() : nullptr;
        return menu ? menu->GetGameObject()->GetName() : std::string();
    }

    static void BootToMainMenu() {
        engine::SceneManager::LoadScene(0);
        // Stops as soon as the main menu is on top and has finished its transition; a popup asked
        // for during the transition could meet a menu that is still moving. If the menu never
        // comes, the loop runs out and the assertion below reports it.
        for (int frame = 0; frame < testing_support::kTutorialFrames; ++frame) {
            RunFrame();
            if (TopMenu(UIMenuManager::GetInstance()) == zorvik::Constants::Menus::MainMenu &&
                !UIMenuManager::GetInstance()->Transitioning())
                break;
        }
        ASSERT_EQ(TopMenu(UIMenuManager::GetInstance()), zorvik::Constants::Menus::MainMenu);
        RunFrames(10);
    }

    // A returning player in their second session who has reached the fifth ocean mission.
    static void MakeEligible() {
        // Both conditions are needed: the first test shows that reaching the mission without a
        // second session never brings up the prompt.
        zorvik::StatCounter::GetStatCounter(zorvik::SessionManager::sessionCountKey)->SetIntValue(2);
        zorvik::LevelDefinition::UnlockFromSceneName(zorvik::SceneHelper::Name(zorvik::Scene::Ocean05));
    }

    static bool Prompted() {
        // Half a second's worth of frames at 60 fps lets a popup finish opening or closing before
        // the check, so the same helper also proves that a prompt has gone.
        RunFrames(30);
        return UIPopupMananger::IsShowingPopup() && UIPopupMananger::IsCurrentPopup("RateGamePopup");
    }

    // One tally; whether the prompt is up after it.
    static bool Tally() {
        // A prompt left up by an earlier tally also gives true, so a test that needs a fresh
        // answer closes it first.
        RateGamePopup::TryShowRateAppPopup();
        return Prompted();
    }

    // Raises the event without changing the session count, which MakeEligible sets.
    static void NewSession() { zorvik::SessionManager::onSessionStart.Raise(); }
};

TEST_F(RateGamePopupTest, ReturningPlayersAreAskedFromTheSecondTallyOfASession) {
    BootToMainMenu();
    zorvik::LevelDefinition::UnlockFromSceneName(zorvik::SceneHelper::Name(zorvik::Scene::Ocean05));
    EXPECT_FALSE(Tally());
    EXPECT_FALSE(Tally()) << "never in the first session";

    MakeEligible();
    // The new session starts the tally again: the two calls above do not carry over, and the next
    // one counts as the first.
    NewSession();
    EXPECT_FALSE(Tally());
    EXPECT_TRUE(Tally());
    EXPECT_TRUE(Tally()) << "and every later tally of the session";
}

TEST_F(RateGamePopupTest, LaterCountsDownOverFiveSessionsAndNeverHoldsForGood) {
    BootToMainMenu();
    MakeEligible();
    // The first tally of a session never asks, so its result is ignored and the second one is
    // checked.
    Tally();
    ASSERT_TRUE(Tally());
    RateGamePopup::DelayRating();
    EXPECT_EQ(engine::Preferences::GetInt(zorvik::PlayerPrefKeys::RATE_DELAY), 5);
    RunFrames(30);
    EXPECT_FALSE(UIPopupMananger::IsCurrentPopup("RateGamePopup"));
    // Later stores 5 and each session start takes one off. With 4, 3, 2 or 1 left, even the second
    // tally stays silent.
    for (const int expected : {4, 3, 2, 1}) {
        NewSession();
        EXPECT_EQ(engine::Preferences::GetInt(zorvik::PlayerPrefKeys::RATE_DELAY), expected);
        Tally();
        EXPECT_FALSE(Tally()) << expected;
    }
    // The fifth session start brings the delay to 0, and from then on the usual rule applies
    // again: silent on the first tally, asking on the second.
    NewSession();
    EXPECT_EQ(engine::Preferences::GetInt(zorvik::PlayerPrefKeys::RATE_DELAY), 0);
    EXPECT_FALSE(Tally());
    EXPECT_TRUE(Tally()) << "the session that stored 0 asks again";

    RateGamePopup::SetNeverRate();
    EXPECT_EQ(engine::Preferences::GetInt(zorvik::PlayerPrefKeys::RATE_NEVER), 1);
    RateGamePopup::Reset();  // a restart reads the answer back
    engine::GameObject::Create("Prompt")->AddComponent<RateGamePopup>();
    EXPECT_TRUE(RateGamePopup::neverRateApp);
    // A refusal has no countdown: a new session and two tallies, enough to ask before, now bring
    // up nothing.
    NewSession();
    Tally();
    EXPECT_FALSE(Tally());
}

// Players who rated this major version at or after the requested version are not asked again.
TEST_F(RateGamePopupTest, TheVersionRuleHoldsBackOnlyPlayersWhoRatedARecentVersion) {
    BootToMainMenu();
    // The cases below are chosen around this version; with another major number their expected
    // answers would change.
    ASSERT_EQ(engine::Application::Version(), "1.140");
    struct Case {
        const char* lastRated;
        bool prompted;
    };
    // With 1.131 requested, 1.140 and 1.131 are recent enough to hold the prompt back. 1.100
    // shares the major version but is older, the empty text means no rating yet, and 0.900 belongs
    // to another major version, so those three are asked.
    for (const Case c : {Case{"1.140", false}, Case{"1.131", false}, Case{"1.100", true}, Case{"", true},
                         Case{"0.900", true}}) {
        MakeEligible();
        RateGamePopup::lastRatedVersion = c.lastRated;
        RateGamePopup::requestRateVersion = "1.131";
        NewSession();
        Tally();
        EXPECT_EQ(Tally(), c.prompted) << c.lastRated;
        // Used here to close the prompt. The delay it sets is cleared straight after, or it would
        // hold back the next case whatever its version.
        RateGamePopup::DelayRating();
        RateGamePopup::rateDelaySessions = 0;
        RunFrames(30);
    }
}

TEST_F(RateGamePopupTest, RatingStoresTheVersionAndOpensTheStorePageExceptInASoakRun) {
    auto links = std::make_shared<engine::LocalLinkService>();
    // Installed before the rating so that the opened page is recorded and can be read back.
    engine::Services::SetLinks(links);
    BootToMainMenu();
    MakeEligible();
    NewSession();
    Tally();
    ASSERT_TRUE(Tally());

    zorvik::DebugSoakTest::SetSoakEnabled(true);
    RateGamePopup::RateGame();
    EXPECT_TRUE(Prompted()) << "a soak run leaves the prompt up";
    EXPECT_TRUE(links->OpenedUrls().empty());
    zorvik::DebugSoakTest::SetSoakEnabled(false);

    RateGamePopup::RateGame();
    EXPECT_FALSE(Prompted());
    // The running version is stored, the same value the version rule later compares.
    EXPECT_EQ(engine::Preferences::GetString(zorvik::PlayerPrefKeys::RATE_VERSION), "1.140");
    ASSERT_EQ(links->OpenedUrls().size(), 1u);
    EXPECT_NE(links->OpenedUrls()[0].find("/store/apps/details?id="), std::string::npos);
}

TEST_F(RateGamePopupTest, UnreadablePreferencesAreLoggedAndKeepTheStartValues) {
    // Each preference is stored with the wrong type, text for the number and a number for the
    // text. Creating the component reads them; a failed read must leave the starting values and
    // one warning for each key.
    engine::Preferences::SetString(zorvik::PlayerPrefKeys::RATE_DELAY, "soon");
    engine::Preferences::SetInt(zorvik::PlayerPrefKeys::RATE_VERSION, 7);
    engine::GameObject::Create("Prompt")->AddComponent<RateGamePopup>();
    EXPECT_EQ(RateGamePopup::rateDelaySessions, 0);
    EXPECT_EQ(RateGamePopup::lastRatedVersion, "");
    EXPECT_TRUE(Logged("Preference RATE_DELAY is unreadable", engine::LogLevel::Warning));
    EXPECT_TRUE(Logged("Preference RATE_VERSION is unreadable", engine::LogLevel::Warning));
}

}  // namespace
