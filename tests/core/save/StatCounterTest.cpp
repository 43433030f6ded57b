/*
 * Checks the counters that hold the game's statistics: how they are found by name or id, which
 * events a change raises, how one raw float is read as other types, and how StatHelper and Load
 * write to them. GetStatCounter hands out one shared counter per non-empty name from a static
 * registry, so a value written through one call is seen by the next. Counters built directly in a
 * test serve as separate objects with their own state.
 */
#include <cmath>
#include <string>
#include <vector>

#include "core/save/StatCounter.h"
#include "core/save/StatHelper.h"
#include "core/save/StatIdHelper.h"
#include "support/EngineTest.h"

namespace {

using zorvik::StatCounter;
using zorvik::StatID;
using StatCounterTest = testing_support::EngineTest;

// Equality compares the floats exactly; the values used here, such as 2.5, have exact binary
// forms.
struct Call {
    std::string event;
    float oldValue;
    float newValue;
    bool operator==(const Call&) const = default;
};

TEST_F(StatCounterTest, OneCounterPerName) {
    EXPECT_EQ(StatCounter::GetStatCounter("X"), StatCounter::GetStatCounter("X"));
    EXPECT_EQ(StatCounter::GetStatCounter(StatID::LevelScore), StatCounter::GetStatCounter("LevelScore"));
    EXPECT_EQ(StatCounter::GetStatCounter(StatID::None)->StatIdName(), "None");
    // An empty name is not shared: two requests give two different counters.
    EXPECT_NE(StatCounter::GetStatCounter(""), StatCounter::GetStatCounter(""));
    // An id without a name of its own goes by its number as text, and its counter is registered
    // under that text.
    EXPECT_EQ(zorvik::StatIdHelper::Name(static_cast<StatID>(104)), "104");
    EXPECT_EQ(StatCounter::GetStatCounter(static_cast<StatID>(104))->StatIdName(), "104");
    EXPECT_EQ(zorvik::StatIdHelper::Name(StatID::UniqueMissionsCompleted), "UniqueMissionsCompleted");
}

TEST_F(StatCounterTest, EventsCarryOldAndNewValues) {
    auto counter = StatCounter::GetStatCounter("C");
    std::vector<Call> calls;
    counter->onChanged.Add(nullptr, [&](StatCounter&, float o, float n) { calls.push_back({"changed", o, n}); });
    counter->onChanged2.Add(nullptr, [&](StatCounter&, float o, float n) { calls.push_back({"changed2", o, n}); });
    counter->onReset.Add(nullptr, [&](StatCounter&, float o, float n) { calls.push_back({"reset", o, n}); });
    counter->onLoad.Add(nullptr, [&](StatCounter&, float o, float n) { calls.push_back({"load", o, n}); });

    counter->ChangeValue(3);
    // Setting the same value again still raises both change events, with 3 as old and new value.
    // Add takes the same path, 3 + 4 = 7, whereas a reset and a load raise their own event and
    // neither of the change events.
    counter->ChangeValue(3);
    counter->Add(4);
    counter->ResetValue();
    counter->LoadValue(2.5f);
    EXPECT_EQ(calls, (std::vector<Call>{{"changed", 0, 3}, {"changed2", 0, 3}, {"changed", 3, 3}, {"changed2", 3, 3},
                                        {"changed", 3, 7}, {"changed2", 3, 7}, {"reset", 7, 0}, {"load", 0, 2.5f}}));

    calls.clear();
    counter->ChangeValue(5);
    // Drops the events of the move to 5, so the check below sees SetBoolValue alone.
    calls.clear();
    counter->SetBoolValue(true);  // already true: stays at 5
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(counter->RawValue(), 5.0f);
}

TEST_F(StatCounterTest, TypedViews) {
    // The integer view rounds down rather than towards zero: -0.5 gives -1 and 2.9 gives 2. A
    // value beyond the int range, such as 3e10, stops at 2147483647. The infinity flag overrides
    // the raw value, so even 0 then reads as the largest int and as true.
    const struct {
        float raw;
        bool infinity;
        int intValue;
        bool boolValue;
    } cases[] = {
        {-0.5f, false, -1, true}, {2.9f, false, 2, true}, {0.0f, false, 0, false},
        {3e10f, false, 2147483647, true}, {0.0f, true, 2147483647, true},
    };
    for (const auto& c : cases) {
        StatCounter counter("T");
        counter.SetRawValue(c.raw);
        counter.SetInfinity(c.infinity);
        EXPECT_EQ(counter.IntValue(), c.intValue) << c.raw;
        EXPECT_EQ(counter.BoolValue(), c.boolValue) << c.raw;
        EXPECT_EQ(std::isinf(counter.FloatValue()), c.infinity) << c.raw;
    }
}

TEST_F(StatCounterTest, HelperSkipsNoneAndTheEmptyName) {
    zorvik::StatHelper::IncrementStat("");
    zorvik::StatHelper::SetStatValue(StatID::None, 5);
    EXPECT_EQ(StatCounter::GetStatCounter(StatID::None)->RawValue(), 0.0f);
    // None is listed because the check above asks for its counter; the empty name leaves no entry.
    EXPECT_TRUE(StatCounter::StatCounterIds() == std::vector<std::string>{"None"});

    zorvik::StatHelper::IncrementStat(StatID::CurrencyCoins);
    zorvik::StatHelper::AddStatValue("CurrencyCoins", 2.5f);
    zorvik::StatHelper::SetStatValue(StatID::CurrencyGems, 7);
    // The id and the name reach the same counter: 1 from the increment plus 2.5 makes 3.5.
    EXPECT_EQ(StatCounter::GetStatCounter(StatID::CurrencyCoins)->FloatValue(), 3.5f);
    EXPECT_EQ(StatCounter::GetStatCounter("CurrencyGems")->IntValue(), 7);
}

TEST_F(StatCounterTest, LoadingACounterCopiesItsState) {
    StatCounter source("Loaded");
    source.SetRawValue(4);
    source.SetInfinity(true);
    // The state is copied into the registered counter of the same name; source itself stays a
    // separate object.
    StatCounter::Load(&source);
    EXPECT_TRUE(StatCounter::GetStatCounter("Loaded")->Infinity());
    StatCounter::Load(nullptr);
    EXPECT_TRUE(Logged("Cannot load null stat counter.", engine::LogLevel::Warning));
    StatCounter::Load(&*StatCounter::GetStatCounter(""));
    EXPECT_TRUE(Logged("Cannot load stat counter with empty ID string.", engine::LogLevel::Warning));
}

}  // namespace
