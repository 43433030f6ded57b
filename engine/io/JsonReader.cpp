/*
 * Fills C++ values from JSON nodes and, when a value does not fit, records what was wrong and
 * where it sits. The scalar reads check kind or range first and write only on success, so a
 * refused field keeps its old value. Nested readers share one failed_ flag and one where_ text
 * with their container: the innermost calls Refuse, and the containers then prepend their key or
 * index through Within as the calls return. Once the flag is set, later reads return without
 * writing.
 */
#include "engine/io/JsonReader.h"

#include <cmath>
#include <string>
#include <vector>

#include "engine/io/Log.h"

namespace engine {

// Leaves out untouched whenever it returns false, and reports no failure itself; the callers do
// that through Refuse.
bool JsonReader::ReadWhole(JsonNode node, int64_t low, int64_t high, int64_t& out) {
    if (!node.IsNumber()) return false;
    if (node.IsInteger()) {
        const int64_t v = node.AsInt64();
        if (v < low || v > high) return false;
        out = v;
        return true;
    }
    if (node.IsLargeInteger()) return false;  // above every int64
    const double d = node.AsDouble();
    // The range test has to come before the cast, because casting a double outside int64 is
    // undefined. The bound is 2^63, which int64 cannot hold, while -2^63 fits; hence >= above but
    // < below. 3.0 passes as 3, 3.5 is turned down.
    if (!std::isfinite(d) || std::floor(d) != d || d < -9.2233720368547758e18 || d >= 9.2233720368547758e18) return false;
    const int64_t v = static_cast<int64_t>(d);
    if (v < low || v > high) return false;
    out = v;
    return true;
}

bool JsonReader::Expect(JsonKind kind) {
    if (*failed_) return false;
    if (node_.Kind() != kind) Refuse("a value of the wrong kind");
    return !*failed_;
}

void JsonReader::Refuse(const char* reason) {
    // Only the first refusal writes the text. Its leading colon is what Within looks for to tell
    // that no path has been put in front yet.
    if (!*failed_ && where_) *where_ = std::string(": ") + reason;
    *failed_ = true;
}

// Builds the path from the inside out: ": reason" becomes "Value: reason", then "[2].Value:
// reason", then "savedStats[2].Value: reason". No dot goes before a colon or a bracket.
void JsonReader::Within(std::string_view name) {
    if (!where_) return;
    const bool leaf = !where_->empty() && ((*where_)[0] == ':' || (*where_)[0] == '[');
    *where_ = std::string(name) + (leaf ? "" : ".") + *where_;
}

void JsonReader::Within(size_t index) {
    if (where_) *where_ = "[" + std::to_string(index) + "]" + (!where_->empty() && (*where_)[0] != ':' && (*where_)[0] != '[' ? "." : "") + *where_;
}

bool JsonReader::HasDuplicateKeys() const {
    std::string_view key;
    if (!node_.RepeatsKey(key)) return false;
    NoteDuplicate(key);
    return true;
}

// Climbs the parent_ chain, so the containers' readers must still be alive when this runs.
std::string JsonReader::Path() const {
    if (!parent_) return "$";
    return parent_->Path() + (name_.empty() && parent_->node_.IsArray() ? "[" + std::to_string(index_) + "]" : "." + std::string(name_));
}

void JsonReader::NoteDuplicate(std::string_view key) const {
    Log::Warning("JSON: the key \"" + std::string(key) + "\" is given more than once in " + Path() + "; the last value counts");
}

void JsonReader::Read(bool& value) {
    if (Expect(JsonKind::Bool)) value = node_.AsBool();
}

void JsonReader::Read(int32_t& value) {
    int64_t v = 0;
    if (*failed_) return;
    if (ReadWhole(node_, INT32_MIN, INT32_MAX, v))
        value = static_cast<int32_t>(v);
    else
        Refuse(node_.IsNumber() ? "a number out of the range of its field" : "a value of the wrong kind");
}

void JsonReader::Read(int64_t& value) {
    int64_t v = 0;
    if (*failed_) return;
    if (ReadWhole(node_, INT64_MIN, INT64_MAX, v))
        value = v;
    else
        Refuse(node_.IsNumber() ? "a number out of the range of its field" : "a value of the wrong kind");
}

void JsonReader::Read(uint32_t& value) {
    int64_t v = 0;
    if (*failed_) return;
    if (ReadWhole(node_, 0, UINT32_MAX, v))
        value = static_cast<uint32_t>(v);
    else
        Refuse(node_.IsNumber() ? "a number out of the range of its field" : "a value of the wrong kind");
}

// A number beyond the float range is the wrong shape, not infinity.
void JsonReader::Read(float& value) {
    if (!Expect(JsonKind::Number)) return;
    const float v = node_.AsFloat();
    if (std::isfinite(v))
        value = v;
    else
        Refuse("a number beyond the float range");
}

void JsonReader::Read(double& value) {
    if (!Expect(JsonKind::Number)) return;
    const double v = node_.AsDouble();
    if (std::isfinite(v))
        value = v;
    else
        Refuse("a number beyond the double range");
}

void JsonReader::Read(std::string& value) {
    if (Expect(JsonKind::String)) value = node_.AsString();
}

}  // namespace engine
