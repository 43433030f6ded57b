/*
 * Checks that the service locator creates a local backend on demand in the data folder, and that a
 * reset drops both a replaced backend and the replies it still owes.
 */
#include "engine/services/Services.h"

#include <filesystem>

#include "BackendTestSupport.h"
#include "engine/services/LocalBackendService.h"
#include "engine/services/Deliveries.h"

namespace {

using services_test::Frame;
using ServicesLocatorTest = services_test::ServicesTest;

TEST_F(ServicesLocatorTest, DefaultsAreLocalAndKeptInTheDataFolder) {
    auto* backend = dynamic_cast<engine::LocalBackendService*>(&engine::Services::Backend());
    ASSERT_NE(backend, nullptr);
    EXPECT_EQ(backend->DatabasePath(), folder + "/backend/backend.db");
    EXPECT_TRUE(std::filesystem::exists(backend->DatabasePath()));
}

TEST_F(ServicesLocatorTest, ResetDropsReplacementsAndPendingReplies) {
    engine::LocalBackendSettings settings;
    settings.folder = folder + "/elsewhere";
    auto replacement = std::make_shared<engine::LocalBackendService>(settings);
    engine::Services::SetBackend(replacement);
    EXPECT_EQ(&engine::Services::Backend(), replacement.get());
    int answers = 0;
    // The reply waits for a frame, so it is still pending when the reset comes.
    engine::Services::Backend().LoginWithDeviceId("d", "", true, {}, [&](const auto&) { ++answers; }, nullptr);
    engine::Statics::ResetAll();
    // The test's own reference goes as well, and the frame after it would deliver any reply that
    // had survived.
    replacement.reset();
    Frame();
    EXPECT_EQ(answers, 0);
    // The folder is set again before the backend is next requested, because the default one places
    // its database under it.
    engine::Paths::SetPersistentDataPath(folder);
    EXPECT_NE(&engine::Services::Backend(), nullptr);
    EXPECT_EQ(dynamic_cast<engine::LocalBackendService&>(engine::Services::Backend()).DatabasePath(), folder + "/backend/backend.db");
}

}  // namespace
