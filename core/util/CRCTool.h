#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

namespace zorvik {

// A parametrised CRC of any width from 1 to 64 bits (width, polynomial, initial value, reflections,
// final XOR), with three presets and four interchangeable ways of computing it. Call Init before
// any calculation: it derives the masks, the table and both forms of the initial value.
class CRCTool {
public:
    enum class CRCCode { CRC_CCITT = 0, CRC16 = 1, CRC32 = 2 };

    CRCTool();

    // Loads the preset, then derives; any other code keeps the current parameters and only derives.
    void Init(CRCCode code);

    // Table driven, direct form. Widths that are multiples of 8 only.
    std::uint64_t crctablefast(std::span<const std::uint8_t> bytes) const;
    // Table driven, augmented by order / 8 zero bytes. Widths that are multiples of 8 only.
    std::uint64_t crctable(std::span<const std::uint8_t> bytes) const;
    // Bit by bit, augmented by order zero bits.
    std::uint64_t crcbitbybit(std::span<const std::uint8_t> bytes) const;
    // Bit by bit, direct form.
    std::uint64_t crcbitbybitfast(std::span<const std::uint8_t> bytes) const;

    // The low bitnum bits of value in reverse order; higher bits are dropped.
    static std::uint64_t reflect(std::uint64_t value, int bitnum);

    // CRC-16/CCITT-FALSE bit by bit without a table, independent of the fields above.
    static std::uint16_t CalcCRCITT(std::span<const std::uint8_t> bytes);

    // Bytes of a text, for callers that checksum strings.
    static std::span<const std::uint8_t> Bytes(std::string_view text);

    int order = 16;
    std::uint64_t polynom = 0x1021;
    int direct = 1;
    std::uint64_t crcinit = 0xFFFF;
    std::uint64_t crcxor = 0;
    int refin = 0;
    int refout = 0;

    std::uint64_t crcmask = 0;
    std::uint64_t crchighbit = 0;
    std::uint64_t crcinit_direct = 0;
    std::uint64_t crcinit_nondirect = 0;
    std::array<std::uint64_t, 256> crctab{};

private:
    bool HasValidOrder(const char* routine) const;
    bool CanUseTable(const char* routine) const;
    std::uint64_t Finish(std::uint64_t crc, bool reflectRegister) const;
    void BuildTable();
};

}  // namespace zorvik
