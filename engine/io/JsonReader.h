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
    JsonReader(const JsonValue& node, bool& failed) : node_(&node), failed_(&failed) {}

    // The field visitor a record's Fields calls.
    template <class T>
    void operator()(std::string_view name, T& field) {
        if (*failed_) return;
        const JsonValue* child = node_->Find(name, hint_);
        if (child == nullptr || child->IsNull()) return;
        JsonReader reader(*child, *failed_);
        reader.Read(field);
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
            JsonReader reader(element, *failed_);
            if constexpr (std::is_same_v<T, bool>) {
                bool flag = false;
                reader.Read(flag);
                list[i] = flag;
            } else {
                reader.Read(list[i]);
            }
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
            JsonReader reader(member, *failed_);
            reader.Read(value);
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

    const JsonValue* node_;
    bool* failed_;
    size_t hint_ = 0;
};

}  // namespace engine
