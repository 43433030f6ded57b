#include "engine/io/JsonValue.h"

#include <simdjson.h>

#include <charconv>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <memory>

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
// A parser keeps buffers sized for the largest text it has read; texts above this size get a
// parser of their own, so one large reply does not stay in memory.
constexpr size_t kKeptParserBytes = 1u << 20;

std::string ParseErrorText(simdjson::error_code code) {
    switch (code) {
        case simdjson::UTF8_ERROR: return "the text is not valid UTF-8";
        case simdjson::NUMBER_ERROR: return "a number is malformed or out of range";
        case simdjson::DEPTH_ERROR: return "the text nests deeper than " + std::to_string(kMaxDepth) + " levels";
        case simdjson::STRING_ERROR:
        case simdjson::UNESCAPED_CHARS: return "a string is malformed";
        case simdjson::EMPTY: return "the text is empty";
        default: return simdjson::error_message(code);
    }
}
}  // namespace

// Builds a JsonValue tree from a document simdjson has checked whole (structure, UTF-8, escapes,
// number ranges). Numbers with a fraction keep their own text, so that floats read back exactly:
// the validated text is walked alongside, and its number tokens come in the same order as the
// tree's numbers. Integers are written from their value.
class JsonTreeBuilder {
public:
    explicit JsonTreeBuilder(std::string_view text) : p_(text.data()), end_(text.data() + text.size()) {}

    void Build(simdjson::dom::element element, JsonValue& out) {
        switch (element.type()) {
            case simdjson::dom::element_type::OBJECT: {
                const simdjson::dom::object object = element.get_object().value_unsafe();
                out.kind_ = JsonKind::Object;
                out.keys_.reserve(object.size());
                out.items_.resize(object.size());
                size_t i = 0;
                for (const simdjson::dom::key_value_pair member : object) {
                    out.keys_.emplace_back(member.key);
                    Build(member.value, out.items_[i++]);
                }
                return;
            }
            case simdjson::dom::element_type::ARRAY: {
                const simdjson::dom::array array = element.get_array().value_unsafe();
                out.kind_ = JsonKind::Array;
                out.items_.resize(array.size());
                size_t i = 0;
                for (const simdjson::dom::element item : array) Build(item, out.items_[i++]);
                return;
            }
            case simdjson::dom::element_type::STRING:
                out.kind_ = JsonKind::String;
                out.text_ = element.get_string().value_unsafe();
                return;
            case simdjson::dom::element_type::INT64:
                out.kind_ = JsonKind::Number;
                out.isInteger_ = true;
                out.integer_ = element.get_int64().value_unsafe();
                out.number_ = static_cast<double>(out.integer_);
                out.text_ = IntegerText(out.integer_);
                return;
            case simdjson::dom::element_type::UINT64: {
                // Above the int64 range: a double, as for any other number that is not an int64.
                const uint64_t value = element.get_uint64().value_unsafe();
                out.kind_ = JsonKind::Number;
                out.number_ = static_cast<double>(value);
                out.text_ = IntegerText(value);
                return;
            }
            case simdjson::dom::element_type::DOUBLE:
                out.kind_ = JsonKind::Number;
                out.number_ = element.get_double().value_unsafe();
                out.text_ = NextFractionText();
                return;
            case simdjson::dom::element_type::BOOL:
                out.kind_ = JsonKind::Bool;
                out.boolean_ = element.get_bool().value_unsafe();
                return;
            case simdjson::dom::element_type::NULL_VALUE: out = JsonValue(); return;
        }
    }

private:
    template <class Integer>
    static std::string IntegerText(Integer value) {
        char buffer[24];
        const auto result = std::to_chars(buffer, buffer + sizeof(buffer), value);
        return std::string(buffer, result.ptr);
    }

    // The text of the next number token with a fraction or an exponent: simdjson reads exactly
    // those as doubles, and in document order, which is the order the tree is built in. The scan
    // only goes as far as the doubles do, so a text with none costs nothing here.
    std::string_view NextFractionText() {
        while (p_ < end_) {
            const char c = *p_;
            if (c == '"') {
                SkipString();
            } else if (c == '-' || (c >= '0' && c <= '9')) {
                const char* start = p_;
                bool fraction = false;
                while (p_ < end_ && (*p_ == '-' || *p_ == '+' || *p_ == '.' || *p_ == 'e' || *p_ == 'E' ||
                                     (*p_ >= '0' && *p_ <= '9'))) {
                    fraction = fraction || *p_ == '.' || *p_ == 'e' || *p_ == 'E';
                    ++p_;
                }
                if (fraction) return std::string_view(start, static_cast<size_t>(p_ - start));
            } else {
                ++p_;
            }
        }
        return {};
    }

    // From an opening quote to just past its closing one: a quote ends the string unless an odd
    // number of backslashes stands before it.
    void SkipString() {
        const char* from = p_ + 1;
        while (true) {
            const void* quote = std::memchr(from, '"', static_cast<size_t>(end_ - from));
            if (!quote) {
                p_ = end_;
                return;
            }
            const char* at = static_cast<const char*>(quote);
            size_t slashes = 0;
            for (const char* b = at; b > from && b[-1] == '\\'; --b) ++slashes;
            if (slashes % 2 == 0) {
                p_ = at + 1;
                return;
            }
            from = at + 1;
        }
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

bool JsonValue::Parse(std::string_view text, JsonValue& out) { return Parse(text, out, nullptr); }

bool JsonValue::Parse(std::string_view text, JsonValue& out, std::string* error) {
    out = JsonValue();
    thread_local simdjson::dom::parser kept;
    std::unique_ptr<simdjson::dom::parser> large;
    simdjson::dom::parser* parser = &kept;
    if (text.size() > kKeptParserBytes) {
        large = std::make_unique<simdjson::dom::parser>();
        parser = large.get();
    }
    if (parser->max_depth() != kMaxDepth && parser->allocate(std::max<size_t>(parser->capacity(), 64), kMaxDepth) != simdjson::SUCCESS) {
        if (error) *error = "out of memory";
        return false;
    }
    simdjson::dom::element root;
    const simdjson::error_code code = parser->parse(text.data(), text.size()).get(root);
    if (code != simdjson::SUCCESS) {
        if (error) *error = ParseErrorText(code);
        return false;
    }
    JsonTreeBuilder builder(text);
    builder.Build(root, out);
    return true;
}

bool JsonValue::AsBool() const { return kind_ == JsonKind::Bool && boolean_; }
double JsonValue::AsDouble() const { return kind_ == JsonKind::Number ? number_ : 0.0; }

float JsonValue::AsFloat() const {
    if (kind_ != JsonKind::Number) return 0.0f;
    if (isInteger_) return static_cast<float>(integer_);
    float value = 0.0f;
    const auto result = std::from_chars(text_.data(), text_.data() + text_.size(), value);
    if (result.ec == std::errc()) return value;
    // Beyond the float range (a cast would be undefined) or below its smallest step.
    if (std::fabs(number_) > static_cast<double>(std::numeric_limits<float>::max()))
        return number_ > 0 ? std::numeric_limits<float>::infinity() : -std::numeric_limits<float>::infinity();
    return static_cast<float>(number_);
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
