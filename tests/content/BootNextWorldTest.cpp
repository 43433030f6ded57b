// Each world's final boss that leads on, won in the booted game, then the next world's briefing and
// first mission, all played by the soak's taps, each tally gone through by the player: the boss's
// tally pays the boss's run, and the next world starts a new run, whose tally pays what its briefing
// and mission earned and nothing of the boss's: its score, coins, gems, first medals and high score.
#include <algorithm>
#include <cstdint>
#include <ostream>
#include <string>

#include "WonLevels.h"
#include "core/save/Constants.h"
#include "core/save/StatID.h"
#include "economy/VirtualCurrencyManager.h"
#include "levels/LevelController.h"
#include "levels/LevelDefinition.h"
#include "screens/OwedTallyRewards.h"
#include "support/EngineTest.h"
#include "support/MenuWaits.h"

namespace {

using namespace zorvik;
using won_levels::End;
using won_levels::RunStats;
using testing_support::TopMenuName;

struct Wallet {
    int coins = VirtualCurrencyManager::GetTotal(StatID::CurrencyCoins);
    int gems = VirtualCurrencyManager::GetTotal(StatID::CurrencyGems);
};

// What each level earned: the run stats' growth from its start to now.
class Earnings {
public:
    Earnings() { started = LevelController::onLevelStart.Add(nullptr, [this] { atStart = won_levels::Run(); }); }
    ~Earnings() { LevelController::onLevelStart.Remove(started); }
    Earnings(const Earnings&) = delete;
    Earnings& operator=(const Earnings&) = delete;

    RunStats Level() const { return won_levels::Run() - atStart; }

private:
    RunStats atStart;
    uint64_t started = 0;
};

// The tally just begun in the level `name`, for the run whose earlier levels earned `before` and
// whose last one is measured by `earnings`, played by the player until `over` holds. Its record
// owes what the run earned up to its end step, with the first medals of that score; the wallet
// takes that once (and the coins meter's payout, when the points fill it); the high score is the
// run's score as the tally ranks it.
template <class Over>
void ExpectTheTallyPaysTheRunOnce(const std::string& name, const RunStats& before, const Earnings& earnings,
                                  const Over& over) {
    SCOPED_TRACE(name);
    ASSERT_FALSE(OwedTallyRewards::All().empty()) << "the tally has begun";
    const LevelDefinition* level = LevelController::GetLevelDefinition(name);
    const OwedTallyReward owed = OwedTallyRewards::All().back();
    const Wallet wallet;
    const RunStats earned = before + earnings.Level();
    const int medals = level->NewMedalCount(earned.score);
    EXPECT_EQ(owed.score, earned.score) << "earned " << won_levels::Describe(earned);
    EXPECT_EQ(owed.coins, earned.coins);
    EXPECT_EQ(owed.medals, medals) << "first medals of its own score";
    EXPECT_EQ(owed.gems, earned.gems + medals);
    int meterCoins = 0;
    RunStats ranked = earned;
    bool reached = false;
    for (int i = 0; i < 6000 && !reached; ++i) {
        if (const OwedTallyReward* record = OwedTallyRewards::Find(owed.id)) meterCoins = std::max(meterCoins, record->meterCoins);
        if (TopMenuName() == Constants::Menus::TallyMenu) ranked = before + earnings.Level();
        won_levels::PlayerFrame();
        reached = over();
    }
    ASSERT_TRUE(reached) << "under " << TopMenuName() << " in " << won_levels::ActiveScene();
    EXPECT_EQ(OwedTallyRewards::Find(owed.id), nullptr) << "all paid";
    const Wallet after;
    EXPECT_EQ(after.coins - wallet.coins, owed.coins + meterCoins);
    EXPECT_EQ(after.gems - wallet.gems, owed.gems);
    EXPECT_EQ(level->GetHighScore(), ranked.score);
}

// A world's final boss, the next world's briefing and its first mission.
struct World {
    const char* boss;
    const char* briefing;
    const char* mission;
};

void PrintTo(const World& world, std::ostream* out) { *out << world.boss; }

class BootNextWorldTest : public testing_support::EngineTest, public ::testing::WithParamInterface<World> {};

TEST_P(BootNextWorldTest, EachTallyAfterTheFinalBossPaysItsOwnRunOnce) {
    const World& c = GetParam();
    ASSERT_TRUE(won_levels::BootToTheMainMenu());
    Earnings earnings;
    ASSERT_TRUE(won_levels::WinStory(c.boss));
    ExpectTheTallyPaysTheRunOnce(c.boss, RunStats{}, earnings, [&c] { return won_levels::ActiveScene() == c.briefing; });
    ASSERT_TRUE(won_levels::InPlay(c.briefing));
    ASSERT_EQ(won_levels::SoakToTheEnd(600.0, won_levels::TakeTheRevive), End::Completed) << c.briefing;
    // The briefing leads straight on into the mission, in the same run.
    const RunStats briefing = earnings.Level();
    ASSERT_TRUE(won_levels::InPlay(c.mission));
    ASSERT_EQ(won_levels::SoakToTheEnd(600.0, won_levels::TakeTheRevive), End::Completed) << c.mission;
    ExpectTheTallyPaysTheRunOnce(c.mission, briefing, earnings, [] {
        return OwedTallyRewards::All().empty() && won_levels::MenuSettled(Constants::Menus::ArmouryMenu);
    });
}

INSTANTIATE_TEST_SUITE_P(FinalBosses, BootNextWorldTest,
                         ::testing::Values(World{"OceanBoss01", "JungleBriefing01", "Jungle01"},
                                           World{"JungleBoss01", "AlpineRailBriefing01", "AlpineRail01"},
                                           World{"AlpineRailBoss01", "RocketbaseBriefing01", "Rocketbase01"},
                                           World{"RocketbaseBoss01", "MoonBriefing01", "Moon01"}),
                         [](const ::testing::TestParamInfo<World>& info) { return std::string(info.param.boss); });

}  // namespace
