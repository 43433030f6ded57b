/*
 * Gives file tests a data folder of their own, named after process, suite and test so that runs
 * side by side do not collide.
 */
#pragma once

#include <unistd.h>

#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "engine/io/Paths.h"
#include "support/EngineTest.h"

namespace io_tests {

// A fresh, empty persistent data folder per test, removed afterwards.
class TempFolderTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        folder_ = (std::filesystem::temp_directory_path() /
                   ("zorvik-io-" + std::to_string(::getpid()) + "-" + info->test_suite_name() + "-" + info->name()))
                      .string();
        // Clears leftovers of an earlier run that had the same process id.
        std::filesystem::remove_all(folder_);
        engine::Paths::SetPersistentDataPath(folder_);
    }
    void TearDown() override {
        EngineTest::TearDown();
        // With an error code remove_all reports failure instead of throwing, so a failed clean-up
        // does not fail the test.
        std::error_code ec;
        std::filesystem::remove_all(folder_, ec);
    }
    std::string PathOf(const std::string& name) const { return engine::Paths::Join(folder_, name); }

    std::string folder_;
};

}  // namespace io_tests
