/*
 * Checks that rewards a tally left unpaid in the save are paid after a restart, and each share
 * only once. A test puts a record into the saved list, has OnPostLoad read it as a restart would,
 * and then calls PayUnfinished with the record's id. Results are read from the wallet's source
 * events, the count of experience events, the case slots and the two meters. A record leaves the
 * list once nothing in it is owed, and stays while a share cannot be paid. The tables share this
 * state between their rows, so each row clears or rebuilds what it reads.
 */
#include "screens/OwedTallyRewards.h"

#include <memory>
#include <string>
#include <vector>

#include "core/save/GlobalDataManager.h"
#include "core/save/OwedRecords.h"
#include "core/save/StatCounter.h"
#include "core/save/StatID.h"
#include "engine/core/Statics.h"
#include "engine/io/Paths.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Templates.h"
#include "engine/services/Services.h"
#include "items/RewardCaseManager.h"
#include "levels/LevelController.h"
#include "levels/LevelDefinition.h"
#include "missions/Objective.h"
#include "missions/ZorvikMeterManager.h"
#include "support/EngineTest.h"
#include "tests/core/save/FakeRemoteSettings.h"
#include "tests/economy/EconomyScene.h"

namespace {

using economy_scene::Source;
using economy_scene::SourceEvent;
using zorvik::OwedTallyReward;
using zorvik::OwedTallyRewards;
using zorvik::RewardCaseManager;
using zorvik::StatCounter;
using zorvik::StatID;
using Meter = zorvik::ZorvikMeterManager;

// A record the game found in its save after a restart, as the tally it came from left it.
class OwedTallyRewardsTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Kept apart from SetUp because a table test builds the scene again for each row after
        // resetting the statics.
        MakeScene();
    }

    // The wallet, the case slots and the records' listeners, as the game starts them.
    void MakeScene() {
        // The settings are in place before the managers are made.
        engine::Services::SetRemoteSettings(std::make_shared<testing_support::FakeRemoteSettings>());
        economy_scene::MakeCurrencyManagers();
        engine::Instantiate(engine::Templates::Get("RewardCaseManager"));
        RunFrame();
        currency.Clear();
        currency.Listen();
        zorvik::Objective::onObjectEvent.Add(nullptr, [this](const std::string& id, float) { medalAwards += id == "XPEarned"; });
    }

    // Made on this device.
    static int Found(OwedTallyReward record) {
        // The record comes in by value, so the device is stamped on a copy and the caller's record
        // stays as it was.
        record.device = zorvik::OwedRecords::ThisDevice();
        // Replaces the whole saved list, so the loaded list holds this record or nothing.
        zorvik::GlobalDataManager::SetList(OwedTallyRewards::OWED_TALLY_REWARDS, std::vector<OwedTallyReward>{record});
        OwedTallyRewards::OnPostLoad();
        // Gives 0 when loading dropped the record, so a caller that set another id can tell the
        // two apart.
        return OwedTallyRewards::All().empty() ? 0 : OwedTallyRewards::All().front().id;
    }
    static int CoinsMeter() { return StatCounter::GetStatCounter(StatID::TallyCoinsZorvikMeter)->IntValue(); }
    // Counts the slots that hold a case, whether the test filled them or the payment did.
    static int Cases() {
        int held = 0;
        for (int slot = 0; slot < RewardCaseManager::MAX_CASE_SLOTS; ++slot) held += RewardCaseManager::GetCaseBySlot(slot) != nullptr;
        return held;
    }

    economy_scene::CurrencyEvents currency;
    int medalAwards = 0;
};

// The points a tally had not placed go where the tally would have put them: onto the bar while a
// case slot is free, a case for each full bar, the rest onto the coins meter with its payoffs.
TEST_F(OwedTallyRewardsTest, PointsLeftOwedArePlacedByTheTallysMeterRules) {
    // The first row of numbers is the state before payment, the second what must be found after
    // it.
    struct Case {
        const char* name;
        int filledSlots, bar, coinsMeter, points;
        int cases, level, barAfter, coinsMeterAfter, paid;
    };
    // In "two bars and a little", 5000 points fill the first bar and 5500 the second. Their two
    // cases join the one already held, all three slots are taken, and the last 100 points go to
    // the coins meter. With no slot free, 45000 + 8000 would be 53000, but the meter stops at
    // 50000 and pays 50. A single point from 19999 reaches 20000 and pays 10. A bar already full
    // at 5000 becomes a case even without new points.
    const Case cases[] = {
        {"onto the bar", 0, 0, 0, 3000, 0, 0, 3000, 0, 0},
        {"a full bar and no points", 2, 5000, 0, 0, 3, 1, 0, 0, 0},
        {"two bars and a little", 1, 0, 0, 5000 + 5500 + 100, 3, 2, 0, 100, 0},
        {"no slot, the meter filled", 3, 0, 45000, 8000, 3, 0, 0, 50000, 50},
        {"no slot, every payoff", 3, 0, 50000, 100000, 3, 0, 0, 50000, 90},
        {"no slot, one payoff", 3, 0, 19999, 1, 3, 0, 0, 20000, 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Levels, slots and meters live in statics, so without the reset a row would start from
        // the cases and level of the one before. The data path is set again and the scene rebuilt
        // straight after it.
        engine::Statics::ResetAll();
        engine::Paths::SetPersistentDataPath(DataDir());
        MakeScene();
        for (int i = 0; i < c.filledSlots; ++i) RewardCaseManager::CaseEarned();
        Meter::Progress(c.bar);
        StatCounter::GetStatCounter(StatID::TallyCoinsZorvikMeter)->SetIntValue(c.coinsMeter);
        OwedTallyReward record;
        record.id = 4;
        // With coins and gems marked as granted, only the points are owed, and any source event
        // must come from the coins meter.
        record.coinsGranted = record.gemsGranted = true;
        record.points = c.points;
        const int id = Found(record);
        // Stops here if loading dropped the record, since the checks after it would then judge a
        // payment that never ran.
        ASSERT_EQ(id, 4);
        OwedTallyRewards::PayUnfinished(id);
        EXPECT_TRUE(OwedTallyRewards::All().empty());
        EXPECT_EQ(Cases(), c.cases);
        EXPECT_EQ(Meter::Level(), c.level);
        EXPECT_EQ(Meter::Progress(), c.barAfter);
        EXPECT_EQ(CoinsMeter(), c.coinsMeterAfter);
        // One event with the whole sum is expected, so the 90 coins of several payoffs must arrive
        // as a single payment.
        const std::vector<SourceEvent> paid = c.paid > 0 ? std::vector<SourceEvent>{{StatID::CurrencyCoins, c.paid, Source::ZorvikReward}}
                                                         : std::vector<SourceEvent>{};
        EXPECT_EQ(currency.sources, paid);
    }
}

// Only the shares not yet paid are paid, the doubled ones twice; a story run's score becomes the
// level's high score when the tally ended before recording it, so its medals are not paid again.
TEST_F(OwedTallyRewardsTest, OnlyTheSharesNotYetPaidArePaidAndTheScoreIsRecorded) {
    // Comes first because the level definition is looked up right after it.
    zorvik::LevelController::Initialise();
    zorvik::LevelDefinition* level = zorvik::LevelController::GetLevelDefinition("Ocean01");
    ASSERT_NE(level, nullptr);
    // Set once, before the loop. The first row raises the high score from 0 to 3100; the second
    // starts with 3100 and must leave it there.
    level->SetHighScore(0);
    struct Case {
        const char* name;
        bool doubled, coinsGranted;
        // How many of the record's two medals already gave their experience: 0 leaves two awards
        // to make, 1 leaves one.
        int medalRatings;
        std::vector<SourceEvent> paid;
        int medalAwards;
    };
    // In the doubled row the 30 coins are already granted and must not show up. The 2 gems come
    // twice, as two events with different sources, not as one event of 4.
    const Case cases[] = {
        {"nothing paid", false, false, 0,
         {{StatID::CurrencyCoins, 30, Source::EarnedLevel}, {StatID::CurrencyGems, 2, Source::EarnedLevel}}, 2},
        {"doubled, the coins paid", true, true, 1,
         {{StatID::CurrencyGems, 2, Source::EarnedLevel}, {StatID::CurrencyGems, 2, Source::RewardedVideoDoubled}}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        currency.Clear();
        medalAwards = 0;
        OwedTallyReward record;
        record.id = 1;
        record.level = "Ocean01";
        record.score = 3100;
        record.coins = 30;
        record.gems = 2;
        record.medals = 2;
        record.medalRatings = c.medalRatings;
        record.doubled = c.doubled;
        record.coinsGranted = c.coinsGranted;
        OwedTallyRewards::PayUnfinished(Found(record));
        EXPECT_EQ(currency.sources, c.paid);
        EXPECT_EQ(medalAwards, c.medalAwards) << "the medals' experience not yet given";
        EXPECT_EQ(level->GetHighScore(), 3100);
        EXPECT_TRUE(Logged("An unfinished tally pays what it still owed"));
    }
}

// Each saved record is read on its own and bounded by what a tally pays: a damaged one is dropped
// with a warning naming it, the good one beside it kept and paid.
TEST_F(OwedTallyRewardsTest, ADamagedRecordIsDroppedAloneWithAWarning) {
    const std::string me = zorvik::OwedRecords::ThisDevice();
    // Puts this device's name into every record, so a bad one is refused for the field under test
    // and not for lacking a device.
    const auto mine = [&me](std::string fields) { return R"({"device":")" + me + "\"," + fields + "}"; };
    // Owes 5 coins and nothing else, which makes its payment easy to tell: exactly one event.
    const std::string good = mine(R"("id":1,"coins":5,"coinsGranted":false,"gemsGranted":true)");
    // Several values sit just past a limit: 91 meter coins against the 90 that all payoffs give
    // together, 2 medal awards for 1 medal. The last row expects another warning, because the id
    // itself is refused there and cannot name the record.
    const struct {
        const char* name;
        std::string bad;
        const char* warning;
    } cases[] = {
        {"coins of the wrong kind", mine(R"("id":2,"coins":"x")"), "Owed tally rewards 2 do not read"},
        {"negative coins", mine(R"("id":2,"coins":-5)"), "Owed tally rewards 2 do not read"},
        {"gems past the wallet", mine(R"("id":2,"gems":16777217)"), "Owed tally rewards 2 do not read"},
        {"a huge medal count", mine(R"("id":2,"level":"Ocean01","medals":2000000000)"), "Owed tally rewards 2 do not read"},
        {"more medals than a level has", mine(R"("id":2,"level":"Ocean01","medals":4)"), "Owed tally rewards 2 do not read"},
        {"medals without a level", mine(R"("id":2,"medals":1)"), "Owed tally rewards 2 do not read"},
        {"more medal awards than medals", mine(R"("id":2,"level":"Ocean01","medals":1,"medalRatings":2)"),
         "Owed tally rewards 2 do not read"},
        {"meter coins past its payout", mine(R"("id":2,"meterCoins":91)"), "Owed tally rewards 2 do not read"},
        {"meter coins near the int limit", mine(R"("id":2,"meterCoins":2147483647)"), "Owed tally rewards 2 do not read"},
        {"negative points", mine(R"("id":2,"points":-1)"), "Owed tally rewards 2 do not read"},
        {"the largest int as id", mine(R"("id":2147483647,"coins":3)"), "names no device and id"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Without this, the same warning from an earlier row would satisfy the check.
        engine::Log::Clear();
        currency.Clear();
        // Written as raw text because a typed list could not hold a coin amount that is a string.
        // The good record stands first and the bad one after it in the same list.
        zorvik::GlobalDataManager::SetString(OwedTallyRewards::OWED_TALLY_REWARDS, R"({"list":[)" + good + "," + c.bad + "]}");
        OwedTallyRewards::OnPostLoad();
        ASSERT_EQ(OwedTallyRewards::All().size(), 1u);
        EXPECT_TRUE(Logged(c.warning, engine::LogLevel::Warning));
        // Pays the good record by its id, which shows that it was kept whole beside the dropped
        // one.
        OwedTallyRewards::PayUnfinished(1);
        EXPECT_TRUE(OwedTallyRewards::All().empty());
        EXPECT_EQ(currency.sources, (std::vector<SourceEvent>{{StatID::CurrencyCoins, 5, Source::EarnedLevel}}));
    }
}

// A share the wallet cannot take, both halves of a doubled one included, stays owed with its record;
// the shares it takes are paid once.
TEST_F(OwedTallyRewardsTest, AShareTheWalletCannotTakeStaysOwedWhole) {
    const int largest = zorvik::VirtualCurrencyManager::largestExactAmount;
    // Fills the wallet to 150 coins below its largest amount, less what it already holds. The
    // doubled 100 coins need 200 and do not fit; the 90 meter coins do, and leave room for 60.
    zorvik::VirtualCurrencyManager::SourceCurrency(StatID::CurrencyCoins,
                                                   largest - 150 - zorvik::VirtualCurrencyManager::GetTotal(StatID::CurrencyCoins),
                                                   Source::Debug);
    // Drops the event of the filling itself.
    currency.Clear();
    OwedTallyReward record;
    record.id = 3;
    record.coins = 100;
    record.gems = 4;
    record.doubled = true;
    record.meterCoins = 90;
    const int id = Found(record);
    OwedTallyRewards::PayUnfinished(id);
    // One half of 100 coins would fit into the 150, but it must not be paid alone: coinsGranted is
    // a single flag for both halves and could not record that just one was paid. The refusal also
    // must not hold up the gems and meter coins.
    EXPECT_EQ(currency.sources, (std::vector<SourceEvent>{{StatID::CurrencyGems, 4, Source::EarnedLevel},
                                                          {StatID::CurrencyGems, 4, Source::RewardedVideoDoubled},
                                                          {StatID::CurrencyCoins, 90, Source::ZorvikReward}}))
        << "200 coins do not fit, 90 do";
    ASSERT_NE(OwedTallyRewards::Find(id), nullptr);
    EXPECT_FALSE(OwedTallyRewards::Find(id)->coinsGranted);
    // The meter coins have no flag; their amount goes to 0 once they are paid.
    EXPECT_EQ(OwedTallyRewards::Find(id)->meterCoins, 0);
    EXPECT_TRUE(Logged("the wallet cannot take 200 coins; they stay owed", engine::LogLevel::Warning));

    currency.Clear();
    // Loads again from the save, so the flags checked next are those that were stored with the
    // payment, not just those in memory.
    OwedTallyRewards::OnPostLoad();
    ASSERT_NE(OwedTallyRewards::Find(id), nullptr) << "kept in the save";
    EXPECT_TRUE(OwedTallyRewards::Find(id)->gemsGranted);
    // The coins still do not fit, and the gems and meter coins are settled, so a second attempt
    // pays nothing.
    OwedTallyRewards::PayUnfinished(id);
    EXPECT_TRUE(currency.sources.empty());
}

}  // namespace
