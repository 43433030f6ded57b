// The survival leaderboard on the local back end: scores of a round, the offline best, the version
// gate and the once-only settlement of a finished round's prize.
#include <functional>
#include <optional>
#include <string>

#include "core/save/GlobalDataManager.h"
#include "core/save/JsonDateTime.h"
#include "core/save/LoadSaveManager.h"
#include "core/save/PrivateSaveData.h"
#include "core/time/UnbiasedTime.h"
#include "engine/io/Json.h"
#include "engine/io/JsonWrappers.h"
#include "engine/scene/GameObject.h"
#include "engine/services/Deliveries.h"
#include "engine/time/DeviceClock.h"
#include "levels/GameModeController.h"
#include "levels/SurvivalLevels.h"
#include "items/RewardCaseManager.h"
#include "online/LeaderboardPrizeOffer.h"
#include "online/PlayFabManager.h"
#include "screens/SurvivalMenu.h"
#include "support/PlayFabFixture.h"

namespace {

using zorvik::GameModeController;
using zorvik::PlayFabManager;
using zorvik::SurvivalLevels;

constexpr const char* kDaily = "SurvivalZorvikDaily";

class SurvivalLeaderboardTest : public online_test::PlayFabFixture {
protected:
    void SetUp() override {
        PlayFabFixture::SetUp();
        SpawnManagers();
        ASSERT_TRUE(LoginAndWait());
        RunFrames(3);
    }

    static void SpawnManagers() {
        engine::GameObject::Create("GameModeController")->AddComponent<GameModeController>();
        engine::GameObject* root = engine::GameObject::Create("SurvivalLevels");
        auto* levels = root->AddComponent<SurvivalLevels>();
        levels->survivalLeaderboardPrize = engine::GameObject::Create("Prize")->AddComponent<zorvik::LeaderboardPrizeOffer>();
        levels->survivalCompletionPrize = engine::GameObject::Create("Completion")->AddComponent<zorvik::LeaderboardPrizeOffer>();
    }

    // A run of today starts and its version request answers.
    static void StartRun() {
        GameModeController::StartSurvivalRun("");
        RunFrames(3);
    }

    // The player's own score on the board in the current round; none without a row.
    static std::optional<int> BoardScore(std::optional<int> version = std::nullopt) {
        std::optional<int> score;
        PlayFabManager::GetLeaderboardEntry(kDaily, [&](const engine::LeaderboardEntry* e, int) {
            if (e && e->playerId == PlayFabManager::PlayFabId()) score = e->statValue;
        }, version);
        RunFrames(2);
        return score;
    }

    static void Tally(int score) {
        GameModeController::SetHighScore(score);
        RunFrames(3);
    }

    static void NextDay() {
        engine::DeviceClock::SetUtcNowTicks(engine::DeviceClock::UtcNowTicks() + engine::DeviceClock::TicksPerSecond * 86400);
        RunFrame();
    }

    static void Settle() {
        GameModeController::UpdatePendingPrizes();
        RunFrames(5);
    }
};

TEST_F(SurvivalLeaderboardTest, TheRoundsBestIsSubmittedUntilTheBackEndTakesIt) {
    StartRun();
    ASSERT_TRUE(GameModeController::leaderboardVersionSet);
    backend->FailNext(1, engine::BackendErrorCode::ServiceUnavailable, "UpdateStatistics");
    Tally(4000);
    EXPECT_EQ(GameModeController::offlineSurvivalScore, 4000);
    EXPECT_EQ(BoardScore(), std::nullopt);
    // A lower run submits the round's best; its success clears the offline score.
    Tally(3000);
    EXPECT_EQ(BoardScore(), 4000);
    EXPECT_EQ(GameModeController::offlineSurvivalScore, 0);

    // A failed submission of the round in progress is kept through failed and empty settlements
    // and sent again until it gets through.
    backend->FailNext(1, engine::BackendErrorCode::ServiceUnavailable, "UpdateStatistics");
    Tally(6000);
    backend->FailNext(1, engine::BackendErrorCode::ServiceUnavailable, "GetStatisticVersions");
    Settle();
    EXPECT_EQ(GameModeController::offlineSurvivalScore, 6000);
    backend->FailNext(1, engine::BackendErrorCode::ServiceUnavailable, "UpdateStatistics");
    Settle();  // the round before has no entry; the resubmission fails
    EXPECT_EQ(GameModeController::offlineSurvivalScore, 6000);
    Settle();
    EXPECT_EQ(BoardScore(), 6000);
    EXPECT_EQ(GameModeController::offlineSurvivalScore, 0);

    // The next run's start sends a kept best of its round too.
    backend->FailNext(1, engine::BackendErrorCode::ServiceUnavailable, "UpdateStatistics");
    Tally(7000);
    StartRun();
    EXPECT_EQ(BoardScore(), 7000);
    EXPECT_EQ(GameModeController::offlineSurvivalScore, 0);
}

TEST_F(SurvivalLeaderboardTest, OnlyAnAnsweredVersionOfAnUpToDateAppTakesScores) {
    StartRun();
    Tally(100);
    ASSERT_EQ(BoardScore(), 100);
    // The next run's version request fails: nothing goes to the last run's round.
    backend->FailNext(1, engine::BackendErrorCode::ServiceUnavailable, "GetStatisticVersions");
    StartRun();
    EXPECT_FALSE(GameModeController::leaderboardVersionSet);
    Tally(700);
    EXPECT_EQ(BoardScore(), 100);

    zorvik::SurvivalMenu::onlineRequiredVersion = "99.0";
    StartRun();
    EXPECT_FALSE(GameModeController::leaderboardVersionSet);
    GameModeController::SetPendingSurvivalPosition(0, static_cast<int>(GameModeController::leaderboardVersion));
    EXPECT_FALSE(GameModeController::leaderboardVersionSet) << "showing the entry does not open the gate";
    GameModeController::leaderboardVersionSet = true;
    Tally(800);
    EXPECT_EQ(BoardScore(), 100) << "the high score tests the gate itself";
}

TEST_F(SurvivalLeaderboardTest, AFinishedRoundIsSettledOnceAndItsPrizeWaitsUntilShown) {
    StartRun();
    const uint32_t round = GameModeController::leaderboardVersion;
    ASSERT_EQ(round % 7, 6u) << "a normal round";
    Tally(500);
    GameModeController::SetPendingSurvivalPosition(0, static_cast<int>(round));

    // The round is still running: its pending position is not settled.
    Settle();
    EXPECT_EQ(GameModeController::LastAwardedSurvivalVersion(), 0);
    EXPECT_FALSE(SurvivalLevels::HasPendingPrize());
    // Before any round has ended nothing is asked.
    GameModeController::OnGetLeaderboardVersion(true, 0);
    EXPECT_EQ(engine::Deliveries::Pending(), 0u);
    // A failed entry answer settles nothing either.
    GameModeController::OnGetLeaderboardEntry(nullptr, 0, round + 1);
    EXPECT_EQ(GameModeController::LastAwardedSurvivalVersion(), 0);

    NextDay();
    Settle();
    EXPECT_EQ(GameModeController::LastAwardedSurvivalVersion(), static_cast<int>(round) + 1);
    ASSERT_TRUE(SurvivalLevels::HasPendingPrize());
    EXPECT_TRUE(SurvivalLevels::pendingPrize);
    EXPECT_EQ(SurvivalLevels::pendingRarity, zorvik::CaseRarity::Epic);
    EXPECT_EQ(SurvivalLevels::pendingRound, static_cast<int>(round));
    Settle();
    EXPECT_EQ(GameModeController::LastAwardedSurvivalVersion(), static_cast<int>(round) + 1) << "settled once";

    // A quit before the offer: the saved prize comes back after a restart, on this device only.
    zorvik::LoadSaveManager::Save();
    RunFrames(3);
    Restart(DataDir(), "device-2");
    EXPECT_FALSE(SurvivalLevels::HasPendingPrize()) << "another device";
    Restart(DataDir(), "device-1");
    SpawnManagers();
    RunFrames(5);
    ASSERT_TRUE(SurvivalLevels::HasPendingPrize());
    EXPECT_EQ(GameModeController::LastAwardedSurvivalVersion(), static_cast<int>(round) + 1);
    SurvivalLevels::ShowPrize();
    const zorvik::LeaderboardPrizeOffer* offer = SurvivalLevels::instance->survivalLeaderboardPrize.Get();
    EXPECT_EQ(offer->round, static_cast<int>(round));
    EXPECT_EQ(offer->rewardCase.Get(), zorvik::RewardCaseManager::GetCaseByRarity(zorvik::CaseRarity::Epic));
    EXPECT_FALSE(SurvivalLevels::HasPendingPrize());
    zorvik::LoadSaveManager::Save();
    RunFrames(3);
    Restart(DataDir(), "device-1");
    SpawnManagers();
    RunFrames(5);
    EXPECT_FALSE(SurvivalLevels::HasPendingPrize()) << "shown once";
}

// A completion prize won and not yet collected is saved for the device that won it: a save shared
// with another device does not hand it out twice.
TEST_F(SurvivalLeaderboardTest, AWonCompletionPrizeWaitsOnTheDeviceThatWonItOnly) {
    GameModeController::SetCompletionPrizeWon(true);
    zorvik::LoadSaveManager::Save();
    RunFrames(3);
    Restart(DataDir(), "device-2");
    SpawnManagers();
    EXPECT_FALSE(GameModeController::CompletionPrizeWon) << "another device";
    Restart(DataDir(), "device-1");
    SpawnManagers();
    EXPECT_TRUE(GameModeController::CompletionPrizeWon);
    GameModeController::SetCompletionPrizeWon(false);
    zorvik::LoadSaveManager::Save();
    RunFrames(3);
    Restart(DataDir(), "device-1");
    SpawnManagers();
    EXPECT_FALSE(GameModeController::CompletionPrizeWon);
}

// A won prize keeps the moment of its win through a restart, so a later day hands out the winning
// day's prize. A save from before that moment was kept, or with it unreadable, takes the last
// attempt's (its tally stamped both at once); one after now is taken as now. The prize never takes
// a later day than its win's.
TEST_F(SurvivalLeaderboardTest, AWonCompletionPrizeKeepsTheMomentOfItsWin) {
    const engine::DateTime nextMorning(2026, 1, 8, 9);
    engine::DeviceClock::SetUtcNowTicks(engine::DateTime(2026, 1, 7, 23, 59, 58).Ticks());
    RunFrame();
    const engine::DateTime win = zorvik::UnbiasedTime::UtcNow();
    GameModeController::lastSurvivalAttempt = win;
    GameModeController::lastAttemptSet = true;
    GameModeController::SetCompletionPrizeWon(true);
    zorvik::LoadSaveManager::Save();
    RunFrames(3);
    Restart(DataDir(), "device-1", [&] { engine::DeviceClock::SetUtcNowTicks(nextMorning.Ticks()); });
    SpawnManagers();
    ASSERT_TRUE(GameModeController::CompletionPrizeWon);
    EXPECT_EQ(GameModeController::CompletionPrizeWonDate().ToIsoString(), win.ToIsoString());

    using zorvik::GlobalDataManager;
    const std::string dayKey = "SURVIVAL_COMPLETION_PRIZE_DAY_" + PlayFabManager::GetDeviceID();
    ASSERT_TRUE(GlobalDataManager::ContainsKey(dayKey));
    struct Case {
        const char* name;
        std::function<void()> edit;
        // Now, when unset.
        std::optional<engine::DateTime> read;
        bool warned;
    };
    const Case cases[] = {
        {"a save from before the moment was kept", [&] { GlobalDataManager::DataMap().erase(dayKey); }, win, false},
        {"the moment unreadable", [&] { GlobalDataManager::SetString(dayKey, "{\"content\":\"x\"}"); }, win, true},
        {"the moment after now", [&] { GlobalDataManager::SetDateTime(dayKey, nextMorning.AddDays(30.0)); }, {}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::Log::Clear();
        c.edit();
        zorvik::LoadSaveManager::onPostLoad.Raise();
        EXPECT_TRUE(GameModeController::CompletionPrizeWon);
        EXPECT_EQ(GameModeController::CompletionPrizeWonDate().ToIsoString(),
                  c.read.value_or(zorvik::UnbiasedTime::UtcNow()).ToIsoString());
        EXPECT_EQ(Logged("day of the won completion prize does not read", engine::LogLevel::Warning), c.warned);
    }

    // Handed out after today's prize was won on another device (a cloud merge brought its date), the
    // waiting prize of the day before leaves today's counted as given.
    GameModeController::SetSurvivalCompletionPrizeEarned(zorvik::UnbiasedTime::UtcNow());
    GameModeController::SetSurvivalCompletionPrizeEarned(win);
    EXPECT_TRUE(GameModeController::IsCompletionPrizeAwarded());
}

TEST_F(SurvivalLeaderboardTest, BadSavedValuesAndAnotherPlayersEntryGiveNeutralResults) {
    using zorvik::GlobalDataManager;
    GlobalDataManager::SetString(GameModeController::LAST_SURVIVAL_ATTEMPT, "\"yesterday\"");
    GlobalDataManager::SetString(GameModeController::PENDING_SURVIVAL_POSITION, "{\"content\":3}");
    GlobalDataManager::SetString(GameModeController::PENDING_SURVIVAL_VERSION, "{\"content\":-7}");
    GlobalDataManager::SetString(GameModeController::OFFLINE_SURVIVAL_SCORE_VERSION, "{\"content\":\"x\"}");
    GlobalDataManager::SetString(GameModeController::OFFLINE_SURVIVAL_SCORE, "{\"content\":900}");
    GlobalDataManager::SetString("PENDING_SURVIVAL_PRIZE_" + PlayFabManager::GetDeviceID(), "1|2|99");
    GlobalDataManager::SetString("SURVIVAL_COMPLETION_PRIZE_WON_" + PlayFabManager::GetDeviceID(), "{\"content\":\"x\"}");
    zorvik::LoadSaveManager::onPostLoad.Raise();
    EXPECT_FALSE(GameModeController::CompletionPrizeWon);
    EXPECT_TRUE(Logged("unreadable value for key SURVIVAL_COMPLETION_PRIZE_WON_", engine::LogLevel::Warning));
    EXPECT_FALSE(GameModeController::HasMadeSurvivalAttempt());
    EXPECT_EQ(GameModeController::pendingSurvivalPrizeVersion, -1);
    EXPECT_EQ(GameModeController::offlineSurvivalScore, 0);
    EXPECT_FALSE(SurvivalLevels::HasPendingPrize());
    EXPECT_TRUE(Logged("the saved pending position", engine::LogLevel::Warning));
    EXPECT_TRUE(Logged("the saved offline score", engine::LogLevel::Warning));
    EXPECT_TRUE(Logged("the saved prize", engine::LogLevel::Warning));

    // Another player's row of the finished round does not give its position to this player.
    engine::LeaderboardEntry other;
    other.playerId = "SOMEONE_ELSE";
    other.position = 0;
    other.statValue = 9000;
    GameModeController::OnGetLeaderboardEntry(&other, 40, 41);
    EXPECT_EQ(GameModeController::LastAwardedSurvivalVersion(), 0);
    EXPECT_FALSE(SurvivalLevels::HasPendingPrize());
}

TEST_F(SurvivalLeaderboardTest, ACloudMergeKeepsTheLaterDatesAndTheLargerPendingRound) {
    using zorvik::GlobalDataManager;
    const auto record = [](const engine::DateTime& attempt, int version) {
        zorvik::PrivateSaveData data;
        data.globalData.SetValueForKey(GameModeController::LAST_SURVIVAL_ATTEMPT,
                                       engine::Json::Write(engine::JsonWrapper<zorvik::JsonDateTime>{zorvik::JsonDateTime(attempt)}));
        data.globalData.SetValueForKey(GameModeController::PENDING_SURVIVAL_VERSION, GlobalDataManager::ToJson(version));
        return data;
    };
    zorvik::PrivateSaveData cloud = record(engine::DateTime(2026, 1, 9), 30);
    zorvik::PrivateSaveData local = record(engine::DateTime(2026, 1, 8), 41);
    zorvik::LoadSaveManager::onCustomMerge.Raise(cloud, local);
    EXPECT_EQ(GlobalDataManager::GetDateTimeFromValue(local.globalData.GetValueForKey(GameModeController::LAST_SURVIVAL_ATTEMPT)),
              engine::DateTime(2026, 1, 9));
    EXPECT_EQ(GlobalDataManager::FromJson<int>(local.globalData.GetValueForKey(GameModeController::PENDING_SURVIVAL_VERSION)), 41);
}

TEST_F(SurvivalLeaderboardTest, TheAttemptIsSavedOnItsOwnAndEndsAtUtcMidnight) {
    engine::DeviceClock::SetUtcNowTicks(engine::DateTime(2026, 1, 7, 23).Ticks());
    RunFrame();
    EXPECT_NEAR(GameModeController::GetSurvivalTimeLeft().TotalHours(), 1.0, 1e-3);
    GameModeController::lastSurvivalAttempt = zorvik::UnbiasedTime::UtcNow();
    GameModeController::lastAttemptSet = true;
    zorvik::LoadSaveManager::Save();
    RunFrames(3);
    Restart(DataDir(), "device-1");
    SpawnManagers();
    engine::DeviceClock::SetUtcNowTicks(engine::DateTime(2026, 1, 7, 23, 30, 0).Ticks());
    RunFrames(3);
    EXPECT_TRUE(GameModeController::HasMadeSurvivalAttempt()) << "no completion prize was ever earned";
    engine::DeviceClock::SetUtcNowTicks(engine::DateTime(2026, 1, 8, 0, 0, 1).Ticks());
    RunFrame();
    EXPECT_FALSE(GameModeController::HasMadeSurvivalAttempt());
}

}  // namespace
