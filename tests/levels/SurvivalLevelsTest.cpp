/*
 * Pins down what the daily survival mode derives from a date or a round: the drawn levels, the
 * round number, the completion prize and the leaderboard tiers with their target scores. Dates are
 * mostly passed in directly; the round test moves the device clock instead. Debug day shift,
 * leaderboard version and target scores are static state, so the order of assignments and calls
 * inside a test matters.
 */
#include "levels/SurvivalLevels.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "core/startup/DebugTarloZorvik.h"
#include "core/startup/SceneHelper.h"
#include "engine/io/Application.h"
#include "engine/services/BackendService.h"
#include "engine/time/DeviceClock.h"
#include "levels/GameModeController.h"
#include "support/EngineTest.h"

namespace {

using zorvik::CaseRarity;
using zorvik::Scene;
using zorvik::SurvivalLevels;

// Fixture for tests of static functions: it holds no objects of its own, only a way to move the
// clock and a pool lookup.
class SurvivalLevelsTest : public testing_support::EngineTest {
protected:
    // The corrected clock reads the device clock once per frame.
    void SetClock(int year, int month, int day, int hour = 12) {
        engine::DeviceClock::SetUtcNowTicks(engine::DateTime(year, month, day, hour).Ticks());
        RunFrame();
    }

    static bool Contains(const std::vector<Scene>& pool, Scene scene) {
        return std::find(pool.begin(), pool.end(), scene) != pool.end();
    }
};

TEST_F(SurvivalLevelsTest, EachDayPlaysTheSameRunOnEveryCall) {
    const engine::DateTime wednesday(2026, 1, 7, 9);
    const engine::DateTime saturday(2026, 1, 10, 9);
    ASSERT_EQ(wednesday.DayOfWeek(), engine::DayOfWeek::Wednesday);
    ASSERT_EQ(saturday.DayOfWeek(), engine::DayOfWeek::Saturday);

    // A weekday run is two different levels from the day's pool followed by one from its final
    // levels. Wednesday uses index 2 of survivalRuns.
    const std::vector<Scene> alpine = SurvivalLevels::GetSurvivalLevels(wednesday);
    ASSERT_EQ(alpine.size(), 3u);
    for (int i = 0; i < 2; ++i) EXPECT_TRUE(Contains(SurvivalLevels::survivalRuns[2].levels, alpine[i])) << i;
    EXPECT_NE(alpine[0], alpine[1]);
    EXPECT_TRUE(Contains({Scene::AlpineRail02, Scene::AlpineRail09, Scene::AlpineRailBoss01}, alpine[2]));
    // 9:00 plus 14 hours is 23:00, still the same date, so the draw must not depend on the hour.
    EXPECT_EQ(SurvivalLevels::GetSurvivalLevels(wednesday.AddHours(14)), alpine) << "the same all day";
    EXPECT_EQ(SurvivalLevels::GetSurvivalDefinition(wednesday)->nameId, "ID_SURVIVAL_ALPINE_RAIL");
    // The draw is a fixed algorithm seeded with the day of the year: every device gets this run.
    EXPECT_EQ(alpine, (std::vector<Scene>{Scene::AlpineRail04, Scene::AlpineRail05, Scene::AlpineRail09}));

    // A weekend run is longer: four levels from the pool at index 5, then a boss as the fifth.
    const std::vector<Scene> weekend = SurvivalLevels::GetSurvivalLevels(saturday);
    ASSERT_EQ(weekend.size(), 5u);
    EXPECT_EQ(SurvivalLevels::GetSurvivalLevels(saturday.AddDays(1)).size(), 5u) << "Sunday too";
    for (int i = 0; i < 4; ++i) EXPECT_TRUE(Contains(SurvivalLevels::survivalRuns[5].levels, weekend[i])) << i;
    EXPECT_TRUE(Contains({Scene::OceanBoss01, Scene::JungleBoss01, Scene::AlpineRailBoss01, Scene::RocketbaseBoss01},
                         weekend[4]));
    EXPECT_EQ(SurvivalLevels::survivalRuns[5].levels.size(), 45u);
    for (const zorvik::SurvivalLevelsDefinition& run : SurvivalLevels::survivalRuns)
        EXPECT_FALSE(Contains(run.finalLevels, Scene::MoonBoss01)) << run.nameId;
}

TEST_F(SurvivalLevelsTest, TheRoundCountsDaysOrTheLargerLeaderboardVersion) {
    // The expected rounds fit a count of days from 6 July 2018: 7 July gives 1, and 1 September
    // gives 25 + 31 + 1 = 57. The version 30 wins against 1 and loses against 57.
    SetClock(2018, 7, 7);
    EXPECT_EQ(SurvivalLevels::GetRound(), 1);
    zorvik::GameModeController::leaderboardVersion = 30;
    EXPECT_EQ(SurvivalLevels::GetRound(), 30);
    SetClock(2018, 9, 1);  // 57 days in
    EXPECT_EQ(SurvivalLevels::GetRound(), 57) << "a version below the day count loses";
}

// The cases come in pairs that share a weekday, so the difference within a pair comes from the day
// of the year. Days 3 and 6, the multiples of three, give a tier above their partners on days 4
// and 7.
TEST_F(SurvivalLevelsTest, TheCompletionPrizeFollowsTheWeekdayAndTheDayOfTheYear) {
    const struct {
        engine::DateTime date;
        CaseRarity rarity;
    } cases[] = {
        {engine::DateTime(2021, 1, 3), CaseRarity::Epic},    // Sunday, day 3
        {engine::DateTime(2015, 1, 4), CaseRarity::Heroic},  // Sunday, day 4
        {engine::DateTime(2015, 1, 6), CaseRarity::Heroic},  // Tuesday, day 6
        {engine::DateTime(2020, 1, 7), CaseRarity::Common},  // Tuesday, day 7
    };
    for (const auto& c : cases)
        EXPECT_EQ(SurvivalLevels::GetSurvivalCompletionPrizeRarity(c.date), c.rarity) << c.date.DayOfYear();
}

// Positions count from 0, and a tier includes its last position. Round 10 uses the normal table,
// with tiers ending at 2, 29 and 299; rounds 8 and 9 use the super table, with tiers ending at 4,
// 49 and 499. The cases sit on both sides of these limits, where an off-by-one would show.
TEST_F(SurvivalLevelsTest, PrizeTiersByPositionForNormalAndSuperRounds) {
    const struct {
        int round;
        int position;
        std::optional<CaseRarity> prize;
    } cases[] = {
        {10, 0, CaseRarity::Epic},    {10, 2, CaseRarity::Epic},     {10, 3, CaseRarity::Heroic},
        {10, 29, CaseRarity::Heroic}, {10, 30, CaseRarity::Common},  {10, 299, CaseRarity::Common},
        {10, 300, std::nullopt},      {8, 0, CaseRarity::Elite},     {8, 4, CaseRarity::Elite},
        {9, 5, CaseRarity::Epic},     {9, 49, CaseRarity::Epic},     {8, 50, CaseRarity::Heroic},
        {8, 499, CaseRarity::Heroic}, {9, 500, std::nullopt},
    };
    for (const auto& c : cases) {
        const zorvik::LeaderboardPrize* prize = SurvivalLevels::GetSurvivalLeaderboardPrize(c.position, c.round);
        // A position beyond the last tier returns a null pointer. Both sides must agree on that
        // before either is dereferenced below.
        ASSERT_EQ(prize != nullptr, c.prize.has_value()) << c.round << " " << c.position;
        if (prize) {
            EXPECT_EQ(prize->rewardCaseRarity, *c.prize) << c.round << " " << c.position;
        }
    }
    // Index 7 is held to the last row of the normal table instead of reading beyond it.
    EXPECT_EQ(SurvivalLevels::GetSurvivalLeaderboardPrizeByIndex(7, 10).requiredPosition, 299) << "an index past the table";
}

TEST_F(SurvivalLevelsTest, TheDebugDayShiftActsInDebugBuildsOnly) {
    const engine::DateTime wednesday(2026, 1, 7, 9);
    const std::vector<Scene> today = SurvivalLevels::GetSurvivalLevels(wednesday);
    // Both switches have to be off for the shift to be ignored; further down, forcing debug alone
    // is enough to bring it into effect.
    engine::Application::SetDevelopmentBuild(false);
    zorvik::DebugTarloZorvik::SetForceDebug(false);
    SurvivalLevels::debugDayShift = 1;
    EXPECT_EQ(SurvivalLevels::GetSurvivalLevels(wednesday), today);
    // The run does not count as valid for the leaderboard here, although the shift left its levels
    // unchanged.
    EXPECT_FALSE(SurvivalLevels::ValidLeaderboardSurvivalRun());
    zorvik::DebugTarloZorvik::SetForceDebug(true);
    const std::vector<Scene> shifted = SurvivalLevels::GetSurvivalLevels(wednesday);
    // The shift goes back to 0 before the expected run is drawn; otherwise AddDays(1) would be
    // shifted again and give the run two days ahead.
    SurvivalLevels::debugDayShift = 0;
    EXPECT_EQ(shifted, SurvivalLevels::GetSurvivalLevels(wednesday.AddDays(1))) << "tomorrow's run";
    EXPECT_NE(shifted, today);
    SurvivalLevels::debugDayShift = 1;
    EXPECT_EQ(SurvivalLevels::GetSurvivalCompletionPrizeRarity(engine::DateTime(2021, 1, 2)), CaseRarity::Epic)
        << "Saturday day 2 shows Sunday day 3";
    EXPECT_EQ(SurvivalLevels::GetSurvivalLeaderboardPrize(0, 7)->rewardCaseRarity, CaseRarity::Elite)
        << "round 7 shows round 8";
}

TEST_F(SurvivalLevelsTest, TargetScoresAreFetchedAtMostOnceAMinuteUnlessForced) {
    int raised = 0;
    SurvivalLevels::onLeaderboardTargetScoresUpdated.Add(nullptr, [&] { ++raised; });
    SurvivalLevels::UpdateLeaderboardTargetScores(false);
    // The event is raised for the reset and for each page answer, failed ones included: 1 + 3 = 4.
    // The throttled call adds 1 to make 5, and the forced one repeats the full round of 4 to make
    // 9.
    EXPECT_EQ(raised, 4) << "the reset, then the three page answers (all failed without a login)";
    SurvivalLevels::UpdateLeaderboardTargetScores(false);
    EXPECT_EQ(raised, 5) << "within a minute only the event";
    SurvivalLevels::UpdateLeaderboardTargetScores(true);
    EXPECT_EQ(raised, 9);

    std::vector<engine::LeaderboardEntry> rows(4);
    const int positions[] = {2, 4, 29, 299};
    for (size_t i = 0; i < rows.size(); ++i) {
        rows[i].position = positions[i];
        rows[i].statValue = 1000 - static_cast<int>(i);
    }
    // Handing rows straight to the answer handler avoids a login. A row reaches a tier when its
    // position equals the tier's last position: 2 and 299 fill normal tiers 0 and 2 with 1000 and
    // 997, while 4 fills super tier 0 with 999.
    SurvivalLevels::OnUpdateLeaderboardTargetScores(true, &rows);
    EXPECT_EQ(SurvivalLevels::GetSurvivalLeaderboardPrizeByIndex(0, 10).GetTargetScoreString(), "1,000");
    EXPECT_EQ(SurvivalLevels::GetSurvivalLeaderboardPrizeByIndex(2, 10).GetTargetScoreString(), "997");
    EXPECT_EQ(SurvivalLevels::GetSurvivalLeaderboardPrizeByIndex(0, 8).requiredScore, 999) << "the super table's row 4";
    // The reset touches the normal table only, so its text falls back to dashes while the super
    // table's score stays valid.
    SurvivalLevels::ResetTargetScores();
    EXPECT_EQ(SurvivalLevels::GetSurvivalLeaderboardPrizeByIndex(0, 10).GetTargetScoreString(), "-----");
    EXPECT_TRUE(SurvivalLevels::GetSurvivalLeaderboardPrizeByIndex(0, 8).requiredScoreValid) << "the super table keeps its";
}

}  // namespace
