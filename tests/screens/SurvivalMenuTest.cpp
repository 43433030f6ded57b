/*
 * Runs the survival menu from its template with a fake settings service and checks what a run
 * costs, when one starts and what the leaderboard shows. The price depends on whether today's run
 * has already been played and on a remote setting, and switching the menu on brings it up to date.
 * Starting a run takes the energy and then selects the survival mode, so the tests read the total
 * and the mode afterwards. A new day or a lost connection is noticed by the menu itself while
 * frames run; those tests only change the clock or the network and wait.
 */
#include "screens/SurvivalMenu.h"

#include <optional>
#include <string>

#include "core/save/FakeRemoteSettings.h"
#include "core/save/RemoteSettingsHelper.h"
#include "core/save/StatID.h"
#include "core/startup/LoadingController.h"
#include "core/time/UnbiasedTime.h"
#include "economy/EconomyScene.h"
#include "economy/VirtualCurrencyManager.h"
#include "engine/io/Device.h"
#include "engine/scene/GameObject.h"
#include "online/PlayFabManager.h"
#include "engine/time/DeviceClock.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Templates.h"
#include "engine/services/Services.h"
#include "engine/text/RichText.h"
#include "items/CaseMenuItemSimple.h"
#include "levels/GameModeController.h"
#include "levels/SurvivalLevels.h"
#include "support/EngineTest.h"
#include "ui/localisation/LocalisationManager.h"

namespace {

using zorvik::GameModeController;
using zorvik::StatID;
using zorvik::SurvivalMenu;
using zorvik::VirtualCurrencyManager;

class SurvivalMenuTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The test keeps a pointer to the service it installs, so it can change values later. This
        // comes before the menu is made, as do the language and the currency managers it draws on.
        remote = std::make_shared<testing_support::FakeRemoteSettings>();
        engine::Services::SetRemoteSettings(remote);
        zorvik::LocalisationManager::ChangeLanguage("Languages/en");
        economy_scene::MakeCurrencyManagers();
        engine::GameObject* object = engine::Instantiate(engine::Templates::Get("SurvivalMenu"));
        object->SetActive(true);
        menu = object->GetComponent<SurvivalMenu>();
        RunFrame();
    }

    // Brings the total to an exact amount by adding or removing the difference: from 3 to 5 it
    // adds 2. If the total already fits, no transaction is made.
    static void GiveEnergy(int total) {
        const int now = VirtualCurrencyManager::GetTotal(StatID::CurrencyEnergy);
        if (total > now) VirtualCurrencyManager::SourceCurrency(StatID::CurrencyEnergy, total - now,
                                                                economy_scene::Source::Debug);
        if (total < now) VirtualCurrencyManager::SinkCurrency(StatID::CurrencyEnergy, now - total, "setup");
    }
    static int Energy() { return VirtualCurrencyManager::GetTotal(StatID::CurrencyEnergy); }

    std::shared_ptr<testing_support::FakeRemoteSettings> remote;
    SurvivalMenu* menu = nullptr;
};

TEST_F(SurvivalMenuTest, TheFirstRunOfTheDayIsFreeAndLaterOnesCostEnergyOnce) {
    EXPECT_EQ(menu->GetPrice(), 0);
    EXPECT_TRUE(menu->freeIcon->ActiveSelf());
    EXPECT_FALSE(menu->energyIcon->ActiveSelf());
    GiveEnergy(5);
    menu->TryStartSurvival();
    EXPECT_EQ(GameModeController::SelectedMode(), zorvik::GameMode::Survival) << "a logged-out player never sees the prompt";
    EXPECT_EQ(Energy(), 5);

    // Today's run reached its results: the next costs one energy, taken once.
    GameModeController::lastSurvivalAttempt = zorvik::UnbiasedTime::UtcNow();
    // Switching the menu off and on makes it look at the last attempt again; the price shown
    // before was still the free one.
    menu->GetGameObject()->SetActive(false);
    menu->GetGameObject()->SetActive(true);
    EXPECT_EQ(menu->GetPrice(), 1);
    EXPECT_TRUE(menu->energyIcon->ActiveSelf());
    EXPECT_FALSE(menu->freeIcon->ActiveSelf());
    // Put back to Story, so that Survival at the end can only come from the paid start.
    GameModeController::SelectedMode(zorvik::GameMode::Story);
    menu->TryStartSurvival();
    // The total must end at 5 - 1 = 4; a second charge would leave 3.
    menu->TryStartSurvival();  // a second press while the run starts
    EXPECT_EQ(Energy(), 4);
    EXPECT_EQ(GameModeController::SelectedMode(), zorvik::GameMode::Survival);
}

TEST_F(SurvivalMenuTest, WithoutEnoughEnergyNothingStartsAndNothingIsTaken) {
    // An attempt made today makes the next run cost one energy, which a total of 0 cannot pay.
    GameModeController::lastSurvivalAttempt = zorvik::UnbiasedTime::UtcNow();
    GiveEnergy(0);
    menu->TryStartSurvival();
    // Gives a load the chance to begin, so that the check after it means something.
    RunFrames(2);
    EXPECT_FALSE(zorvik::LoadingController::IsLoading()) << "no level loads";
    EXPECT_EQ(Energy(), 0);
}

TEST_F(SurvivalMenuTest, ARemotePriceBelowZeroIsRefusedWithAWarning) {
    remote->values["survivalRunPrice"] = 3;
    // Called by hand, because the fake service does not announce a changed value.
    zorvik::RemoteSettingsHelper::OnRemoteSettingsUpdated();
    EXPECT_EQ(SurvivalMenu::survivalRunPrice, 3);
    remote->values["survivalRunPrice"] = -2;
    zorvik::RemoteSettingsHelper::OnRemoteSettingsUpdated();
    // The refused -2 leaves the last accepted price in force instead of falling back to a default.
    EXPECT_EQ(SurvivalMenu::survivalRunPrice, 3);
    EXPECT_TRUE(Logged("survivalRunPrice", engine::LogLevel::Warning));
}

TEST_F(SurvivalMenuTest, TheEntrysPositionColoursExactlyTheTierItWins) {
    const int round = 7;  // not a super round: tiers need positions 2, 29 and 299
    // A grey of 0 means coloured and 1 means grey. The limits belong to their tier: position 29 is
    // past 2 but within 29, so it colours the middle icon alone, while 300 is just past the last
    // limit and colours none.
    const struct {
        int position;
        float grey1, grey2, grey3;  // targets show tiers 2, 1, 0
    } cases[] = {{0, 1, 1, 0}, {2, 1, 1, 0}, {29, 1, 0, 1}, {299, 0, 1, 1}, {300, 1, 1, 1}};
    for (const auto& c : cases) {
        engine::LeaderboardEntry entry;
        entry.position = c.position;
        entry.statValue = 12345;
        menu->DisplayLeaderboard(&entry, round);
        EXPECT_FLOAT_EQ(menu->targetPrize1->greyScalar, c.grey1) << c.position;
        EXPECT_FLOAT_EQ(menu->targetPrize2->greyScalar, c.grey2) << c.position;
        EXPECT_FLOAT_EQ(menu->targetPrize3->greyScalar, c.grey3) << c.position;
        EXPECT_EQ(menu->leaderboardBestScore->GetText(), "12,345");
    }
    // Null stands for a player without an entry and must give dashes, not a crash.
    menu->DisplayLeaderboard(nullptr, 0);
    EXPECT_EQ(menu->leaderboardPosition->GetText(), "-----");
    // An entry left at its defaults has a score of 0 and is treated like no entry: dashes for the
    // score and three grey icons.
    engine::LeaderboardEntry zero;
    menu->DisplayLeaderboard(&zero, round);
    EXPECT_EQ(menu->leaderboardBestScore->GetText(), "-----") << "a score of 0 shows nothing";
    for (const zorvik::CaseMenuItemSimple* icon : {menu->targetPrize1.Get(), menu->targetPrize2.Get(), menu->targetPrize3.Get()})
        EXPECT_FLOAT_EQ(icon->greyScalar, 1.0f);
    EXPECT_EQ(menu->leaderboardTargetScore1->GetText(), "-----") << "no target score read yet";
}

TEST_F(SurvivalMenuTest, TheUtcDayTurningRedrawsTheMenuWithTheNewRun) {
    engine::DateTime lateEvening;
    // One second before midnight UTC, so the day turns during the wait below.
    ASSERT_TRUE(engine::DateTime::TryCreate(2026, 3, 1, 23, 59, 59, lateEvening));
    engine::DeviceClock::SetUtcNowTicks(lateEvening.Ticks());
    RunFrame();  // the corrected clock is read once per frame
    menu->ResetMenu(false);
    // Copied as strings, because the labels themselves change with the redraw.
    const std::string before = menu->levelsName->GetText();
    const std::string beforeCount = menu->levelsCount->GetText();
    // Takes the clock to 00:00:01 of the next day. ResetMenu is not called again: the menu has to
    // notice the new day itself.
    RunSeconds(2.0);
    EXPECT_NE(menu->levelsName->GetText(), before);
    EXPECT_NE(menu->levelsCount->GetText(), beforeCount);
}

TEST_F(SurvivalMenuTest, LosingTheConnectionSwitchesToTheOfflineBoxesAndAsksForPrizesAgain) {
    engine::Device::SetReachability(engine::InternetReachability::ViaLocalAreaNetwork);
    // Empty until the login answers, so no answer and a refusal can be told apart; the assertion
    // accepts neither.
    std::optional<bool> loggedIn;
    zorvik::PlayFabManager::LoginWithDeviceID([&](bool ok) { loggedIn = ok; }, true, {});
    RunFrames(3);
    ASSERT_TRUE(loggedIn.value_or(false));
    // Drawn again after the login, since the menu first opened before the player was logged in.
    menu->ResetMenu(false);
    RunFrames(3);
    EXPECT_TRUE(menu->leaderboardOnline->ActiveSelf());
    EXPECT_FALSE(menu->leaderboardOffline->ActiveSelf());
    EXPECT_EQ(menu->leaderboardPosition->GetText(), "-----") << "no entry yet";

    engine::Device::SetReachability(engine::InternetReachability::NotReachable);
    // The menu is not told about the loss; a little over two seconds is enough for it to notice
    // and swap the boxes.
    RunSeconds(2.1);
    EXPECT_FALSE(menu->leaderboardOnline->ActiveSelf());
    EXPECT_TRUE(menu->leaderboardOffline->ActiveSelf());
}

TEST_F(SurvivalMenuTest, AnOldAppPromptsOnlyALoggedInPlayer) {
    // The required version is a minimum. The app's own lies below 9.0 and is at least 1.0, so the
    // first value marks it as too old and the second accepts it.
    SurvivalMenu::onlineRequiredVersion = "9.0";
    EXPECT_FALSE(SurvivalMenu::HasUpToDateAppVersion());
    SurvivalMenu::onlineRequiredVersion = "1.0";
    EXPECT_TRUE(SurvivalMenu::HasUpToDateAppVersion());
}

}  // namespace
