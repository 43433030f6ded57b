#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class JsonKind { Null = 0, Bool = 1, Number = 2, String = 3, Array = 4, Object = 5 };

// A parsed JSON tree: any text, object members kept in their order. Numbers keep the text they were
// read from, so a float reads back exactly and a dictionary value prints as it was written.
class JsonValue {
public:
    JsonValue() = default;  // null
    static JsonValue Bool(bool value);
    static JsonValue Number(double value);
    static JsonValue Integer(int64_t value);
    static JsonValue String(std::string value);
    static JsonValue Array();
    static JsonValue Object();

    // False (and a null value) for text that is not one complete JSON value: bad structure, invalid
    // UTF-8, a bad escape or a number beyond the double range; `error` gets the reason. A byte-order
    // mark before the text is skipped; an integer past 64 bits reads as a number that no integer
    // field takes. A key given twice in one object keeps its last value: its path ("$.a.b") goes to
    // `duplicateKeys`, or without one is logged as a warning.
    static bool Parse(std::string_view text, JsonValue& out);
    static bool Parse(std::string_view text, JsonValue& out, std::string* error);
    static bool Parse(std::string_view text, JsonValue& out, std::string* error, std::vector<std::string>* duplicateKeys);

    JsonKind Kind() const { return kind_; }
    bool IsNull() const { return kind_ == JsonKind::Null; }
    bool IsBool() const { return kind_ == JsonKind::Bool; }
    bool IsNumber() const { return kind_ == JsonKind::Number; }
    bool IsString() const { return kind_ == JsonKind::String; }
    bool IsArray() const { return kind_ == JsonKind::Array; }
    bool IsObject() const { return kind_ == JsonKind::Object; }
    bool IsInteger() const { return kind_ == JsonKind::Number && isInteger_; }

    // Neutral values (false, 0, "") when the kind does not match.
    bool AsBool() const;
    double AsDouble() const;
    float AsFloat() const;  // read from the number's own text, not through a double
    int64_t AsInt64() const;
    const std::string& AsString() const;

    // Array elements or object members, in order.
    size_t Size() const { return items_.size(); }
    const JsonValue& At(size_t index) const;  // null when out of range
    const std::string& KeyAt(size_t index) const;
    const JsonValue* Find(std::string_view key) const;
    // Finds a member starting the search at `hint` and leaves the found index there: readers that
    // ask in document order pay one step per member.
    const JsonValue* Find(std::string_view key, size_t& hint) const;
    const JsonValue& operator[](std::string_view key) const;  // null when missing
    bool Contains(std::string_view key) const { return Find(key) != nullptr; }

    void Add(JsonValue value);                      // turns a null into an array
    void Set(std::string key, JsonValue value);     // turns a null into an object; replaces a member
    // Removes a member and hands it over whole (null when missing), without copying it.
    JsonValue Take(std::string_view key);

    // Compact JSON text.
    std::string ToJson() const;
    // Display text of a dictionary value: a string unquoted, a bool "True"/"False", a number as
    // written, null as "", arrays and objects as compact JSON.
    std::string ToText() const;

private:
    friend class JsonTreeBuilder;

    JsonKind kind_ = JsonKind::Null;
    bool boolean_ = false;
    bool isInteger_ = false;
    int64_t integer_ = 0;
    double number_ = 0.0;
    std::string text_;  // a string's characters or a number's text
    std::vector<JsonValue> items_;
    std::vector<std::string> keys_;  // object member names, parallel to items_
};

}  // namespace engine
