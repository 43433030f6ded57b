#include "engine/io/Log.h"

#include <gtest/gtest.h>

#include "engine/core/Statics.h"

namespace {

TEST(LogTest, TheEngineResetForgetsEveryEntry) {
    engine::Log::SetEchoLevel(static_cast<int>(engine::LogLevel::Error) + 1);
    engine::Log::Warning("left over from an earlier test");
    engine::Statics::ResetAll();
    EXPECT_TRUE(engine::Log::Entries().empty());
    EXPECT_FALSE(engine::Log::Contains("left over"));
}

}  // namespace
