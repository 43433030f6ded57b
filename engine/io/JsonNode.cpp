#include "engine/io/JsonNode.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <vector>

#include "engine/io/JsonWriter.h"

namespace engine {

namespace {

constexpr uint64_t kCountMask = 0xFFFFFF;

bool IsNumberStart(char c) { return c == '-' || (c >= '0' && c <= '9'); }

bool IsNumberChar(char c) {
    return (c >= '0' && c <= '9') || c == '-' || c == '+' || c == '.' || c == 'e' || c == 'E';
}

// From an opening quote to just past its closing one: a quote ends the string unless an odd number
// of backslashes stands before it.
size_t SkipString(std::string_view text, size_t at) {
    size_t from = at + 1;
    while (true) {
        const size_t quote = text.find('"', from);
        if (quote == std::string_view::npos) return text.size();
        size_t slashes = 0;
        for (size_t b = quote; b > from && text[b - 1] == '\\'; --b) ++slashes;
        if (slashes % 2 == 0) return quote + 1;
        from = quote + 1;
    }
}

}  // namespace

// The parser keeps no positions, but numbers come on the tape in the order of their tokens in the
// text: the n-th number word is the n-th number token outside strings. Both walks resume where the
// last search stopped, so a reader that asks in document order pays for one pass in all.
std::string_view NumberText(const JsonTape& tape, size_t index) {
    if (index < tape.scanWord) {
        tape.scanWord = 1;
        tape.scanNumbers = 0;
        tape.scanOffset = 0;
    }
    size_t numbers = tape.scanNumbers;
    size_t at = tape.scanWord;
    while (at < index) {
        const char type = static_cast<char>(tape.words[at] >> 56);
        if (type == 'l' || type == 'u' || type == 'd') {
            ++numbers;
            at += 2;
        } else {
            ++at;
        }
    }
    // `numbers` tokens lie before the one wanted; the text walk has passed scanNumbers of them.
    const std::string_view text = tape.text;
    size_t offset = tape.scanOffset;
    size_t passed = tape.scanNumbers;
    while (offset < text.size()) {
        const char c = text[offset];
        if (c == '"') {
            offset = SkipString(text, offset);
            continue;
        }
        if (!IsNumberStart(c)) {
            ++offset;
            continue;
        }
        size_t end = offset;
        while (end < text.size() && IsNumberChar(text[end])) ++end;
        if (passed == numbers) {
            tape.scanWord = at + 2;
            tape.scanNumbers = numbers + 1;
            tape.scanOffset = end;
            return text.substr(offset, end - offset);
        }
        ++passed;
        offset = end;
    }
    return {};
}

float JsonNode::AsFloat() const {
    if (!IsNumber()) return 0.0f;
    if (Type() != 'd') return static_cast<float>(AsDouble());
    const double d = AsDouble();
    constexpr double kFloatMax = std::numeric_limits<float>::max();
    // Numbers up to half a step above the largest float round to it; further out is infinity.
    constexpr double kOverflow = kFloatMax + 0x1p103;
    if (std::fabs(d) >= kOverflow) return d > 0 ? std::numeric_limits<float>::infinity() : -std::numeric_limits<float>::infinity();
    if (std::fabs(d) > kFloatMax) return d > 0 ? std::numeric_limits<float>::max() : -std::numeric_limits<float>::max();
    const float f = static_cast<float>(d);
    if (static_cast<double>(f) == d) return f;
    // Rounding the double again can go the wrong way only when it lies exactly halfway between two
    // floats; the text itself decides then.
    const float other = std::nextafter(f, d > static_cast<double>(f) ? std::numeric_limits<float>::infinity()
                                                                      : -std::numeric_limits<float>::infinity());
    if ((static_cast<double>(f) + static_cast<double>(other)) / 2.0 != d) return f;
    const std::string_view text = NumberText(*tape_, index_);
    float exact = f;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), exact);
    return result.ec == std::errc() ? exact : f;
}

size_t JsonNode::Size() const {
    if (!IsArray() && !IsObject()) return 0;
    const uint64_t count = (Word() >> 32) & kCountMask;
    if (count < kCountMask) return static_cast<size_t>(count);
    size_t n = 0;
    for (JsonNode child = First(); child.Exists(); child = child.Following()) ++n;
    return n;
}

std::string JsonNode::ToJson() const {
    std::string out;
    AppendJson(out);
    return out;
}

void JsonNode::AppendJson(std::string& out) const {
    char buffer[24];
    switch (tape_ ? Type() : 'n') {
        case '{':
        case '[': {
            const bool object = Type() == '{';
            out += object ? '{' : '[';
            bool first = true;
            for (JsonNode child = First(); child.Exists(); child = child.Following()) {
                if (!first) out += ',';
                first = false;
                if (object) {
                    JsonWriter::AppendQuoted(out, child.Key());
                    out += ':';
                }
                child.AppendJson(out);
            }
            out += object ? '}' : ']';
            return;
        }
        case '"': JsonWriter::AppendQuoted(out, AsString()); return;
        case 'l': out.append(buffer, std::to_chars(buffer, buffer + sizeof buffer, AsInt64()).ptr); return;
        case 'u': out.append(buffer, std::to_chars(buffer, buffer + sizeof buffer, AsUint64()).ptr); return;
        case 'd': out += NumberText(*tape_, index_); return;
        case 't': out += "true"; return;
        case 'f': out += "false"; return;
        default: out += "null"; return;
    }
}

JsonNode JsonNode::FindLast(std::string_view key) const {
    JsonNode found;
    if (!IsObject()) return found;
    for (JsonNode member = First(); member.Exists(); member = member.Following())
        if (member.Key() == key) found = member;
    return found;
}

bool JsonNode::RepeatsKey(std::string_view& repeated) const {
    if (!IsObject()) return false;
    const size_t n = Size();
    if (n < 2) return false;
    if (n <= 16) {
        for (JsonNode member = First(); member.Exists(); member = member.Following()) {
            const std::string_view key = member.Key();
            for (JsonNode later = member.Following(); later.Exists(); later = later.Following()) {
                if (later.Key() == key) {
                    repeated = key;
                    return true;
                }
            }
        }
        return false;
    }
    std::vector<std::string_view> keys;
    keys.reserve(n);
    for (JsonNode member = First(); member.Exists(); member = member.Following()) keys.push_back(member.Key());
    std::sort(keys.begin(), keys.end());
    const auto twice = std::adjacent_find(keys.begin(), keys.end());
    if (twice == keys.end()) return false;
    repeated = *twice;
    return true;
}

}  // namespace engine
