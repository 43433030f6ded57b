/*
 * Checks how a remote value travels from the service through RemoteSettingsHelper into
 * RemoteSettingsCache. A fake service stands behind the helper; a test fills its values map, reads
 * through the helper and then looks at what the cache holds. The cache is static and shared by the
 * tests' calls, so the order of clearing, reading and firing an update matters. The last test
 * leaves the service aside and works on the save data of the cache, its patches and its loading.
 */
#include <memory>
#include <string>
#include <vector>

#include "core/save/GlobalDataManager.h"
#include "core/save/RemoteSettingsCache.h"
#include "core/save/RemoteSettingsCacheSaveData.h"
#include "core/save/RemoteSettingsHelper.h"
#include "support/EngineTest.h"
#include "engine/services/Services.h"
#include "tests/core/save/FakeRemoteSettings.h"

namespace {

using zorvik::RemoteSettingsCache;
using zorvik::RemoteSettingsHelper;

class RemoteSettingsHelperTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The fixture keeps its own pointer to the fake, so a test can change the values or fire
        // an update after the service is installed.
        service = std::make_shared<testing_support::FakeRemoteSettings>();
        engine::Services::SetRemoteSettings(service);
    }
    std::shared_ptr<testing_support::FakeRemoteSettings> service;
};

TEST_F(RemoteSettingsHelperTest, TheTestGroupValueWinsAndIsCachedUnderItsKey) {
    zorvik::GlobalDataManager::SetString("TEST_GROUP", "B");
    const struct {
        bool groupValue;
        int expected;
        const char* cachedKey;
    } cases[] = {{true, 60, "survivalRunPrice_TestGroupB"}, {false, 40, "survivalRunPrice"}};
    for (const auto& c : cases) {
        service->values = {{"survivalRunPrice", 40}};
        if (c.groupValue) service->values["survivalRunPrice_TestGroupB"] = 60;
        // Without this the entry cached by the first row would still be in the map, and the exact
        // comparison in the second row would fail.
        RemoteSettingsCache::ClearCache();
        EXPECT_EQ(RemoteSettingsHelper::GetInt("survivalRunPrice", 10), c.expected);
        EXPECT_EQ(RemoteSettingsCache::DataMap(),
                  (std::map<std::string, std::string>{{c.cachedKey, "{\"content\":" + std::to_string(c.expected) + "}"}}));
    }
}

TEST_F(RemoteSettingsHelperTest, AMissingKeyGivesTheDefaultAndLeavesTheCache) {
    // The cache holds 3 but the service offers nothing: the caller's default 5 is returned,
    // neither replaced by the cached 3 nor written over it.
    RemoteSettingsCache::Set("levelStartCost", 3);
    EXPECT_EQ(RemoteSettingsHelper::GetInt("levelStartCost", 5), 5);
    EXPECT_EQ(RemoteSettingsCache::GetInt("levelStartCost", 0), 3);
    EXPECT_TRUE(RemoteSettingsHelper::HasKey("levelStartCost"));  // group "None" also asks the cache
}

TEST_F(RemoteSettingsHelperTest, TypedValuesAreCachedWrapped) {
    service->values = {{"f", 0.25f}, {"b", true}, {"s", std::string("text")}};
    EXPECT_FLOAT_EQ(RemoteSettingsHelper::GetFloat("f", 1), 0.25f);
    EXPECT_TRUE(RemoteSettingsHelper::GetBool("b", false));
    EXPECT_EQ(RemoteSettingsHelper::GetString("s", ""), "text");
    // The cache's GetString gives the stored JSON text, wrapper included, not the bare value.
    EXPECT_EQ(RemoteSettingsCache::GetString("f"), R"({"content":0.25})");
    EXPECT_EQ(RemoteSettingsCache::GetString("b"), R"({"content":true})");
    EXPECT_EQ(RemoteSettingsCache::GetString("s"), R"({"content":"text"})");
    EXPECT_EQ(RemoteSettingsCache::GetString("absent"), "");
    EXPECT_TRUE(Logged("No data for key: absent", engine::LogLevel::Error));
}

TEST_F(RemoteSettingsHelperTest, AServiceUpdateEmptiesTheCacheBeforeOwnersReRead) {
    service->values = {{"energy_maxFree", 5}};
    RemoteSettingsHelper::GetInt("energy_maxFree", 1);
    // Starts at a size the emptied cache cannot have, so reading 0 later also proves that the
    // listener ran.
    size_t sizeSeen = 99;
    RemoteSettingsHelper::Updated.Add(nullptr, [&] {
        sizeSeen = RemoteSettingsCache::DataMap().size();
        RemoteSettingsHelper::GetInt("energy_maxFree", 1);
    });
    service->FireUpdate();
    EXPECT_EQ(sizeSeen, 0u);
    EXPECT_TRUE(RemoteSettingsCache::HasKey("energy_maxFree"));
}

TEST_F(RemoteSettingsHelperTest, PatchesRemoveKeysTheLocalCacheDropped) {
    zorvik::RemoteSettingsCacheSaveData local;
    local.keys = {"A"};
    local.values = {"1"};
    zorvik::RemoteSettingsCacheSaveData cloud;
    cloud.keys = {"NotchPhones", "A"};
    cloud.values = {"x", "0"};
    const auto patch = local.GetPatch(cloud);
    // The patch is taken from the local side against the cloud: a key the cloud has and the local
    // data lacks is listed for removal, while A carries the local 1 over the cloud's 0.
    EXPECT_EQ(patch.removeKeys, std::vector<std::string>{"NotchPhones"});
    cloud.ApplyPatch(patch);
    EXPECT_EQ(cloud.keys, std::vector<std::string>{"A"});
    EXPECT_EQ(cloud.values, std::vector<std::string>{"1"});

    RemoteSettingsCache::Set("KEEP", 1);
    // Two keys with one value do not pair up, so Load must leave the cache as it was; KEEP shows
    // that it was not cleared first.
    zorvik::RemoteSettingsCacheSaveData uneven;
    uneven.keys = {"A", "B"};
    uneven.values = {"1"};
    uneven.Load();
    EXPECT_TRUE(RemoteSettingsCache::HasKey("KEEP"));
}

}  // namespace
