/*
 * Pins the exact texts that number patterns, default conversions, cultures and placeholders
 * produce, and then the helpers for text, parsing and UTF-16. Most tests are tables of input and
 * expected text, so a new case is usually one more row. The culture is shared static state that
 * affects later formatting, which is why the culture test checks separators both after a change
 * and after the fallback.
 */
#include <cstdint>
#include <string>

#include "engine/io/Format.h"
#include "engine/io/Log.h"
#include "support/EngineTest.h"

namespace {

using engine::Format;
using FormatTest = testing_support::EngineTest;

TEST_F(FormatTest, PatternsOnIntegers) {
    struct Case {
        int64_t value;
        const char* pattern;
        const char* text;
    };
    // A 0 in a pattern forces a digit and # shows one only if needed, so 0 with "#" gives an empty
    // text. The D forms pad digits without counting the sign: -7 with D3 is -007. INT64_MIN is
    // included because its magnitude does not fit in int64_t.
    const Case cases[] = {
        {12345, "#,##0", "12,345"}, {0, "#,##0", "0"},        {-1234567, "#,##0", "-1,234,567"}, {999, "#,##0", "999"},
        {5, "00", "05"},            {123, "00", "123"},       {7, "D", "7"},                     {7, "D3", "007"},
        {-7, "D3", "-007"},         {42, "##0", "42"},        {0, "###0", "0"},                  {1500, "F0", "1500"},
        {3, "F1", "3.0"},           {1234, "N0", "1,234"},    {INT64_MIN, "D", "-9223372036854775808"},
        {0, "#", ""},               {250, "x #,##0 pts", "x 250 pts"},
    };
    for (const Case& c : cases) EXPECT_EQ(Format::Number(c.value, c.pattern), c.text) << c.value << " " << c.pattern;
}

TEST_F(FormatTest, PatternsOnFloatsRoundHalfAwayFromZeroOnTheShortestText) {
    struct Case {
        float value;
        const char* pattern;
        const char* text;
    };
    // Rounding works on the shortest decimal text, not the binary value: 0.45f is stored slightly
    // below 0.45, yet gives 0.5. Halves move away from zero, so 2.5 becomes 3 and -2.5 becomes -3.
    // A result that rounds to zero loses its minus sign, and a carry may add a digit, as 9.96 to
    // 10.0 does.
    const Case cases[] = {
        {12345.6f, "#,##0", "12,346"}, {0.45f, "F1", "0.5"},   {2.5f, "F0", "3"},       {-2.5f, "F0", "-3"},
        {1.25f, "F1", "1.3"},          {0.04f, "F1", "0.0"},   {-0.04f, "F1", "0.0"},   {-0.4f, "#,##0", "0"},
        {9.96f, "F1", "10.0"},         {999.5f, "#,##0", "1,000"}, {3.14159f, "###0.#", "3.1"},
        {3.0f, "###0.#", "3"},         {0.5f, "0.#", "0.5"},   {0.96f, "0.#", "1"},     {12.0f, "00", "12"},
        {1.5f, "00", "02"},            {7.6f, "D", "8"},       {1e-7f, "F2", "0.00"},   {1e20f, "#,##0", "100,000,000,000,000,000,000"},
    };
    for (const Case& c : cases) EXPECT_EQ(Format::Number(c.value, c.pattern), c.text) << c.value << " " << c.pattern;
    EXPECT_EQ(Format::Number(0.125, "F2"), "0.13");
}

TEST_F(FormatTest, DefaultTexts) {
    // Plain notation holds at 0.0001 and gives way to an exponent at 0.00001. The last value is
    // not exact as a float; its shortest text that reads back the same is 123456790.
    const std::pair<float, const char*> floats[] = {
        {500.0f, "500"}, {1500.0f, "1500"}, {0.5f, "0.5"}, {0.1f, "0.1"},     {-3.25f, "-3.25"},
        {0.0f, "0"},     {1e-5f, "1E-05"},  {1e-4f, "0.0001"}, {1e20f, "1E+20"}, {123456789.0f, "123456790"},
    };
    for (const auto& [value, text] : floats) EXPECT_EQ(Format::Text(value), text) << text;
    EXPECT_EQ(Format::Text(0.1), "0.1");
    EXPECT_EQ(Format::Text(true), "True");
    EXPECT_EQ(Format::Text(false), "False");
    // Components have two fixed decimals with halves rounded away from zero, so 2.125 shows as
    // 2.13.
    EXPECT_EQ(Format::Text(engine::Vector3(1.0f, -0.5f, 2.125f)), "(1.00, -0.50, 2.13)");
}

TEST_F(FormatTest, TheNumberCultureAppliesToSeparators) {
    Format::SetCulture("de-DE");
    EXPECT_EQ(Format::Number(int64_t{12345}, "#,##0"), "12.345");
    EXPECT_EQ(Format::Number(1.5f, "F1"), "1,5");
    EXPECT_EQ(Format::Text(0.5f), "0,5");
    // An unknown name does not keep the previous culture: it warns and falls back to en-US.
    Format::SetCulture("xx-YY");
    EXPECT_TRUE(engine::Log::Contains("xx-YY", engine::LogLevel::Warning));
    EXPECT_EQ(Format::Culture(), "en-US");
    EXPECT_EQ(Format::Number(int64_t{12345}, "#,##0"), "12,345");
}

TEST_F(FormatTest, CompositeFillsPlaceholders) {
    EXPECT_EQ(Format::Composite("<mspace=.2>{0}/{1}</mspace>", 3, 10), "<mspace=.2>3/10</mspace>");
    EXPECT_EQ(Format::Composite("{0}<size=-0.5>/{1}</size>", std::string("a"), "b"), "a<size=-0.5>/b</size>");
    EXPECT_EQ(Format::Composite("{1} {0} {0}", 0.5f, true), "True 0.5 0.5");
    EXPECT_EQ(Format::Composite("{0:#,##0} coins, {1:F1}x", 12345, 1.25f), "12,345 coins, 1.3x");
    // A positive width aligns right and a negative one left, while doubled braces come out as
    // single literal ones.
    EXPECT_EQ(Format::Composite("[{0,4}|{0,-4}] {{0}}", 7), "[   7|7   ] {0}");
    // An index without an argument stays in the text as written and is logged, rather than failing
    // the whole call.
    EXPECT_EQ(Format::Composite("{0} of {2}", 1), "1 of {2}");
    EXPECT_TRUE(engine::Log::Contains("{2}", engine::LogLevel::Error));
}

TEST_F(FormatTest, TextHelpers) {
    // Only the ASCII letters change; the two bytes of the accented letter pass through.
    EXPECT_EQ(Format::ToUpperInvariant("level_1.b\xC3\xA9"), "LEVEL_1.B\xC3\xA9");
    EXPECT_EQ(Format::ReplaceAll("1.2.3", ".", "_"), "1_2_3");
    // Matches are taken from the left without overlap: the first two letters become b and the
    // third is left over.
    EXPECT_EQ(Format::ReplaceAll("aaa", "aa", "b"), "ba");
    // An empty search text matches nothing, so the input comes back as it was.
    EXPECT_EQ(Format::ReplaceAll("abc", "", "x"), "abc");
    EXPECT_TRUE(Format::Contains("weapon_rifle", "rifle"));
    // Letters are compared before case; by plain byte values "Banana" would come first. Case only
    // breaks ties, with lower case ahead.
    EXPECT_LT(Format::CompareCulture("apple", "Banana"), 0);
    EXPECT_LT(Format::CompareCulture("a", "A"), 0);
    EXPECT_EQ(Format::CompareCulture("Zed", "Zed"), 0);
    // The last character takes two UTF-16 units but four UTF-8 bytes, so the whole text measures 4
    // units or 6 bytes. A limit that falls inside the character drops all of it.
    EXPECT_EQ(Format::TruncateUtf16("ab\xF0\x9F\x98\x80", 3), "ab") << "a pair is never split";
    EXPECT_EQ(Format::TruncateUtf16("ab\xF0\x9F\x98\x80", 4), "ab\xF0\x9F\x98\x80");
    EXPECT_EQ(Format::TruncateUtf8("ab\xF0\x9F\x98\x80", 5), "ab") << "a character is never cut";
    EXPECT_EQ(Format::TruncateUtf8("a\xC3\xA9", 2), "a");
    EXPECT_EQ(Format::TruncateUtf8("a\xC3\xA9", 3), "a\xC3\xA9");
    EXPECT_EQ(Format::TruncateUtf8("abc", 0), "");
}

TEST_F(FormatTest, ParsesDecimalIntegers) {
    struct Case {
        const char* text;
        bool ok;
        int64_t value;
    };
    const Case cases[] = {
        {"42", true, 42},   {" -17 ", true, -17}, {"+5", true, 5},  {"", false, 0},  {"-", false, 0},
        {"1.5", false, 0},  {"12a", false, 0},    {"0x10", false, 0}, {"2147483648", false, 0},
        {"-2147483648", true, INT32_MIN},
    };
    for (const Case& c : cases) {
        // Starts at 99 to show that a failed parse writes 0 instead of leaving the variable alone.
        int32_t value = 99;
        EXPECT_EQ(Format::TryParseInt32(c.text, value), c.ok) << c.text;
        EXPECT_EQ(value, c.value) << c.text;
        EXPECT_EQ(Format::ParseInt32(c.text), c.value) << c.text;
    }
    EXPECT_EQ(Format::ParseInt64("-9223372036854775808"), INT64_MIN);
    EXPECT_EQ(Format::ParseInt64("9223372036854775807"), INT64_MAX);
    // One past the maximum yields 0, not a clamped or wrapped value.
    EXPECT_EQ(Format::ParseInt64("9223372036854775808"), 0);
}

TEST_F(FormatTest, Utf16UnitsFeedTheSaveHash) {
    auto hash = [](const std::string& text) {
        // Unsigned, so that overflow on long texts wraps instead of being undefined. For "abc":
        // 97, then 97 * 31 + 98 = 3105, then 3105 * 31 + 99 = 96354.
        uint32_t h = 0;
        Format::ForEachUtf16Unit(text, [&](char16_t c) { h = h * 31u + c; });
        return static_cast<int32_t>(h);
    };
    EXPECT_EQ(hash("abc"), 96354);
    EXPECT_EQ(hash(""), 0);
    EXPECT_EQ(Format::ToUtf16("\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80"), (std::u16string{0xE9, 0x20AC, 0xD83D, 0xDE00}));
    // The literal is split because the b would otherwise be read as another hex digit of the
    // escape. The stray byte and the cut character each become one U+FFFD.
    EXPECT_EQ(Format::ToUtf16("a\xFF" "b\xC3"), (std::u16string{u'a', 0xFFFD, u'b', 0xFFFD}));
    EXPECT_EQ(Format::Utf16Length("\xF0\x9F\x98\x80"), 2u);
}

}  // namespace
