#include "core/save/DiskData.h"

#include "engine/io/Format.h"
#include "engine/io/Json.h"

namespace zorvik {

bool DiskData::Read(std::string_view text, DiskData& out) { return engine::Json::Read(text, out); }

int32_t DiskData::Hash(std::string_view text) {
    uint32_t h = 0;
    size_t i = 0;
    // Plain ASCII is one code unit per byte; anything else goes through the UTF-16 decoder.
    while (i < text.size() && static_cast<unsigned char>(text[i]) < 0x80) h = h * 31u + static_cast<unsigned char>(text[i++]);
    if (i < text.size())
        engine::Format::ForEachUtf16Unit(text.substr(i), [&h](char16_t unit) { h = h * 31u + unit; });
    return static_cast<int32_t>(h);
}

}  // namespace zorvik
