#include "engine/io/Json.h"

namespace engine {

std::string Json::Quote(std::string_view text) {
    std::string out;
    out.reserve(text.size() + 2);
    JsonWriter::AppendQuoted(out, text);
    return out;
}

}  // namespace engine
