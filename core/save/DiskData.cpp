#include "core/save/DiskData.h"

#include <charconv>

#include "engine/io/Format.h"
#include "engine/io/Json.h"

namespace zorvik {

namespace {
int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

bool ReadHex4(std::string_view text, size_t at, uint32_t& value) {
    if (at + 4 > text.size()) return false;
    value = 0;
    for (size_t i = at; i < at + 4; ++i) {
        const int digit = HexDigit(text[i]);
        if (digit < 0) return false;
        value = value * 16 + static_cast<uint32_t>(digit);
    }
    return true;
}

void AppendUtf8(std::string& out, uint32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

// Reads the JSON string starting after its opening quote; `at` ends after the closing quote.
// False for anything unusual, which the general reader then judges.
bool ReadString(std::string_view text, size_t& at, std::string& out) {
    out.clear();
    out.reserve(text.size());
    while (at < text.size()) {
        const size_t run = text.find_first_of("\\\"", at);
        if (run == std::string_view::npos) return false;
        for (size_t i = at; i < run; ++i)
            if (static_cast<unsigned char>(text[i]) < 0x20) return false;
        out.append(text.data() + at, run - at);
        at = run + 1;
        if (text[run] == '"') return true;
        if (at >= text.size()) return false;
        const char e = text[at++];
        switch (e) {
            case '"': out += '"'; break;
            case '\\': out += '\\'; break;
            case '/': out += '/'; break;
            case 'b': out += '\b'; break;
            case 'f': out += '\f'; break;
            case 'n': out += '\n'; break;
            case 'r': out += '\r'; break;
            case 't': out += '\t'; break;
            case 'u': {
                uint32_t c = 0;
                if (!ReadHex4(text, at, c)) return false;
                at += 4;
                if (c >= 0xDC00 && c <= 0xDFFF) return false;
                if (c >= 0xD800 && c <= 0xDBFF) {
                    uint32_t low = 0;
                    if (at + 1 >= text.size() || text[at] != '\\' || text[at + 1] != 'u' || !ReadHex4(text, at + 2, low) ||
                        low < 0xDC00 || low > 0xDFFF)
                        return false;
                    at += 6;
                    c = 0x10000 + ((c - 0xD800) << 10) + (low - 0xDC00);
                }
                AppendUtf8(out, c);
                break;
            }
            default: return false;
        }
    }
    return false;
}

// The envelope exactly as the game writes it, without building a tree of a large string.
bool ReadWrittenShape(std::string_view text, DiskData& out) {
    constexpr std::string_view head = R"({"json":")";
    constexpr std::string_view middle = R"(,"checksome":)";
    if (!text.starts_with(head)) return false;
    size_t at = head.size();
    std::string json;
    if (!ReadString(text, at, json)) return false;
    if (text.substr(at, middle.size()) != middle) return false;
    at += middle.size();
    int32_t checksome = 0;
    const auto [end, error] = std::from_chars(text.data() + at, text.data() + text.size(), checksome);
    if (error != std::errc() || end == text.data() + at) return false;
    at = static_cast<size_t>(end - text.data());
    if (at >= text.size() || text[at] != '}') return false;
    for (size_t i = at + 1; i < text.size(); ++i)
        if (text[i] != ' ' && text[i] != '\n' && text[i] != '\r' && text[i] != '\t') return false;
    out.json = std::move(json);
    out.checksome = checksome;
    return true;
}
}  // namespace

bool DiskData::Read(std::string_view text, DiskData& out) {
    if (ReadWrittenShape(text, out)) return true;
    return engine::Json::Read(text, out);
}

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
