#include "engine/io/JsonWriter.h"

#include <charconv>
#include <cmath>

namespace engine {

namespace {
template <class Number>
void AppendNumber(std::string& out, Number value) {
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
    out += '"';
    size_t plain = 0;  // start of the run of characters copied as they are
    for (size_t i = 0; i < text.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        if (c >= 0x20 && c != '"' && c != '\\') continue;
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
}

}  // namespace engine
