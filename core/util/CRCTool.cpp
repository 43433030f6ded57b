/*
 * Computes CRCs from one set of parameters that Init turns into masks, a 256-entry table and two
 * forms of the initial value. The bit routines and the table routines then read that state without
 * changing it. Direct routines mix each message bit in at the top of the register and start from
 * crcinit_direct; augmented ones feed it in at the bottom, flush with zeros and start from
 * crcinit_nondirect. Each of the four ends in Finish, which reflects, XORs and masks. CalcCRCITT
 * stands apart and needs no Init.
 */
#include "core/util/CRCTool.h"

#include <string>

#include "engine/io/Log.h"

namespace zorvik {

// Until Init has run, crcmask is 0, so the four parametrised routines return 0 for any input.
CRCTool::CRCTool() = default;

void CRCTool::Init(const CRCCode code) {
    switch (code) {
        case CRCCode::CRC_CCITT:
            order = 16; polynom = 0x1021; direct = 1; crcinit = 0xFFFF; crcxor = 0; refin = 0; refout = 0;
            break;
        case CRCCode::CRC16:
            order = 16; polynom = 0x8005; direct = 1; crcinit = 0; crcxor = 0; refin = 1; refout = 1;
            break;
        case CRCCode::CRC32:
            order = 32; polynom = 0x04C11DB7; direct = 1; crcinit = 0xFFFFFFFF; crcxor = 0xFFFFFFFF;
            refin = 1; refout = 1;
            break;
    }
    // The width is checked before the shift by order - 1, which is undefined outside 0 to 63. On
    // failure the derived fields keep their previous values.
    if (!HasValidOrder("Init")) return;

    crchighbit = std::uint64_t{1} << (order - 1);
    // Built in two steps because a shift by order itself would be undefined at width 64. Width 16
    // gives (0x7FFF << 1) + 1 = 0xFFFF.
    crcmask = ((crchighbit - 1) << 1) + 1;
    BuildTable();

    if (direct != 0) {
        crcinit_direct = crcinit;
        // Runs the register backwards for order steps to find the value that order zero bits would
        // turn into crcinit. Bit 0 tells whether the forward step XORed, which holds for an odd
        // polynomial. With CRC_CCITT, 0xFFFF becomes 0x84CF.
        std::uint64_t crc = crcinit;
        for (int i = 0; i < order; ++i) {
            const bool low = (crc & 1) != 0;
            if (low) crc ^= polynom;
            crc >>= 1;
            if (low) crc |= crchighbit;
        }
        crcinit_nondirect = crc;
    } else {
        crcinit_nondirect = crcinit;
        // The forward case: pushing order zero bits through the non-direct value gives the direct
        // one. At width 16 with polynomial 0x1021, 0xFFFF becomes 0x1D0F.
        std::uint64_t crc = crcinit;
        for (int i = 0; i < order; ++i) {
            const bool high = (crc & crchighbit) != 0;
            crc <<= 1;
            if (high) crc ^= polynom;
            crc &= crcmask;
        }
        crcinit_direct = crc;
    }
}

std::uint64_t CRCTool::crctablefast(const std::span<const std::uint8_t> bytes) const {
    if (!CanUseTable("crctablefast")) return 0;
    std::uint64_t crc = crcinit_direct;
    // For reflected input the whole register is kept mirrored and shifts right, which matches the
    // mirrored table entries and saves reflecting each byte.
    if (refin != 0) {
        crc = reflect(crc, order);
        for (const std::uint8_t byte : bytes) crc = (crc >> 8) ^ crctab[(crc & 0xFF) ^ byte];
    } else {
        const int shift = order - 8;
        // Bits above the width pile up in crc, but the index masks them out and Finish drops them.
        for (const std::uint8_t byte : bytes) crc = (crc << 8) ^ crctab[((crc >> shift) & 0xFF) ^ byte];
    }
    return Finish(crc, (refin != 0) != (refout != 0));
}

std::uint64_t CRCTool::crctable(const std::span<const std::uint8_t> bytes) const {
    if (!CanUseTable("crctable")) return 0;
    const int shift = order - 8;
    std::uint64_t crc = crcinit_nondirect;
    if (refin != 0) {
        crc = reflect(crc, order);
        for (const std::uint8_t byte : bytes)
            crc = ((crc >> 8) | (std::uint64_t{byte} << shift)) ^ crctab[crc & 0xFF];
        // The last order / 8 bytes are still in the register, so as many zero bytes push them
        // through the table: two rounds at width 16.
        for (int i = 0; i < order / 8; ++i) crc = (crc >> 8) ^ crctab[crc & 0xFF];
    } else {
        for (const std::uint8_t byte : bytes)
            crc = ((crc << 8) | byte) ^ crctab[(crc >> shift) & 0xFF];
        for (int i = 0; i < order / 8; ++i) crc = (crc << 8) ^ crctab[(crc >> shift) & 0xFF];
    }
    return Finish(crc, (refin != 0) != (refout != 0));
}

std::uint64_t CRCTool::crcbitbybit(const std::span<const std::uint8_t> bytes) const {
    if (!HasValidOrder("crcbitbybit")) return 0;
    std::uint64_t crc = crcinit_nondirect;
    for (const std::uint8_t byte : bytes) {
        const std::uint64_t c = refin != 0 ? reflect(byte, 8) : byte;
        for (std::uint64_t j = 0x80; j != 0; j >>= 1) {
            const bool high = (crc & crchighbit) != 0;
            crc <<= 1;
            if ((c & j) != 0) crc |= 1;
            if (high) crc ^= polynom;
        }
    }
    // Each message bit entered at bit 0, so order more shifts are needed before the last one has
    // passed the top bit.
    for (int i = 0; i < order; ++i) {
        const bool high = (crc & crchighbit) != 0;
        crc <<= 1;
        if (high) crc ^= polynom;
    }
    // This register is never mirrored, so refout alone decides the reflection; the table routines
    // compare it with refin instead.
    return Finish(crc, refout != 0);
}

std::uint64_t CRCTool::crcbitbybitfast(const std::span<const std::uint8_t> bytes) const {
    if (!HasValidOrder("crcbitbybitfast")) return 0;
    std::uint64_t crc = crcinit_direct;
    for (const std::uint8_t byte : bytes) {
        const std::uint64_t c = refin != 0 ? reflect(byte, 8) : byte;
        for (std::uint64_t j = 0x80; j != 0; j >>= 1) {
            bool high = (crc & crchighbit) != 0;
            crc <<= 1;
            // Combining the message bit with the outgoing top bit makes the trailing zero bits
            // unnecessary.
            if ((c & j) != 0) high = !high;
            if (high) crc ^= polynom;
        }
    }
    return Finish(crc, refout != 0);
}

// For example, reflect(0x13, 8) turns 00010011 into 11001000, which is 0xC8.
std::uint64_t CRCTool::reflect(const std::uint64_t value, const int bitnum) {
    std::uint64_t out = 0;
    std::uint64_t j = 1;
    for (int i = bitnum - 1; i >= 0; --i, j <<= 1)
        if ((value >> i) & 1) out |= j;
    return out;
}

// Takes the same steps as crcbitbybitfast under the CRC_CCITT preset; empty input returns 0xFFFF.
std::uint16_t CRCTool::CalcCRCITT(const std::span<const std::uint8_t> bytes) {
    std::uint16_t crc = 0xFFFF;
    for (const std::uint8_t byte : bytes) {
        for (int bit = 7; bit >= 0; --bit) {
            const bool messageBit = ((byte >> bit) & 1) != 0;
            const bool topBit = (crc & 0x8000) != 0;
            crc = static_cast<std::uint16_t>(crc << 1);
            if (topBit != messageBit) crc ^= 0x1021;
        }
    }
    return crc;
}

// A view, not a copy: it is valid only while the text's storage lives.
std::span<const std::uint8_t> CRCTool::Bytes(const std::string_view text) {
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

// Checked on each call, since order is a public field and can change after Init.
bool CRCTool::HasValidOrder(const char* routine) const {
    if (order >= 1 && order <= 64) return true;
    engine::Log::Error(std::string("CRCTool.") + routine + ": width " + std::to_string(order) +
                       " is outside 1 to 64");
    return false;
}

bool CRCTool::CanUseTable(const char* routine) const {
    if (!HasValidOrder(routine)) return false;
    if (order % 8 == 0) return true;
    engine::Log::Error(std::string("CRCTool.") + routine + ": width " + std::to_string(order) +
                       " is not a multiple of 8");
    return false;
}

std::uint64_t CRCTool::Finish(std::uint64_t crc, const bool reflectRegister) const {
    // Reflection comes before the XOR, so crcxor applies to the output bit order.
    if (reflectRegister) crc = reflect(crc, order);
    return (crc ^ crcxor) & crcmask;
}

void CRCTool::BuildTable() {
    crctab.fill(0);
    if (order < 8) return;  // the table routines refuse such widths
    // Entry i is the effect of eight shifts on byte i placed at the top of the register. For
    // CRC_CCITT, entry 1 starts as 0x0100, reaches 0x8000 after seven shifts and ends as 0x1021.
    for (std::uint64_t i = 0; i < 256; ++i) {
        std::uint64_t crc = refin != 0 ? reflect(i, 8) : i;
        crc <<= order - 8;
        for (int j = 0; j < 8; ++j) {
            const bool high = (crc & crchighbit) != 0;
            crc <<= 1;
            if (high) crc ^= polynom;
        }
        if (refin != 0) crc = reflect(crc, order);
        crctab[i] = crc & crcmask;
    }
}

}  // namespace zorvik
