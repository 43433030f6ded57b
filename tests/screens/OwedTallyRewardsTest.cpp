#include "screens/OwedTallyRewards.h"

#include <memory>
#include <string>
#include <vector>

#include "core/save/GlobalDataManager.h"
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
        MakeScene();
    }

    // The wallet, the case slots and the records' listeners, as the game starts them.
    void MakeScene() {
        engine::Services::SetRemoteSettings(std::make_shared<testing_support::FakeRemoteSettings>());
        economy_scene::MakeCurrencyManagers();
        engine::Instantiate(engine::Templates::Get("RewardCaseManager"));
        RunFrame();
        currency.Clear();
        currency.Listen();
        zorvik::Objective::onObjectEvent.Add(nullptr, [this](const std::string& id, float) { medalAwards += id == "XPEarned"; });
    }

    static int Found(const OwedTallyReward& record) {
        zorvik::GlobalDataManager::SetList(OwedTallyRewards::OWED_TALLY_REWARDS, std::vector<OwedTallyReward>{record});
        OwedTallyRewards::OnPostLoad();
        return OwedTallyRewards::All().empty() ? 0 : OwedTallyRewards::All().front().id;
    }
    static int CoinsMeter() { return StatCounter::GetStatCounter(StatID::TallyCoinsZorvikMeter)->IntValue(); }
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
    struct Case {
        const char* name;
        int filledSlots, bar, coinsMeter, points;
        int cases, level, barAfter, coinsMeterAfter, paid;
    };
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
        engine::Statics::ResetAll();
        engine::Paths::SetPersistentDataPath(DataDir());
        MakeScene();
        for (int i = 0; i < c.filledSlots; ++i) RewardCaseManager::CaseEarned();
        Meter::Progress(c.bar);
        StatCounter::GetStatCounter(StatID::TallyCoinsZorvikMeter)->SetIntValue(c.coinsMeter);
        OwedTallyReward record;
        record.id = 4;
        record.coinsGranted = record.gemsGranted = true;
        record.points = c.points;
        const int id = Found(record);
        ASSERT_EQ(id, 4);
        OwedTallyRewards::PayUnfinished(id);
        EXPECT_TRUE(OwedTallyRewards::All().empty());
        EXPECT_EQ(Cases(), c.cases);
        EXPECT_EQ(Meter::Level(), c.level);
        EXPECT_EQ(Meter::Progress(), c.barAfter);
        EXPECT_EQ(CoinsMeter(), c.coinsMeterAfter);
        const std::vector<SourceEvent> paid = c.paid > 0 ? std::vector<SourceEvent>{{StatID::CurrencyCoins, c.paid, Source::ZorvikReward}}
                                                         : std::vector<SourceEvent>{};
        EXPECT_EQ(currency.sources, paid);
    }
}

// Only the shares not yet paid are paid, the doubled ones twice; a story run's score becomes the
// level's high score when the tally ended before recording it, so its medals are not paid again.
TEST_F(OwedTallyRewardsTest, OnlyTheSharesNotYetPaidArePaidAndTheScoreIsRecorded) {
    zorvik::LevelController::Initialise();
    zorvik::LevelDefinition* level = zorvik::LevelController::GetLevelDefinition("Ocean01");
    ASSERT_NE(level, nullptr);
    level->SetHighScore(0);
    struct Case {
        const char* name;
        bool doubled, coinsGranted;
        int medalRatings;
        std::vector<SourceEvent> paid;
        int medalAwards;
    };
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

TEST_F(OwedTallyRewardsTest, ASavedRecordThatDoesNotReadIsDroppedWithAWarning) {
    OwedTallyReward record;
    record.id = 2;
    record.coins = -5;
    EXPECT_EQ(Found(record), 0);
    EXPECT_TRUE(Logged("Owed tally rewards 2 do not read; they are dropped", engine::LogLevel::Warning));
}

}  // namespace
