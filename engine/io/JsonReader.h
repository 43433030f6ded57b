#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/io/JsonRecord.h"
#include "engine/io/JsonValue.h"

namespace engine {

// Reads a parsed tree into records. A missing or null field keeps its value; unknown fields are
// ignored; a value of the wrong kind (a text where a number belongs, records where ints belong)
// marks the whole read as failed.
class JsonReader {
public:
    // `where`, when given, receives the path of the value that failed ("statsData.savedStats[2].Value")
    // and what was wrong with it.
    JsonReader(const JsonValue& node, bool& failed, std::string* where = nullptr)
        : node_(&node), failed_(&failed), where_(where) {}

    // The field visitor a record's Fields calls.
    template <class T>
    void operator()(std::string_view name, T& field) {
        if (*failed_) return;
        const JsonValue* child = node_->Find(name, hint_);
        if (child == nullptr || child->IsNull()) return;
        JsonReader reader(*child, *failed_, where_);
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
        if (Expect(JsonKind::Object)) record.Fields(*this);
    }

    template <class T>
        requires std::is_enum_v<T>
    void Read(T& value) {
        int64_t raw = 0;
        Read(raw);
        if (!*failed_) value = static_cast<T>(raw);
    }

    // Null elements read as the element type's default.
    template <class T>
    void Read(std::vector<T>& list) {
        if (!Expect(JsonKind::Array)) return;
        list.assign(node_->Size(), T{});
        for (size_t i = 0; i < list.size() && !*failed_; ++i) {
            const JsonValue& element = node_->At(i);
            if (element.IsNull()) continue;
            JsonReader reader(element, *failed_, where_);
            if constexpr (std::is_same_v<T, bool>) {
                bool flag = false;
                reader.Read(flag);
                list[i] = flag;
            } else {
                reader.Read(list[i]);
            }
            if (*failed_) Within(i);
        }
    }

    template <class T>
    void Read(std::map<std::string, T>& map) {
        if (!Expect(JsonKind::Object)) return;
        map.clear();
        for (size_t i = 0; i < node_->Size() && !*failed_; ++i) {
            T& value = map[node_->KeyAt(i)];
            const JsonValue& member = node_->At(i);
            if (member.IsNull()) continue;
            JsonReader reader(member, *failed_, where_);
            reader.Read(value);
            if (*failed_) Within(node_->KeyAt(i));
        }
    }

    template <class T>
    void Read(std::optional<T>& value) {
        if (node_->IsNull()) {
            value.reset();
            return;
        }
        value.emplace();
        Read(*value);
    }

    const JsonValue& Node() const { return *node_; }
    bool Failed() const { return *failed_; }
    void Fail() { *failed_ = true; }

private:
    bool Expect(JsonKind kind);
    // Marks the read as failed because of this value.
    void Refuse(const char* reason);
    // Puts a field name or list index in front of the failed value's path.
    void Within(std::string_view name);
    void Within(size_t index);

    const JsonValue* node_;
    bool* failed_;
    std::string* where_;
    size_t hint_ = 0;
};

}  // namespace engine
