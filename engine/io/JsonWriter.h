#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/io/JsonRecord.h"

namespace engine {

// Writes compact JSON (no white space) straight into a text: a record's fields in declaration order,
// floats in their shortest round-trip form, non-finite numbers as 0.
class JsonWriter {
public:
    explicit JsonWriter(std::string& out) : out_(out) {}

    // The field visitor a record's Fields calls.
    template <class T>
    void operator()(std::string_view name, const T& value) {
        Key(name);
        Write(value);
    }

    void Write(bool value);
    void Write(int32_t value);
    void Write(int64_t value);
    void Write(uint32_t value);
    void Write(float value);
    void Write(double value);
    void Write(std::string_view value);
    void Write(const std::string& value) { Write(std::string_view(value)); }
    void Write(const char* value) { Write(std::string_view(value)); }

    // Fields takes a non-const record for the reader's sake; the writer only reads the fields.
    template <JsonRecord T>
    void Write(const T& record) {
        const bool outer = BeginObject();
        const_cast<T&>(record).Fields(*this);
        EndObject(outer);
    }

    template <class T>
        requires std::is_enum_v<T>
    void Write(T value) {
        Write(static_cast<int64_t>(value));
    }

    template <class T>
    void Write(const std::vector<T>& list) {
        const bool outer = BeginArray();
        if (!zero_) {
            for (const auto& element : list) {
                Element();
                if constexpr (std::is_same_v<T, bool>)
                    Write(static_cast<bool>(element));
                else
                    Write(element);
            }
        }
        EndArray(outer);
    }

    template <class T>
    void Write(const std::map<std::string, T>& map) {
        const bool outer = BeginObject();
        if (!zero_) {
            for (const auto& [key, value] : map) {
                Key(key);
                Write(value);
            }
        }
        EndObject(outer);
    }

    // An absent record is written as its empty form: texts "", numbers 0, lists empty.
    template <class T>
    void Write(const std::optional<T>& value) {
        if (value && !zero_) {
            Write(*value);
            return;
        }
        const bool outer = zero_;
        zero_ = true;
        Write(T{});
        zero_ = outer;
    }

    // Lower-level pieces for writers of free-form objects.
    void Key(std::string_view name);
    bool BeginObject();
    void EndObject(bool outer);
    bool BeginArray();
    void EndArray(bool outer);
    void Element();
    void WriteNull();

    static void AppendQuoted(std::string& out, std::string_view text);

private:
    std::string& out_;
    bool first_ = true;
    bool zero_ = false;
};

}  // namespace engine
