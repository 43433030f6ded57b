/*
 * Checks the two hand-tuned parts of the disk envelope, its text hash and its reader, against
 * simpler references. The hash is compared with a plain step-by-step version, and the reader with
 * what was written or with the general JSON reader. Malformed envelopes must be refused.
 */
#include <string>

#include "core/save/DiskData.h"
#include "engine/io/Json.h"
#include "support/EngineTest.h"

namespace {

using zorvik::DiskData;
using DiskDataTest = testing_support::EngineTest;

// The hash takes ASCII eight bytes at a time; every length and every place of a wider character
// must still give the one-unit-at-a-time rule.
TEST_F(DiskDataTest, HashAgreesWithTheStepRuleAtEveryLengthAndBreak) {
    // Starts at 0 and computes h * 31 + unit for each unit, wrapping at 32 bits. The first two
    // generated characters, 32 and 39, give 32 * 31 + 39 = 1031.
    auto stepRule = [](const std::string& text) {
        uint32_t h = 0;
        for (size_t i = 0; i < text.size(); ++i) {
            const auto c = static_cast<unsigned char>(text[i]);
            if (c == 0xC3) {  // the two-byte e-acute below is one code unit
                h = h * 31u + 0xE9;
                ++i;
            } else {
                h = h * 31u + c;
            }
        }
        return static_cast<int32_t>(h);
    };
    // Lengths up to 40 cover zero to five full blocks of eight, with each possible remainder.
    for (size_t length = 0; length <= 40; ++length) {
        std::string ascii;
        for (size_t i = 0; i < length; ++i) ascii.push_back(static_cast<char>(0x20 + (i * 7) % 0x5F));
        EXPECT_EQ(DiskData::Hash(ascii), stepRule(ascii)) << length;
        // Steps of 3 reach all eight offsets within a block by position 21, so the wide character
        // interrupts a block at each of them.
        for (size_t at = 0; at <= length; at += 3) {
            const std::string mixed = ascii.substr(0, at) + "\xC3\xA9" + ascii.substr(at);
            EXPECT_EQ(DiskData::Hash(mixed), stepRule(mixed)) << length << " " << at;
        }
    }
}

// The envelope reader must agree with the general JSON reader on every text.
TEST_F(DiskDataTest, ReadsEnvelopesAsTheJsonReaderDoes) {
    const std::string written[] = {
        "", "plain", R"({"keys":["a\"b"],"values":["{\"content\":3}"]})", "tab\tnew\nline\\slash/",
        std::string("nul\0byte", 8), "\x01\x1f control", "\xC3\xA9 \xF0\x9F\x98\x80",
    };
    for (const std::string& json : written) {
        const std::string text = engine::Json::Write(DiskData{json, -123});
        DiskData fast;
        ASSERT_TRUE(DiskData::Read(text, fast)) << text;
        EXPECT_EQ(fast.json, json);
        EXPECT_EQ(fast.checksome, -123);
    }
    // Valid JSON that the game's own writer would not produce: escaped characters, extra spaces,
    // swapped members and trailing blanks.
    const std::string handWritten[] = {
        R"({"json":"\u00e9\ud83d\ude00\/\b\f\r","checksome":7})",
        R"({ "json" : "spaced", "checksome" : 7 })",
        R"({"checksome":7,"json":"swapped"})",
        R"({"json":"x","checksome":7}  )",
    };
    for (const std::string& text : handWritten) {
        DiskData fast;
        DiskData general;
        ASSERT_TRUE(DiskData::Read(text, fast)) << text;
        ASSERT_TRUE(engine::Json::Read(text, general)) << text;
        EXPECT_EQ(fast.json, general.json) << text;
        EXPECT_EQ(fast.checksome, general.checksome) << text;
    }
    // Includes half of a surrogate pair, a checksum too large for 32 bits, and text after the
    // closing brace.
    const std::string broken[] = {
        R"({"json":"unterminated)", R"({"json":"x","checksome":})", R"({"json":"\ud83d","checksome":1})",
        R"({"json":"x","checksome":99999999999})", R"({"json":"x","checksome":1}trailing)", "", "[]",
    };
    for (const std::string& text : broken) {
        DiskData out;
        EXPECT_FALSE(DiskData::Read(text, out)) << text;
    }
}

}  // namespace
