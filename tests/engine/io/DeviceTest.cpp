/*
 * Checks the device facts and the generated identifier, which is tied to the persistent data
 * folder. The fixture gives each test its own temporary folder, so an identifier stored by one
 * test cannot be found by the next.
 */
#include "engine/io/Device.h"

#include <filesystem>

#include "engine/io/Paths.h"
#include "support/EngineTest.h"

namespace {

class DeviceTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // A writable array is required, because mkdtemp replaces the six X characters in place.
        char pattern[] = "/tmp/zorvik-device-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        folder = pattern;
        engine::Paths::SetPersistentDataPath(folder + "/a");
    }
    void TearDown() override {
        EngineTest::TearDown();
        std::filesystem::remove_all(folder);
    }
    std::string folder;
};

TEST_F(DeviceTest, DefaultsAndSettableFacts) {
    EXPECT_EQ(engine::Device::Model(), "n/a");
    EXPECT_EQ(engine::Device::Language(), "en");
    EXPECT_EQ(engine::Device::LocaleId(), "en_US");
    EXPECT_EQ(engine::Device::Reachability(), engine::InternetReachability::ViaLocalAreaNetwork);
    engine::Device::SetLocaleId("de_DE");
    engine::Device::SetReachability(engine::InternetReachability::NotReachable);
    EXPECT_EQ(engine::Device::LocaleId(), "de_DE");
    EXPECT_EQ(engine::Device::Reachability(), engine::InternetReachability::NotReachable);
    engine::Device::SetUniqueIdentifier("pinned");
    EXPECT_EQ(engine::Device::UniqueIdentifier(), "pinned");
}

TEST_F(DeviceTest, UniqueIdentifierIsStablePerDataFolder) {
    const std::string first = engine::Device::UniqueIdentifier();
    EXPECT_EQ(first.size(), 32u);
    // The secure id is the first half of the 32-character identifier.
    EXPECT_EQ(engine::Device::SecureDeviceId(), first.substr(0, 16));
    // Without this reset, an equal result could come from memory and would say nothing about the
    // folder.
    engine::Device::Reset();
    EXPECT_EQ(engine::Device::UniqueIdentifier(), first) << "read back from the folder";
    // Another folder has no stored identifier yet, so a new one is made.
    engine::Paths::SetPersistentDataPath(folder + "/b");
    EXPECT_NE(engine::Device::UniqueIdentifier(), first);
}

}  // namespace
