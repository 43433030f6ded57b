#pragma once

#include <string>
#include <string_view>

#include "engine/io/JsonDocument.h"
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
    // The text is read in place, with no tree built.
    template <class T>
    static bool Read(std::string_view text, T& value) {
        JsonDocument document;
        return document.Parse(text) && ReadNode(document.Root(), value, nullptr);
    }

    template <class T>
    static bool Read(const JsonValue& tree, T& value) {
        return Read(tree.ToJson(), value);
    }

    // As Read, and on failure `error` says why: the parse error, or the path of the value that does
    // not fit its field ("statsData.savedStats[2].Value: a number beyond the float range").
    template <class T>
    static bool Read(std::string_view text, T& value, std::string& error) {
        JsonDocument document;
        error.clear();
        if (!document.Parse(text, &error)) return false;
        if (!ReadNode(document.Root(), value, &error)) {
            if (error.empty()) error = document.Root().IsNull() ? "no record (null)" : "a value of the wrong kind";
            if (error[0] == ':') error = "the whole value" + error;
            return false;
        }
        return true;
    }

    // A text as a quoted JSON string.
    static std::string Quote(std::string_view text);

private:
    template <class T>
    static bool ReadNode(JsonNode root, T& value, std::string* where) {
        if (root.IsNull()) return false;
        bool failed = false;
        T copy = value;
        JsonReader reader(root, failed, where);
        reader.Read(copy);
        if (failed) return false;
        value = std::move(copy);
        return true;
    }
};

}  // namespace engine
