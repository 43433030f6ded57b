/*
 * Turns values into compact JSON appended to the caller's string, with no tree built in between.
 * Key and Element put in the commas, guided by first_, which the Begin methods save and the End
 * methods restore so that nesting works. While zero_ is set, scalars come out as false, 0 or ""
 * whatever they hold; the optional overload uses this to write an absent record in its full shape.
 * Texts and keys go through AppendQuoted, which escapes them and replaces bad UTF-8.
 */
#include "engine/io/JsonWriter.h"

#include <charconv>
#include <cmath>

#include "engine/io/Format.h"
#include "engine/io/Log.h"

namespace engine {

namespace {
// The length of the well-formed UTF-8 sequence at `p` (at most `left` bytes), or 0 (Unicode table 3-7:
// no overlong forms, no surrogates, nothing above U+10FFFF).
size_t Utf8SequenceLength(const unsigned char* p, size_t left) {
    const unsigned char b = p[0];
    size_t n = 0;
    unsigned char low = 0x80, high = 0xBF;
    if (b >= 0xC2 && b <= 0xDF) {
        n = 2;
    } else if (b >= 0xE0 && b <= 0xEF) {
        n = 3;
        // The second byte has a narrower range after some lead bytes. After E0, one below A0 would
        // spell a character that fits in two bytes; after ED, one above 9F would be a surrogate.
        if (b == 0xE0) low = 0xA0;
        if (b == 0xED) high = 0x9F;
    } else if (b >= 0xF0 && b <= 0xF4) {
        n = 4;
        if (b == 0xF0) low = 0x90;
        if (b == 0xF4) high = 0x8F;
    } else {
        return 0;
    }
    // The length test comes first, so p[1] is not read past the end of a text cut off after its
    // lead byte.
    if (left < n || p[1] < low || p[1] > high) return 0;
    for (size_t i = 2; i < n; ++i)
        if ((p[i] & 0xC0) != 0x80) return 0;
    return n;
}

template <class Number>
void AppendNumber(std::string& out, Number value) {
    // The longest result is a double of 24 characters, such as -2.2250738585072014e-308, so 32
    // bytes are enough and the error code needs no check. to_chars adds no terminator, hence the
    // append up to result.ptr.
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof(buffer), value);
    out.append(buffer, result.ptr);
}
}  // namespace

void JsonWriter::Write(bool value) { out_ += (value && !zero_) ? "true" : "false"; }
void JsonWriter::Write(int32_t value) { AppendNumber(out_, zero_ ? 0 : value); }
void JsonWriter::Write(int64_t value) { AppendNumber(out_, zero_ ? int64_t{0} : value); }
void JsonWriter::Write(uint32_t value) { AppendNumber(out_, zero_ ? uint32_t{0} : value); }

// std::to_chars on the float itself gives the shortest text that reads back to the same float.
void JsonWriter::Write(float value) {
    // JSON has no spelling for NaN or infinity; to_chars would write them as words that no JSON
    // reader has to accept.
    if (zero_ || !std::isfinite(value)) value = 0.0f;
    AppendNumber(out_, value);
}

void JsonWriter::Write(double value) {
    if (zero_ || !std::isfinite(value)) value = 0.0;
    AppendNumber(out_, value);
}

void JsonWriter::Write(std::string_view value) { AppendQuoted(out_, zero_ ? std::string_view() : value); }

void JsonWriter::Key(std::string_view name) {
    if (!first_) out_ += ',';
    first_ = false;
    AppendQuoted(out_, name);
    out_ += ':';
}

// Returns the outer level's first_, which the caller must hand to EndObject. In {"a":{},"b":1} Key
// clears first_ for "a", the inner object sets it again, and the restored false gives the comma
// before "b".
bool JsonWriter::BeginObject() {
    out_ += '{';
    const bool outer = first_;
    first_ = true;
    return outer;
}

void JsonWriter::EndObject(bool outer) {
    out_ += '}';
    first_ = outer;
}

bool JsonWriter::BeginArray() {
    out_ += '[';
    const bool outer = first_;
    first_ = true;
    return outer;
}

void JsonWriter::EndArray(bool outer) {
    out_ += ']';
    first_ = outer;
}

void JsonWriter::Element() {
    if (!first_) out_ += ',';
    first_ = false;
}

void JsonWriter::WriteNull() { out_ += "null"; }

void JsonWriter::AppendQuoted(std::string& out, std::string_view text) {
    static constexpr char kHex[] = "0123456789abcdef";
    const size_t start = out.size();
    out += '"';
    size_t plain = 0;  // start of the run of characters copied as they are
    bool replaced = false;
    for (size_t i = 0; i < text.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        if (c >= 0x80) {
            const size_t n = Utf8SequenceLength(reinterpret_cast<const unsigned char*>(text.data()) + i, text.size() - i);
            if (n > 0) {
                // A well-formed sequence stays in the plain run; the loop's own ++i steps over its
                // last byte.
                i += n - 1;
                continue;
            }
            // Every reader refuses a text that is not UTF-8: the bad byte becomes U+FFFD.
            out.append(text.data() + plain, i - plain);
            out += "\xEF\xBF\xBD";
            // One byte is given up and reading resumes at the next: C3 28 becomes U+FFFD followed
            // by "(".
            plain = i + 1;
            replaced = true;
            continue;
        }
        if (c >= 0x20 && c != '"' && c != '\\') continue;
        // The pending run must go out before the escape: for a"b the a is appended here, then \",
        // and b waits for the append after the loop.
        out.append(text.data() + plain, i - plain);
        plain = i + 1;
        switch (c) {
            case '"': out += "\\\""; break;
            case '\\': out += "\\\\"; break;
            case '\b': out += "\\b"; break;
            case '\f': out += "\\f"; break;
            case '\n': out += "\\n"; break;
            case '\r': out += "\\r"; break;
            case '\t': out += "\\t"; break;
            default:
                out += "\\u00";
                out += kHex[c >> 4];
                out += kHex[c & 0xF];
        }
    }
    out.append(text.data() + plain, text.size() - plain);
    out += '"';
    if (replaced)
        Log::Warning("JSON: a text that is not valid UTF-8 was written with U+FFFD in place of its bad bytes: " +
                     Format::TruncateUtf8(std::string_view(out).substr(start), 80));
}

}  // namespace engine
