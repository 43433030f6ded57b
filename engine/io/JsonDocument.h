#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/io/JsonNode.h"

namespace engine {

// Parses a JSON text once and lets readers walk it in place (JsonNode), with no tree built.
//   engine::JsonDocument document;
//   if (document.Parse(text, &error)) Use(document.Root());
// A byte-order mark before the text is skipped. An integer past 64 bits reads as the nearest
// double, so the field it was meant for refuses it and the rest of the text still reads.
// The text must stay alive and unchanged while the document is read.
class JsonDocument {
public:
    JsonDocument();
    ~JsonDocument();
    JsonDocument(const JsonDocument&) = delete;
    JsonDocument& operator=(const JsonDocument&) = delete;

    // False for text that is not one complete JSON value: bad structure, invalid UTF-8, a bad
    // escape, a number beyond the double range or nesting deeper than 512. Logs nothing; `error`
    // gets the reason.
    bool Parse(std::string_view text, std::string* error = nullptr);
    // The top value; missing before a successful parse.
    JsonNode Root() const;
    // The path ("$.a[2].b") of every key given more than once in its object.
    std::vector<std::string> RepeatedKeys() const;
    // The text the parser read (after a byte-order mark, with large integers widened).
    std::string_view Text() const { return tape_.text; }

    struct Parser;

private:
    Parser* parser_ = nullptr;
    std::unique_ptr<Parser> own_;  // when the thread's kept parser is busy or the text is large
    bool usesKept_ = false;
    bool parsed_ = false;
    std::string widened_;  // the text with its integers past 64 bits written as doubles
    JsonTape tape_;
};

}  // namespace engine
