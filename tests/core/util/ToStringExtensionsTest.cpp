/*
 * Checks integer-to-text conversion that serves small values from stored strings and formats
 * larger ones by pattern and culture.
 */
#include "core/util/ToStringExtensions.h"
#include "engine/io/Format.h"
#include "support/EngineTest.h"

namespace {

using zorvik::ToStringExtensions;
using ToStringExtensionsTest = testing_support::EngineTest;

TEST_F(ToStringExtensionsTest, SmallValuesComeFromTheTableWhateverTheFormat) {
    // The value 5 with format "000" shows the rule best: the stored "5" is returned without
    // padding. The value 1234 is formatted and gains its separator.
    const struct {
        int value;
        const char* format;
        const char* text;
    } cases[] = {
        {0, "", "0"},       {199, "#,##0", "199"}, {5, "000", "5"},          {200, "", "200"},
        {-1, "", "-1"},     {200, "000", "200"},   {1234, "#,##0", "1,234"}, {-1234567, "", "-1234567"},
    };
    for (const auto& c : cases) EXPECT_EQ(ToStringExtensions::ToStringLookup(c.value, c.format), c.text) << c.value;
    // Equal addresses show that both calls return the same stored string instead of building a new
    // one.
    EXPECT_EQ(&ToStringExtensions::Cached(42), &ToStringExtensions::Cached(42));
}

TEST_F(ToStringExtensionsTest, LargeValuesUseTheCulturesSeparator) {
    engine::Format::SetCulture("de-DE");
    // The separator is read from the active culture, so the expected text does not hard-code its
    // character.
    EXPECT_EQ(ToStringExtensions::ToStringLookup(1234, "#,##0"), "1" + engine::Format::GroupSeparator() + "234");
}

}  // namespace
