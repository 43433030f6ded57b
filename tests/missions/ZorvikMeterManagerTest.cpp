#include "missions/ZorvikMeterManager.h"

#include <memory>

#include "core/save/GlobalDataManager.h"
#include "core/save/LoadSaveManager.h"
#include "core/save/PrivateSaveData.h"
#include "core/save/RemoteSettingsHelper.h"
#include "engine/services/Services.h"
#include "support/EngineTest.h"
#include "tests/core/save/FakeRemoteSettings.h"

namespace {

using zorvik::GlobalDataManager;
using zorvik::LoadSaveManager;
using Meter = zorvik::ZorvikMeterManager;

class ZorvikMeterManagerTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        remote = std::make_shared<testing_support::FakeRemoteSettings>();
        engine::Services::SetRemoteSettings(remote);
    }

    static void Stored(int level, int progress) {
        GlobalDataManager::Set<int>(Meter::ZORVIK_METER_LEVEL, level);
        GlobalDataManager::Set<int>(Meter::ZORVIK_METER_PROGRESS, progress);
        LoadSaveManager::onPostLoad.Raise();
    }

    std::shared_ptr<testing_support::FakeRemoteSettings> remote;
};

TEST_F(ZorvikMeterManagerTest, EachLevelUpEmptiesTheBarAndLengthensItUntilTheCap) {
    EXPECT_EQ(Meter::Level(), 0);
    EXPECT_EQ(Meter::Target(), 5000);
    Meter::AddZorvik(7000);
    EXPECT_EQ(Meter::Progress(), 7000) << "no bound until a caller acts";
    Meter::LevelUp();
    EXPECT_EQ(Meter::Level(), 1);
    EXPECT_EQ(Meter::Progress(), 0);
    EXPECT_EQ(Meter::Target(), 5500);

    Stored(50, 12000);
    EXPECT_EQ(Meter::Target(), 30000);
    Meter::LevelUp();
    EXPECT_EQ(Meter::Level(), 50);
    EXPECT_EQ(Meter::Progress(), 0);
    EXPECT_EQ(Meter::Target(), 30000);
}

TEST_F(ZorvikMeterManagerTest, RemoteValuesTakeEffectAtTheNextLevelUpAndAreSaved) {
    Stored(2, 100);
    EXPECT_EQ(Meter::Target(), 6000);
    remote->values["zorvikMeter_base"] = 6000;
    remote->values["zorvikMeter_addition"] = 1000;
    remote->values["zorvikMeter_levelCap"] = 3;
    zorvik::RemoteSettingsHelper::OnRemoteSettingsUpdated();
    EXPECT_EQ(Meter::Target(), 6000);
    Meter::LevelUp();
    EXPECT_EQ(Meter::Target(), 9000);
    Meter::LevelUp();
    EXPECT_EQ(Meter::Level(), 3) << "the lowered cap holds";

    Meter::AddZorvik(250);
    LoadSaveManager::onPreSave.Raise();
    EXPECT_EQ(GlobalDataManager::Get<int>(Meter::ZORVIK_METER_LEVEL, -1), 3);
    EXPECT_EQ(GlobalDataManager::Get<int>(Meter::ZORVIK_METER_PROGRESS, -1), 250);
}

TEST_F(ZorvikMeterManagerTest, CloudMergeKeepsTheHigherLevelWithItsOwnProgress) {
    EXPECT_EQ(Meter::Level(), 0);  // first use hooks the merge
    struct Case {
        int cloudLevel, cloudProgress, localLevel, localProgress;
        int level, progress;
    };
    const Case cases[] = {{4, 400, 3, 300, 4, 400}, {3, 300, 4, 400, 4, 400}, {3, 300, 3, 900, 3, 300}};
    for (const Case& c : cases) {
        zorvik::PrivateSaveData cloud;
        zorvik::PrivateSaveData patch;
        cloud.globalData.SetValueForKey(Meter::ZORVIK_METER_LEVEL, GlobalDataManager::ToJson(c.cloudLevel));
        cloud.globalData.SetValueForKey(Meter::ZORVIK_METER_PROGRESS, GlobalDataManager::ToJson(c.cloudProgress));
        patch.globalData.SetValueForKey(Meter::ZORVIK_METER_LEVEL, GlobalDataManager::ToJson(c.localLevel));
        patch.globalData.SetValueForKey(Meter::ZORVIK_METER_PROGRESS, GlobalDataManager::ToJson(c.localProgress));
        LoadSaveManager::onCustomMerge.Raise(cloud, patch);
        EXPECT_EQ(patch.globalData.GetValueForKey(Meter::ZORVIK_METER_LEVEL), GlobalDataManager::ToJson(c.level));
        EXPECT_EQ(patch.globalData.GetValueForKey(Meter::ZORVIK_METER_PROGRESS), GlobalDataManager::ToJson(c.progress));
    }
}

TEST_F(ZorvikMeterManagerTest, AStoredLevelBelowZeroLoadsAsZeroWithAWarning) {
    Stored(-3, 40);
    EXPECT_EQ(Meter::Level(), 0);
    EXPECT_EQ(Meter::Target(), 5000);
    EXPECT_EQ(Meter::Progress(), 40);
    EXPECT_TRUE(Logged("below 0", engine::LogLevel::Warning));
}

}  // namespace
