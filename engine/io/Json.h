#pragma once

#include <string>
#include <string_view>

#include "engine/io/JsonReader.h"
#include "engine/io/JsonValue.h"
#include "engine/io/JsonWriter.h"

namespace engine {

// Records to JSON text and back, through each record's Fields.
//   std::string text = engine::Json::Write(record);
//   if (!engine::Json::Read(text, record)) { ...the caller logs its own message... }
// Read logs nothing: callers own the messages their players and tests see.
class Json {
public:
    // Compact text, fields in declaration order.
    template <class T>
    static std::string Write(const T& value) {
        std::string out;
        JsonWriter writer(out);
        writer.Write(value);
        return out;
    }

    // False for unreadable text, for null ("no record"), and for a value of the wrong shape anywhere
    // inside; the value is then left as it was. Fields missing from the text keep their values.
    template <class T>
    static bool Read(std::string_view text, T& value) {
        JsonValue tree;
        return JsonValue::Parse(text, tree) && Read(tree, value);
    }

    template <class T>
    static bool Read(const JsonValue& tree, T& value) {
        if (tree.IsNull()) return false;
        bool failed = false;
        T copy = value;
        JsonReader reader(tree, failed);
        reader.Read(copy);
        if (failed) return false;
        value = std::move(copy);
        return true;
    }

    // A text as a quoted JSON string.
    static std::string Quote(std::string_view text);
};

}  // namespace engine
