/*
 * Holds JSON as an editable tree that can be searched and printed again. Parse empties the output,
 * lets JsonDocument parse the text, and JsonTreeBuilder then copies the nodes into values
 * recursively, so the tree does not depend on the document afterwards. In an object keys_ and
 * items_ run in parallel, and every edit has to change both. A number keeps its text beside its
 * value, and printing uses that text instead of formatting the value again. The accessors answer a
 * wrong kind or a missing entry with a default rather than an error.
 */
#include "engine/io/JsonValue.h"

#include <charconv>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <memory>
#include <vector>

#include "engine/io/JsonDocument.h"
#include "engine/io/JsonNode.h"
#include "engine/io/JsonWriter.h"
#include "engine/io/Log.h"

namespace engine {

namespace {
// One shared value, returned by reference for lookups that find nothing; it lives until the
// program ends, so the reference stays valid.
const JsonValue& NullValue() {
    static const JsonValue null;
    return null;
}

const std::string& EmptyText() {
    static const std::string empty;
    return empty;
}

// Where a value sits while the tree is built: its container's frame and its key (or, with no key,
// its index). The path text is made only when a duplicate key needs it.
struct Frame {
    // Points at a frame on the stack of an enclosing Build call, so a frame may be used only while
    // its container is being built.
    const Frame* parent;
    std::string_view key;
    size_t index;

    // Recurses outward to the root and appends on the way back: the root, then "items", then index
    // 2, then "id" give "$.items[2].id".
    std::string Path() const {
        if (!parent && key.empty() && index == 0) return "$";
        const std::string outer = parent ? parent->Path() : std::string("$");
        return key.empty() ? outer + "[" + std::to_string(index) + "]" : outer + "." + std::string(key);
    }
};

std::string DoubleText(double value) {
    // JSON has no notation for infinity or NaN. Number stores 0.0 in the same case, so text and
    // value agree.
    if (!std::isfinite(value)) return "0";
    char buffer[32];
    // Without a precision, to_chars writes the shortest text that reads back to the same double,
    // 24 characters at most. It adds no terminating zero, so the length comes from result.ptr.
    const auto result = std::to_chars(buffer, buffer + sizeof(buffer), value);
    return std::string(buffer, result.ptr);
}

}  // namespace

// Builds a JsonValue tree from a parsed document. Numbers with a fraction or an exponent keep their
// own text, so that floats read back exactly and a dictionary value prints as written; the texts are
// taken from the parsed text walked alongside, since its number tokens come in the order the tree is
// built in. Integers are written from their value. A key given twice in one object keeps its last
// value, and the member's path is noted.
class JsonTreeBuilder {
public:
    // The scan position only moves forward, so a builder is good for one Build of the root. A null
    // duplicates list means repeated keys are still dropped but not noted.
    JsonTreeBuilder(std::string_view text, std::vector<std::string>* duplicates)
        : p_(text.data()), end_(text.data() + text.size()), duplicates_(duplicates) {}

    // Visits every value in document order, and that order must be kept: each number with a
    // fraction takes the next matching token from the text, so a skipped or reordered value would
    // give later numbers the wrong text.
    void Build(JsonNode node, JsonValue& out, const Frame* frame) {
        switch (node.Kind()) {
            case JsonKind::Object: {
                out.kind_ = JsonKind::Object;
                const size_t n = node.Size();
                out.keys_.reserve(n);
                out.items_.resize(n);
                size_t i = 0;
                for (JsonNode member = node.First(); member.Exists(); member = member.Following()) {
                    out.keys_.emplace_back(member.Key());
                    const Frame inner{frame, member.Key(), 0};
                    Build(member, out.items_[i++], &inner);
                }
                // Repeats are removed only after all members are built, because a dropped member's
                // fractional numbers must still use up their tokens. A single member cannot
                // repeat.
                if (n > 1) KeepLastOfEachKey(out, frame);
                return;
            }
            case JsonKind::Array: {
                out.kind_ = JsonKind::Array;
                out.items_.resize(node.Size());
                size_t i = 0;
                for (JsonNode item = node.First(); item.Exists(); item = item.Following(), ++i) {
                    const Frame inner{frame, {}, i};
                    Build(item, out.items_[i], &inner);
                }
                return;
            }
            case JsonKind::String:
                out.kind_ = JsonKind::String;
                out.text_ = node.AsString();
                return;
            case JsonKind::Number:
                out.kind_ = JsonKind::Number;
                // isInteger_ marks integer_ as the exact value. number_ is a rounded copy once the
                // magnitude passes 2^53: 9007199254740993 becomes 9007199254740992.
                if (node.IsInteger()) {
                    out.isInteger_ = true;
                    out.integer_ = node.AsInt64();
                    out.number_ = static_cast<double>(out.integer_);
                    out.text_ = IntegerText(out.integer_);
                } else if (node.IsLargeInteger()) {
                    // Above the int64 range: a double, as for any other number that is not an int64.
                    out.number_ = node.AsDouble();
                    // The digits come from the unsigned value, so 9223372036854775808 prints in
                    // full although AsInt64 cannot return it.
                    out.text_ = IntegerText(node.AsUint64());
                } else {
                    out.number_ = node.AsDouble();
                    out.text_ = NextFractionText();
                }
                return;
            case JsonKind::Bool:
                out.kind_ = JsonKind::Bool;
                out.boolean_ = node.AsBool();
                return;
            case JsonKind::Null: out = JsonValue(); return;
        }
    }

private:
    template <class Integer>
    static std::string IntegerText(Integer value) {
        // The longest results, the lowest int64 with its sign and the highest uint64, both take 20
        // characters.
        char buffer[24];
        const auto result = std::to_chars(buffer, buffer + sizeof(buffer), value);
        return std::string(buffer, result.ptr);
    }

    // Keeps the last occurrence at its own position: {"a":1,"b":2,"a":3} becomes b:2, a:3, and
    // "$.a" is noted once. A key given three times is noted twice, once for each dropped member.
    void KeepLastOfEachKey(JsonValue& object, const Frame* frame) {
        std::vector<std::string>& keys = object.keys_;
        const size_t n = keys.size();
        bool twice = false;
        // Up to 16 keys need at most 120 comparisons and no allocation; larger objects sort views
        // of their keys so that the check does not grow quadratically.
        if (n <= 16) {
            for (size_t i = 1; i < n && !twice; ++i)
                for (size_t j = 0; j < i && !twice; ++j) twice = keys[i] == keys[j];
        } else {
            // These views point into keys, so they must be gone before the strings are moved
            // below; the block's end sees to that.
            std::vector<std::string_view> sorted(keys.begin(), keys.end());
            std::sort(sorted.begin(), sorted.end());
            twice = std::adjacent_find(sorted.begin(), sorted.end()) != sorted.end();
        }
        if (!twice) return;
        std::vector<std::string> keptKeys;
        std::vector<JsonValue> keptItems;
        for (size_t i = 0; i < n; ++i) {
            bool later = false;
            // Looks only at later keys, which have not been moved from yet, so moving keys[i] out
            // below cannot disturb a later comparison.
            for (size_t j = i + 1; j < n && !later; ++j) later = keys[j] == keys[i];
            if (later) {
                const Frame member{frame, keys[i], 0};
                if (duplicates_) duplicates_->push_back(member.Path());
                continue;
            }
            keptKeys.push_back(std::move(keys[i]));
            keptItems.push_back(std::move(object.items_[i]));
        }
        object.keys_ = std::move(keptKeys);
        object.items_ = std::move(keptItems);
    }

    // The text of the next number token with a fraction or an exponent: the parser reads exactly
    // those as doubles, and in document order, which is the order the tree is built in. The scan
    // only goes as far as the doubles do, so a text with none costs nothing here.
    std::string_view NextFractionText() {
        // In {"a":12,"b":1.50} the first call passes over "a", 12 and "b" and returns 1.50,
        // leaving p_ just behind it for the next call. Strings are skipped whole so that digits
        // inside them are not taken for numbers.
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
            // Without another quote the scan moves to the end, which also ends the loop in
            // NextFractionText.
            const void* quote = std::memchr(from, '"', static_cast<size_t>(end_ - from));
            if (!quote) {
                p_ = end_;
                return;
            }
            const char* at = static_cast<const char*>(quote);
            size_t slashes = 0;
            // One backslash escapes the quote and the search goes on; two are an escaped
            // backslash, so the quote closes the string. Counting stops at from, which lies just
            // past the previous quote.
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
    std::vector<std::string>* duplicates_;
};

JsonValue JsonValue::Bool(bool value) {
    JsonValue v;
    v.kind_ = JsonKind::Bool;
    v.boolean_ = value;
    return v;
}

// An infinite or NaN argument is stored as 0, in both the value and the text.
JsonValue JsonValue::Number(double value) {
    JsonValue v;
    v.kind_ = JsonKind::Number;
    v.number_ = std::isfinite(value) ? value : 0.0;
    v.text_ = DoubleText(value);
    return v;
}

// integer_ keeps the exact value; number_ may be rounded, so AsInt64 and AsFloat prefer integer_.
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

// An empty array is not Null: it prints as [] and refuses Set.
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

// Logs a warning for each repeated key, but only when parsing succeeded. Callers that want the
// paths themselves use the overload with a list, which logs nothing.
bool JsonValue::Parse(std::string_view text, JsonValue& out, std::string* error) {
    std::vector<std::string> duplicates;
    if (!Parse(text, out, error, &duplicates)) return false;
    for (const std::string& path : duplicates)
        Log::Warning("JSON: the key at " + path + " is given more than once; the last value counts");
    return true;
}

bool JsonValue::Parse(std::string_view text, JsonValue& out, std::string* error, std::vector<std::string>* duplicateKeys) {
    // Cleared before parsing, so a failed parse leaves Null rather than the previous tree.
    out = JsonValue();
    JsonDocument document;
    if (!document.Parse(text, error)) return false;
    // The builder scans the document's own text, and the nodes are read from the document too, so
    // it has to outlive Build.
    JsonTreeBuilder builder(document.Text(), duplicateKeys);
    const Frame root{nullptr, {}, 0};
    builder.Build(document.Root(), out, &root);
    return true;
}

bool JsonValue::AsBool() const { return kind_ == JsonKind::Bool && boolean_; }
double JsonValue::AsDouble() const { return kind_ == JsonKind::Number ? number_ : 0.0; }

float JsonValue::AsFloat() const {
    if (kind_ != JsonKind::Number) return 0.0f;
    // Goes from int64 to float in one step; passing through number_ could round twice.
    if (isInteger_) return static_cast<float>(integer_);
    float value = 0.0f;
    // Parsing the text straight to float avoids rounding first to double and then to float.
    // from_chars leaves value unset when the number does not fit, so 1e40 goes on to the range
    // test below and gives infinity.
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
    // The limits are those of int64: 2^63 is already too large, -2^63 still fits. Anything outside
    // gives 0, since the cast would be undefined; inside, the fraction is cut off, so 2.9 gives 2
    // and -2.9 gives -2.
    if (!std::isfinite(number_) || number_ >= 9.2233720368547758e18 || number_ < -9.2233720368547758e18) return 0;
    return static_cast<int64_t>(number_);
}

const std::string& JsonValue::AsString() const { return kind_ == JsonKind::String ? text_ : EmptyText(); }

// Works for arrays and for objects, where it gives the member's value; an index past the end gives
// the shared Null.
const JsonValue& JsonValue::At(size_t index) const { return index < items_.size() ? items_[index] : NullValue(); }

const std::string& JsonValue::KeyAt(size_t index) const { return index < keys_.size() ? keys_[index] : EmptyText(); }

const JsonValue* JsonValue::Find(std::string_view key) const {
    size_t hint = 0;
    return Find(key, hint);
}

// Starts at hint and wraps around, so reading keys in stored order takes one comparison each: with
// keys a, b, c, finding b sets hint to 2 and c is then met at once. A miss compares all keys and
// leaves an in-range hint alone. The returned pointer is valid only until the object is next
// changed.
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

// A missing key and a member that is null look the same here; Find tells them apart.
const JsonValue& JsonValue::operator[](std::string_view key) const {
    const JsonValue* found = Find(key);
    return found ? *found : NullValue();
}

// A Null value turns into an array on its first Add. On any other kind the call does nothing and
// the value is lost.
void JsonValue::Add(JsonValue value) {
    if (kind_ == JsonKind::Null) kind_ = JsonKind::Array;
    if (kind_ != JsonKind::Array) return;
    items_.push_back(std::move(value));
}

// Replacing a key keeps its position; a new key goes to the end. Like Add, it turns Null into the
// container and ignores other kinds.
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

// Removes the member and returns it, keeping the order of the rest. Null comes back for a missing
// key as well as for a stored null.
JsonValue JsonValue::Take(std::string_view key) {
    if (kind_ != JsonKind::Object) return {};
    for (size_t i = 0; i < keys_.size(); ++i) {
        if (keys_[i] != key) continue;
        JsonValue taken = std::move(items_[i]);
        // Both lists lose the same index, otherwise every later key would be paired with the wrong
        // value.
        items_.erase(items_.begin() + static_cast<std::ptrdiff_t>(i));
        keys_.erase(keys_.begin() + static_cast<std::ptrdiff_t>(i));
        return taken;
    }
    return {};
}

namespace {
// Appends to one shared string through the whole recursion, without spaces or line breaks. Numbers
// go out as their stored text, so a parsed 1.50 is written as 1.50.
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

// Unlike ToJson, gives a string without quotes or escapes, Null as empty text and booleans as True
// or False. Only arrays and objects come out as JSON.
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
