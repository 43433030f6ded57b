/*
 * Steps engine frames by hand and gathers back-end answers for the service tests. A request is
 * sent with the Ok and Fail callbacks of one Reply, Frame then runs the Deliveries phase, and the
 * test reads what the callbacks stored. ServicesTest points the persistent data path at a fresh
 * temporary folder before each test and deletes that folder afterwards.
 */
#pragma once

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "engine/core/FrameHooks.h"
#include "engine/io/Paths.h"
#include "engine/services/BackendService.h"
#include "engine/time/Time.h"
#include "support/EngineTest.h"

namespace services_test {

inline void Frame(float realDelta = 1.0f / 60.0f) {
    engine::Time::BeginFrame(realDelta);
    engine::FrameHooks::Run(engine::FramePhase::Deliveries);
}

inline void Frames(int count, float realDelta = 1.0f / 60.0f) {
    for (int i = 0; i < count; ++i) Frame(realDelta);
}

// Collects the answers of one back-end request.
template <class T>
struct Reply {
    int calls = 0;
    std::optional<T> value;
    std::optional<engine::BackendError> error;

    // The callback captures this, so the Reply must stay alive and in place until the answer has
    // come.
    engine::BackendCallback<T> Ok() {
        return [this](const T& v) {
            ++calls;
            value = v;
        };
    }
    engine::BackendErrorCallback Fail() {
        return [this](const engine::BackendError& e) {
            ++calls;
            error = e;
        };
    }
    engine::BackendErrorCode Code() const { return error ? error->code : engine::BackendErrorCode::None; }
};

// Each test gets a data folder of its own.
class ServicesTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        char pattern[] = "/tmp/zorvik-services-XXXXXX";
        const char* made = mkdtemp(pattern);
        ASSERT_NE(made, nullptr);
        folder = made;
        engine::Paths::SetPersistentDataPath(folder);
    }
    void TearDown() override {
        EngineTest::TearDown();
        std::error_code ec;
        std::filesystem::remove_all(folder, ec);
    }

    std::string folder;
};

}  // namespace services_test
