#pragma once

#include <gtest/gtest.h>

#include "engine/core/Statics.h"

namespace testing_support {

// Gives each test a fresh engine: every static table reset.
class EngineTest : public ::testing::Test {
protected:
    void SetUp() override { engine::Statics::ResetAll(); }
    void TearDown() override { engine::Statics::ResetAll(); }
};

}  // namespace testing_support
