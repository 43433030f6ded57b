#include "engine/io/JsonValue.h"

#include <charconv>
#include <cmath>
#include <nlohmann/json.hpp>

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

// Builds a JsonValue tree from the parser's events. The number events carry the number's own text.
class JsonTreeBuilder {
public:
    using Json = nlohmann::ordered_json;

    explicit JsonTreeBuilder(JsonValue& root) : root_(root) {}

    bool null() { return Place(JsonValue()) != nullptr; }
    bool boolean(bool value) { return Place(JsonValue::Bool(value)) != nullptr; }
    bool number_integer(Json::number_integer_t value) { return Place(JsonValue::Integer(value)) != nullptr; }
    bool number_unsigned(Json::number_unsigned_t value) {
        if (value <= static_cast<uint64_t>(INT64_MAX)) return Place(JsonValue::Integer(static_cast<int64_t>(value))) != nullptr;
        JsonValue v = JsonValue::Number(static_cast<double>(value));
        v.text_ = std::to_string(value);
        return Place(std::move(v)) != nullptr;
    }
    bool number_float(Json::number_float_t value, const Json::string_t& text) {
        JsonValue v;
        v.kind_ = JsonKind::Number;
        v.number_ = value;
        v.text_ = text;
        return Place(std::move(v)) != nullptr;
    }
    bool string(Json::string_t& value) { return Place(JsonValue::String(std::move(value))) != nullptr; }
    bool binary(Json::binary_t&) { return false; }
    bool start_object(size_t) { return Open(JsonValue::Object()); }
    bool key(Json::string_t& name) {
        pendingKey_ = std::move(name);
        return true;
    }
    bool end_object() {
        stack_.pop_back();
        return true;
    }
    bool start_array(size_t) { return Open(JsonValue::Array()); }
    bool end_array() {
        stack_.pop_back();
        return true;
    }
    bool parse_error(size_t, const std::string&, const nlohmann::detail::exception&) { return false; }

private:
    bool Open(JsonValue container) {
        if (stack_.size() >= kMaxDepth) return false;
        JsonValue* placed = Place(std::move(container));
        if (placed == nullptr) return false;
        stack_.push_back(placed);
        return true;
    }

    // The open container is always the last item of its parent, so the pointers on the stack stay
    // valid while siblings are added further up.
    JsonValue* Place(JsonValue value) {
        if (stack_.empty()) {
            root_ = std::move(value);
            return &root_;
        }
        JsonValue& parent = *stack_.back();
        if (parent.kind_ == JsonKind::Object) parent.keys_.push_back(std::move(pendingKey_));
        parent.items_.push_back(std::move(value));
        return &parent.items_.back();
    }

    JsonValue& root_;
    std::vector<JsonValue*> stack_;
    std::string pendingKey_;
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
    JsonTreeBuilder builder(out);
    bool ok = false;
    try {
        ok = nlohmann::ordered_json::sax_parse(text.begin(), text.end(), &builder);
    } catch (...) {
        ok = false;
    }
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
