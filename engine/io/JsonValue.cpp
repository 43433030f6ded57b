#include "engine/io/JsonValue.h"

#include <charconv>
#include <cmath>

#include "engine/io/JsonWriter.h"

namespace engine {

namespace {
const JsonValue& NullValue() {
    static const JsonValue null;
    return null;
}

const std::string& EmptyText() {
    static const std::string empty;
    return empty;
}

std::string DoubleText(double value) {
    if (!std::isfinite(value)) return "0";
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof(buffer), value);
    return std::string(buffer, result.ptr);
}

// Nesting deeper than this is treated as unreadable, so hostile text cannot exhaust the stack of the
// recursive readers and destructors.
constexpr size_t kMaxDepth = 512;
}  // namespace

// Reads JSON text (RFC 8259) straight into a JsonValue tree, one pass, no intermediate tree. Numbers
// keep their own text so that floats read back exactly.
class JsonTreeBuilder {
public:
    explicit JsonTreeBuilder(std::string_view text) : p_(text.data()), end_(text.data() + text.size()) {}

    bool Run(JsonValue& out) {
        SkipSpace();
        if (!Value(out, 0)) return false;
        SkipSpace();
        return p_ == end_;
    }

private:
    void SkipSpace() {
        while (p_ < end_ && (*p_ == ' ' || *p_ == '\n' || *p_ == '\r' || *p_ == '\t')) ++p_;
    }

    bool Literal(std::string_view word) {
        if (static_cast<size_t>(end_ - p_) < word.size() || std::string_view(p_, word.size()) != word) return false;
        p_ += word.size();
        return true;
    }

    bool Value(JsonValue& out, size_t depth) {
        if (p_ >= end_) return false;
        switch (*p_) {
            case '{': return Object(out, depth + 1);
            case '[': return Array(out, depth + 1);
            case '"':
                out.kind_ = JsonKind::String;
                return String(out.text_);
            case 't':
                out = JsonValue::Bool(true);
                return Literal("true");
            case 'f':
                out = JsonValue::Bool(false);
                return Literal("false");
            case 'n':
                out = JsonValue();
                return Literal("null");
            default: return Number(out);
        }
    }

    // An object or an array: `item` reads one member after its separator, until the closing mark.
    template <class ReadItem>
    bool Container(JsonValue& out, size_t depth, JsonKind kind, char close, ReadItem item) {
        if (depth > kMaxDepth) return false;
        out.kind_ = kind;
        ++p_;
        SkipSpace();
        if (p_ < end_ && *p_ == close) {
            ++p_;
            return true;
        }
        while (true) {
            SkipSpace();
            if (!item()) return false;
            SkipSpace();
            if (p_ >= end_) return false;
            if (*p_ == ',') {
                ++p_;
                continue;
            }
            if (*p_ != close) return false;
            ++p_;
            return true;
        }
    }

    bool Object(JsonValue& out, size_t depth) {
        return Container(out, depth, JsonKind::Object, '}', [&] {
            if (p_ >= end_ || *p_ != '"') return false;
            out.keys_.emplace_back();
            if (!String(out.keys_.back())) return false;
            SkipSpace();
            if (p_ >= end_ || *p_ != ':') return false;
            ++p_;
            SkipSpace();
            out.items_.emplace_back();
            return Value(out.items_.back(), depth);
        });
    }

    bool Array(JsonValue& out, size_t depth) {
        return Container(out, depth, JsonKind::Array, ']', [&] {
            out.items_.emplace_back();
            return Value(out.items_.back(), depth);
        });
    }

    static int Hex(char c) {
        if (c >= '0' && c <= '9') return c - '0';
        if (c >= 'a' && c <= 'f') return c - 'a' + 10;
        if (c >= 'A' && c <= 'F') return c - 'A' + 10;
        return -1;
    }

    bool Code(uint32_t& unit) {
        if (end_ - p_ < 4) return false;
        unit = 0;
        for (int i = 0; i < 4; ++i) {
            const int h = Hex(p_[i]);
            if (h < 0) return false;
            unit = unit * 16 + static_cast<uint32_t>(h);
        }
        p_ += 4;
        return true;
    }

    static void AppendUtf8(std::string& out, uint32_t c) {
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

    // The length of a well-formed UTF-8 sequence starting at p, or 0.
    size_t Utf8Length(const char* p) const {
        const auto b = static_cast<unsigned char>(*p);
        size_t n = b >= 0xF0 && b <= 0xF4 ? 4 : b >= 0xE0 ? 3 : b >= 0xC2 && b <= 0xDF ? 2 : 0;
        if (n == 0 || static_cast<size_t>(end_ - p) < n) return 0;
        for (size_t i = 1; i < n; ++i)
            if ((static_cast<unsigned char>(p[i]) & 0xC0) != 0x80) return 0;
        const auto b1 = static_cast<unsigned char>(p[1]);
        if ((b == 0xE0 && b1 < 0xA0) || (b == 0xED && b1 > 0x9F) || (b == 0xF0 && b1 < 0x90) || (b == 0xF4 && b1 > 0x8F))
            return 0;
        return n;
    }

    bool String(std::string& out) {
        ++p_;
        out.clear();
        while (true) {
            // Copy the plain run in one go.
            const char* run = p_;
            while (p_ < end_ && *p_ != '"' && *p_ != '\\' && static_cast<unsigned char>(*p_) >= 0x20 &&
                   static_cast<unsigned char>(*p_) < 0x80)
                ++p_;
            out.append(run, static_cast<size_t>(p_ - run));
            if (p_ >= end_) return false;
            const auto c = static_cast<unsigned char>(*p_);
            if (c == '"') {
                ++p_;
                return true;
            }
            if (c < 0x20) return false;
            if (c >= 0x80) {
                const size_t n = Utf8Length(p_);
                if (n == 0) return false;
                out.append(p_, n);
                p_ += n;
                continue;
            }
            ++p_;  // the backslash
            if (p_ >= end_) return false;
            const char e = *p_++;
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
                    uint32_t unit = 0;
                    if (!Code(unit)) return false;
                    if (unit >= 0xD800 && unit <= 0xDBFF) {
                        uint32_t low = 0;
                        if (end_ - p_ < 2 || p_[0] != '\\' || p_[1] != 'u') return false;
                        p_ += 2;
                        if (!Code(low) || low < 0xDC00 || low > 0xDFFF) return false;
                        unit = 0x10000 + ((unit - 0xD800) << 10) + (low - 0xDC00);
                    } else if (unit >= 0xDC00 && unit <= 0xDFFF) {
                        return false;
                    }
                    AppendUtf8(out, unit);
                    break;
                }
                default: return false;
            }
        }
    }

    bool Number(JsonValue& out) {
        const char* start = p_;
        if (p_ < end_ && *p_ == '-') ++p_;
        if (p_ >= end_) return false;
        if (*p_ == '0') {
            ++p_;
        } else if (*p_ >= '1' && *p_ <= '9') {
            while (p_ < end_ && *p_ >= '0' && *p_ <= '9') ++p_;
        } else {
            return false;
        }
        bool integral = true;
        if (p_ < end_ && *p_ == '.') {
            integral = false;
            ++p_;
            if (p_ >= end_ || *p_ < '0' || *p_ > '9') return false;
            while (p_ < end_ && *p_ >= '0' && *p_ <= '9') ++p_;
        }
        if (p_ < end_ && (*p_ == 'e' || *p_ == 'E')) {
            integral = false;
            ++p_;
            if (p_ < end_ && (*p_ == '+' || *p_ == '-')) ++p_;
            if (p_ >= end_ || *p_ < '0' || *p_ > '9') return false;
            while (p_ < end_ && *p_ >= '0' && *p_ <= '9') ++p_;
        }
        out.kind_ = JsonKind::Number;
        out.text_.assign(start, static_cast<size_t>(p_ - start));
        if (integral) {
            int64_t value = 0;
            const auto parsed = std::from_chars(start, p_, value);
            if (parsed.ec == std::errc() && parsed.ptr == p_) {
                out.isInteger_ = true;
                out.integer_ = value;
                out.number_ = static_cast<double>(value);
                return true;
            }
        }
        double value = 0.0;
        const auto parsed = std::from_chars(start, p_, value);
        out.number_ = parsed.ec == std::errc() && std::isfinite(value) ? value : 0.0;
        return true;
    }

    const char* p_;
    const char* end_;
};

JsonValue JsonValue::Bool(bool value) {
    JsonValue v;
    v.kind_ = JsonKind::Bool;
    v.boolean_ = value;
    return v;
}

JsonValue JsonValue::Number(double value) {
    JsonValue v;
    v.kind_ = JsonKind::Number;
    v.number_ = std::isfinite(value) ? value : 0.0;
    v.text_ = DoubleText(value);
    return v;
}

JsonValue JsonValue::Integer(int64_t value) {
    JsonValue v;
    v.kind_ = JsonKind::Number;
    v.isInteger_ = true;
    v.integer_ = value;
    v.number_ = static_cast<double>(value);
    v.text_ = std::to_string(value);
    return v;
}

JsonValue JsonValue::String(std::string value) {
    JsonValue v;
    v.kind_ = JsonKind::String;
    v.text_ = std::move(value);
    return v;
}

JsonValue JsonValue::Array() {
    JsonValue v;
    v.kind_ = JsonKind::Array;
    return v;
}

JsonValue JsonValue::Object() {
    JsonValue v;
    v.kind_ = JsonKind::Object;
    return v;
}

bool JsonValue::Parse(std::string_view text, JsonValue& out) {
    out = JsonValue();
    JsonTreeBuilder builder(text);
    const bool ok = builder.Run(out);
    if (!ok) out = JsonValue();
    return ok;
}

bool JsonValue::AsBool() const { return kind_ == JsonKind::Bool && boolean_; }
double JsonValue::AsDouble() const { return kind_ == JsonKind::Number ? number_ : 0.0; }

float JsonValue::AsFloat() const {
    if (kind_ != JsonKind::Number) return 0.0f;
    if (isInteger_) return static_cast<float>(integer_);
    float value = 0.0f;
    const auto result = std::from_chars(text_.data(), text_.data() + text_.size(), value);
    return result.ec == std::errc() ? value : static_cast<float>(number_);
}

int64_t JsonValue::AsInt64() const {
    if (kind_ != JsonKind::Number) return 0;
    if (isInteger_) return integer_;
    if (!std::isfinite(number_) || number_ >= 9.2233720368547758e18 || number_ < -9.2233720368547758e18) return 0;
    return static_cast<int64_t>(number_);
}

const std::string& JsonValue::AsString() const { return kind_ == JsonKind::String ? text_ : EmptyText(); }

const JsonValue& JsonValue::At(size_t index) const { return index < items_.size() ? items_[index] : NullValue(); }

const std::string& JsonValue::KeyAt(size_t index) const { return index < keys_.size() ? keys_[index] : EmptyText(); }

const JsonValue* JsonValue::Find(std::string_view key) const {
    size_t hint = 0;
    return Find(key, hint);
}

const JsonValue* JsonValue::Find(std::string_view key, size_t& hint) const {
    const size_t n = keys_.size();
    if (kind_ != JsonKind::Object || n == 0) return nullptr;
    if (hint >= n) hint = 0;
    for (size_t step = 0; step < n; ++step) {
        const size_t i = (hint + step) % n;
        if (keys_[i] == key) {
            hint = i + 1;
            return &items_[i];
        }
    }
    return nullptr;
}

const JsonValue& JsonValue::operator[](std::string_view key) const {
    const JsonValue* found = Find(key);
    return found ? *found : NullValue();
}

void JsonValue::Add(JsonValue value) {
    if (kind_ == JsonKind::Null) kind_ = JsonKind::Array;
    if (kind_ != JsonKind::Array) return;
    items_.push_back(std::move(value));
}

void JsonValue::Set(std::string key, JsonValue value) {
    if (kind_ == JsonKind::Null) kind_ = JsonKind::Object;
    if (kind_ != JsonKind::Object) return;
    for (size_t i = 0; i < keys_.size(); ++i) {
        if (keys_[i] == key) {
            items_[i] = std::move(value);
            return;
        }
    }
    keys_.push_back(std::move(key));
    items_.push_back(std::move(value));
}

namespace {
void AppendJson(std::string& out, const JsonValue& value) {
    switch (value.Kind()) {
        case JsonKind::Null: out += "null"; return;
        case JsonKind::Bool: out += value.AsBool() ? "true" : "false"; return;
        case JsonKind::Number: out += value.ToText(); return;
        case JsonKind::String: JsonWriter::AppendQuoted(out, value.AsString()); return;
        case JsonKind::Array:
            out += '[';
            for (size_t i = 0; i < value.Size(); ++i) {
                if (i > 0) out += ',';
                AppendJson(out, value.At(i));
            }
            out += ']';
            return;
        case JsonKind::Object:
            out += '{';
            for (size_t i = 0; i < value.Size(); ++i) {
                if (i > 0) out += ',';
                JsonWriter::AppendQuoted(out, value.KeyAt(i));
                out += ':';
                AppendJson(out, value.At(i));
            }
            out += '}';
            return;
    }
}
}  // namespace

std::string JsonValue::ToJson() const {
    std::string out;
    AppendJson(out, *this);
    return out;
}

std::string JsonValue::ToText() const {
    switch (kind_) {
        case JsonKind::Null: return "";
        case JsonKind::Bool: return boolean_ ? "True" : "False";
        case JsonKind::Number:
        case JsonKind::String: return text_;
        case JsonKind::Array:
        case JsonKind::Object: return ToJson();
    }
    return "";
}

}  // namespace engine
