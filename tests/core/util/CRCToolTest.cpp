/*
 * Runs one short ASCII input through four interchangeable CRC routines, reached by member pointer,
 * and compares the results with published check values. Parameters come either from a preset code
 * given to Init or from public fields written first and followed by Init, which derives the
 * remaining state from them. The routines then read that state, so a field changed without a new
 * Init would leave the derived values stale. The last cases cover widths the routines refuse and
 * the bit reversal helper.
 */
#include <cstdint>
#include <functional>
#include <string>

#include "core/util/CRCTool.h"
#include "engine/io/Log.h"
#include "support/EngineTest.h"

namespace {

using zorvik::CRCTool;
using CRCToolTest = testing_support::EngineTest;

constexpr const char* kCheck = "123456789";

// All four routines, for checking that they agree.
struct Routine {
    const char* name;
    std::uint64_t (CRCTool::*run)(std::span<const std::uint8_t>) const;
};
constexpr Routine kRoutines[] = {
    {"crctablefast", &CRCTool::crctablefast},
    {"crctable", &CRCTool::crctable},
    {"crcbitbybit", &CRCTool::crcbitbybit},
    {"crcbitbybitfast", &CRCTool::crcbitbybitfast},
};

// The fields have to be in place before Init, because the cast -1 matches no preset and Init then
// works from what it finds there. Setting direct to 1 marks init as the direct starting value. One
// flag drives both refin and refout, so a CRC that reflects only one side cannot be set up here.
void SetByHand(CRCTool& tool, int order, std::uint64_t polynom, std::uint64_t init, int reflected, std::uint64_t xorOut) {
    tool.order = order;
    tool.polynom = polynom;
    tool.direct = 1;
    tool.crcinit = init;
    tool.refin = reflected;
    tool.refout = reflected;
    tool.crcxor = xorOut;
    tool.Init(static_cast<CRCTool::CRCCode>(-1));  // derive only
}

TEST_F(CRCToolTest, PresetsGiveTheCatalogueCheckValuesInAllFourRoutines) {
    struct Case {
        CRCTool::CRCCode code;
        std::uint64_t check;
        std::uint64_t empty;
    };
    // With no input the result is just the initial value with the final xor applied. For CRC32
    // that is 0xFFFFFFFF ^ 0xFFFFFFFF = 0, while CRC_CCITT has no final xor and gives its initial
    // 0xFFFF.
    for (const Case c : {Case{CRCTool::CRCCode::CRC_CCITT, 0x29B1, 0xFFFF}, Case{CRCTool::CRCCode::CRC16, 0xBB3D, 0},
                         Case{CRCTool::CRCCode::CRC32, 0xCBF43926, 0}}) {
        CRCTool tool;
        tool.Init(c.code);
        for (const Routine r : kRoutines) {
            EXPECT_EQ((tool.*r.run)(CRCTool::Bytes(kCheck)), c.check) << r.name << " preset " << int(c.code);
            EXPECT_EQ((tool.*r.run)({}), c.empty) << r.name << " preset " << int(c.code);
        }
    }
    EXPECT_EQ(CRCTool::CalcCRCITT(CRCTool::Bytes(kCheck)), 0x29B1);
    EXPECT_EQ(CRCTool::CalcCRCITT({}), 0xFFFF);
}

TEST_F(CRCToolTest, ParametersSetByHandAgreeAcrossRoutines) {
    CRCTool tool;
    SetByHand(tool, 64, 0x42F0E1EBA9EA3693ULL, ~0ULL, 1, ~0ULL);  // CRC-64/XZ
    for (const Routine r : kRoutines)
        EXPECT_EQ((tool.*r.run)(CRCTool::Bytes(kCheck)), 0x995DC9BBDF1939FAULL) << r.name;

    SetByHand(tool, 5, 0x05, 0x1F, 1, 0x1F);  // CRC-5/USB
    // Only the two bitwise routines can handle a 5-bit width; the table routines are expected to
    // refuse it in the next test.
    EXPECT_EQ(tool.crcbitbybit(CRCTool::Bytes(kCheck)), 0x19u);
    EXPECT_EQ(tool.crcbitbybitfast(CRCTool::Bytes(kCheck)), 0x19u);

    // The augmented (non-direct) initial value of CRC-16/CCITT-FALSE is 0x84CF.
    CRCTool nonDirect;
    nonDirect.Init(CRCTool::CRCCode::CRC_CCITT);
    EXPECT_EQ(nonDirect.crcinit_nondirect, 0x84CFu);
    // Now the conversion runs the other way: with direct at 0, crcinit is read as the augmented
    // value and Init must derive 0xFFFF from 0x84CF. The final check value then matches the
    // preset's.
    nonDirect.direct = 0;
    nonDirect.crcinit = 0x84CF;
    nonDirect.Init(static_cast<CRCTool::CRCCode>(-1));
    EXPECT_EQ(nonDirect.crcinit_direct, 0xFFFFu);
    for (const Routine r : kRoutines) EXPECT_EQ((nonDirect.*r.run)(CRCTool::Bytes(kCheck)), 0x29B1u) << r.name;
}

TEST_F(CRCToolTest, BadWidthsAreLoggedAndGiveZero) {
    CRCTool tool;
    // One value below the range, one just above it and one negative. The log is cleared for every
    // width, so an error left by the previous one cannot satisfy the check.
    for (const int width : {0, 65, -3}) {
        engine::Log::Clear();
        tool.order = width;
        tool.Init(static_cast<CRCTool::CRCCode>(-1));
        for (const Routine r : kRoutines) EXPECT_EQ((tool.*r.run)(CRCTool::Bytes(kCheck)), 0u) << r.name << width;
        EXPECT_TRUE(engine::Log::Contains("outside 1 to 64", engine::LogLevel::Error)) << width;
    }

    engine::Log::Clear();
    // Width 5 lies within 1 to 64, so this reaches the separate rule that table routines need
    // whole bytes.
    SetByHand(tool, 5, 0x05, 0x1F, 1, 0x1F);
    EXPECT_EQ(tool.crctablefast(CRCTool::Bytes(kCheck)), 0u);
    EXPECT_EQ(tool.crctable(CRCTool::Bytes(kCheck)), 0u);
    EXPECT_TRUE(engine::Log::Contains("not a multiple of 8", engine::LogLevel::Error));
}

TEST_F(CRCToolTest, ReflectReversesTheLowBitsAndDropsTheRest) {
    EXPECT_EQ(CRCTool::reflect(0b1101, 4), 0b1011u);
    // Only the low four bits of 0xF01 count: 0001 reversed is 1000, or 8, and the higher F is
    // dropped. The 64-bit case below moves bit 0 to bit 63, the widest reversal possible.
    EXPECT_EQ(CRCTool::reflect(0xF01, 4), 0x8u);
    EXPECT_EQ(CRCTool::reflect(1, 64), 0x8000000000000000ULL);
}

}  // namespace
