#pragma once

#include <cstddef>
#include <cstdint>
#include <limits>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/io/JsonNode.h"
#include "engine/io/JsonRecord.h"

namespace engine {

// Reads a parsed document into records, in place. A missing or null field keeps its value; unknown
// fields are ignored; a value of the wrong kind (a text where a number belongs, records where ints
// belong) marks the whole read as failed. A key given twice in one object is logged once with its
// path; the last value counts.
class JsonReader {
public:
    // `where`, when given, receives the path of the value that failed ("statsData.savedStats[2].Value")
    // and what was wrong with it.
    JsonReader(JsonNode node, bool& failed, std::string* where = nullptr) : node_(node), failed_(&failed), where_(where) {}

    // The field visitor a record's Fields calls.
    template <class T>
    void operator()(std::string_view name, T& field) {
        if (*failed_) return;
        const JsonNode child = duplicates_ ? node_.FindLast(name) : node_.Find(name, hint_);
        if (!child.Exists()) return;
        ++found_;
        if (child.IsNull()) return;
        JsonReader reader(child, *failed_, where_, this, name);
        reader.Read(field);
        if (*failed_) Within(name);
    }

    void Read(bool& value);
    void Read(int32_t& value);
    void Read(int64_t& value);
    void Read(uint32_t& value);
    void Read(float& value);
    void Read(double& value);
    void Read(std::string& value);

    template <JsonRecord T>
    void Read(T& record) {
        if (!Expect(JsonKind::Object)) return;
        record.Fields(*this);
        // Keys can repeat only when fewer members were found than the object holds; the fields are
        // then read again from the last value of each key.
        if (!*failed_ && found_ < node_.Size() && HasDuplicateKeys()) {
            duplicates_ = true;
            record.Fields(*this);
        }
    }

    template <class T>
        requires std::is_enum_v<T>
    void Read(T& value) {
        using U = std::underlying_type_t<T>;
        int64_t raw = 0;
        if (*failed_) return;
        if (ReadWhole(node_, static_cast<int64_t>(std::numeric_limits<U>::min()),
                      static_cast<int64_t>(std::numeric_limits<U>::max()), raw))
            value = static_cast<T>(raw);
        else
            Refuse(node_.IsNumber() ? "a number out of the range of its field" : "a value of the wrong kind");
    }

    // Null elements read as the element type's default.
    template <class T>
    void Read(std::vector<T>& list) {
        if (!Expect(JsonKind::Array)) return;
        if constexpr (std::is_same_v<T, std::string>) {
            // Texts are made straight from the parsed strings, not assigned over empty ones.
            list.clear();
            list.reserve(node_.Size());
            if (node_.EachString([&list](std::string_view text) { list.emplace_back(text); })) return;
            for (JsonNode element = node_.First(); element.Exists(); element = element.Following()) {
                if (element.IsString()) {
                    list.emplace_back(element.AsString());
                } else if (element.IsNull()) {
                    list.emplace_back();
                } else {
                    JsonReader reader(element, *failed_, where_, this, {}, list.size());
                    reader.Refuse("a value of the wrong kind");
                    Within(list.size());
                    return;
                }
            }
            return;
        }
        if constexpr (std::is_same_v<T, bool>) {
            list.assign(node_.Size(), false);
            size_t i = 0;
            for (JsonNode element = node_.First(); element.Exists() && !*failed_; element = element.Following(), ++i) {
                if (element.IsNull()) continue;
                JsonReader reader(element, *failed_, where_, this, {}, i);
                bool flag = false;
                reader.Read(flag);
                list[i] = flag;
                if (*failed_) Within(i);
            }
        } else {
            // Each element is made in place and read into, rather than assigned over a default.
            list.clear();
            list.reserve(node_.Size());
            for (JsonNode element = node_.First(); element.Exists() && !*failed_; element = element.Following()) {
                const size_t i = list.size();
                T& item = list.emplace_back();
                if (element.IsNull()) continue;
                JsonReader reader(element, *failed_, where_, this, {}, i);
                reader.Read(item);
                if (*failed_) Within(i);
            }
        }
    }

    template <class T>
    void Read(std::map<std::string, T>& map) {
        if (!Expect(JsonKind::Object)) return;
        map.clear();
        for (JsonNode member = node_.First(); member.Exists() && !*failed_; member = member.Following()) {
            const std::string_view key = member.Key();
            const auto [at, added] = map.try_emplace(std::string(key));
            if (!added) {
                NoteDuplicate(key);
                at->second = T{};
            }
            if (member.IsNull()) continue;
            JsonReader reader(member, *failed_, where_, this, key);
            reader.Read(at->second);
            if (*failed_) Within(key);
        }
    }

    template <class T>
    void Read(std::optional<T>& value) {
        if (node_.IsNull()) {
            value.reset();
            return;
        }
        value.emplace();
        Read(*value);
    }

    JsonNode Node() const { return node_; }
    bool Failed() const { return *failed_; }
    void Fail() { *failed_ = true; }

    // A whole number in [low, high], written as an integer or as a float with no fraction ("3.0").
    static bool ReadWhole(JsonNode node, int64_t low, int64_t high, int64_t& out);

private:
    JsonReader(JsonNode node, bool& failed, std::string* where, const JsonReader* parent, std::string_view name,
               size_t index = 0)
        : node_(node), failed_(&failed), where_(where), parent_(parent), name_(name), index_(index) {}

    bool Expect(JsonKind kind);
    // Keys given twice are rare: the check is a pass over the keys, and only then is the last one searched for.
    bool HasDuplicateKeys() const;
    void NoteDuplicate(std::string_view key) const;
    std::string Path() const;
    // Marks the read as failed because of this value.
    void Refuse(const char* reason);
    // Puts a field name or list index in front of the failed value's path.
    void Within(std::string_view name);
    void Within(size_t index);

    JsonNode node_;
    bool* failed_;
    std::string* where_;
    size_t hint_ = 0;
    bool duplicates_ = false;
    size_t found_ = 0;  // members a field was found for
    // Where this value sits, for the duplicate-key notice: the reader of its container and its key
    // (or, with an empty key, its index).
    const JsonReader* parent_ = nullptr;
    std::string_view name_;
    size_t index_ = 0;
};

}  // namespace engine
