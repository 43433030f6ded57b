#include "core/save/DiskData.h"

#include <array>
#include <cstring>

#include "engine/io/Format.h"
#include "engine/io/Json.h"

namespace zorvik {

bool DiskData::Read(std::string_view text, DiskData& out) { return engine::Json::Read(text, out); }

namespace {
// 31 to the powers 0..8, wrapping in 32 bits.
constexpr std::array<uint32_t, 9> kPowers = [] {
    std::array<uint32_t, 9> p{};
    p[0] = 1;
    for (size_t k = 1; k < p.size(); ++k) p[k] = p[k - 1] * 31u;
    return p;
}();
}  // namespace

int32_t DiskData::Hash(std::string_view text) {
    uint32_t h = 0;
    size_t i = 0;
    // Plain ASCII is one code unit per byte; anything else goes through the UTF-16 decoder. Eight
    // ASCII bytes at a time take one step: h * 31^8 plus each byte times its power, the same sum
    // without the chain of dependent multiplications.
    const auto* bytes = reinterpret_cast<const unsigned char*>(text.data());
    for (; i + 8 <= text.size(); i += 8) {
        uint64_t word;
        std::memcpy(&word, bytes + i, sizeof word);
        if (word & 0x8080808080808080ull) break;
        const unsigned char* b = bytes + i;
        h = h * kPowers[8] + (b[0] * kPowers[7] + b[1] * kPowers[6] + b[2] * kPowers[5] + b[3] * kPowers[4]) +
            (b[4] * kPowers[3] + b[5] * kPowers[2] + b[6] * kPowers[1] + b[7]);
    }
    while (i < text.size() && bytes[i] < 0x80) h = h * 31u + bytes[i++];
    if (i < text.size())
        engine::Format::ForEachUtf16Unit(text.substr(i), [&h](char16_t unit) { h = h * 31u + unit; });
    return static_cast<int32_t>(h);
}

}  // namespace zorvik
