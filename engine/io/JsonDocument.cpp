#include "engine/io/JsonDocument.h"

#include <simdjson.h>

#include <algorithm>
#include <charconv>
#include <cstring>

namespace engine {

namespace {

// Nesting deeper than this is treated as unreadable, so hostile text cannot exhaust the stack of the
// recursive readers and destructors.
constexpr size_t kMaxDepth = 512;
// A parser keeps buffers sized for the largest text it has read; texts above this size get a
// parser of their own, so one large reply does not stay in memory.
constexpr size_t kKeptParserBytes = 1u << 20;

std::string ParseErrorText(simdjson::error_code code) {
    switch (code) {
        case simdjson::UTF8_ERROR: return "the text is not valid UTF-8";
        case simdjson::NUMBER_ERROR: return "a number is malformed or out of range";
        case simdjson::DEPTH_ERROR: return "the text nests deeper than " + std::to_string(kMaxDepth) + " levels";
        case simdjson::STRING_ERROR:
        case simdjson::UNESCAPED_CHARS: return "a string is malformed";
        case simdjson::EMPTY: return "the text is empty";
        default: return simdjson::error_message(code);
    }
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Integer tokens past the 64-bit range (below -2^63 or above 2^64 - 1) get ".0", so the parser reads
// them as doubles; whether a field can hold one is the reader's question. False when there is none.
bool WidenLargeIntegers(std::string_view text, std::string& out) {
    out.clear();
    bool changed = false;
    size_t copied = 0;
    for (size_t i = 0; i < text.size();) {
        const char c = text[i];
        if (c == '"') {
            size_t j = i + 1;
            while (j < text.size() && text[j] != '"') j += text[j] == '\\' ? 2 : 1;
            i = j + 1;
            continue;
        }
        if (c != '-' && !IsDigit(c)) {
            ++i;
            continue;
        }
        size_t end = i + (c == '-' ? 1 : 0);
        while (end < text.size() && IsDigit(text[end])) ++end;
        const bool fraction = end < text.size() && (text[end] == '.' || text[end] == 'e' || text[end] == 'E');
        if (!fraction) {
            const std::string_view token = text.substr(i, end - i);
            bool fits = false;
            if (c == '-') {
                int64_t value;
                fits = std::from_chars(token.data(), token.data() + token.size(), value).ec == std::errc();
            } else {
                uint64_t value;
                fits = std::from_chars(token.data(), token.data() + token.size(), value).ec == std::errc();
            }
            const size_t digits = token.size() - (c == '-' ? 1 : 0);
            if (!fits && digits > 0 && digits <= 308) {
                out.append(text.substr(copied, end - copied));
                out += ".0";
                copied = end;
                changed = true;
            }
        }
        while (end < text.size() && (IsDigit(text[end]) || text[end] == '.' || text[end] == 'e' || text[end] == 'E' ||
                                     text[end] == '+' || text[end] == '-'))
            ++end;
        i = end;
    }
    if (changed) out.append(text.substr(copied));
    return changed;
}

}  // namespace

struct JsonDocument::Parser {
    simdjson::dom::parser parser;
    // The parser reads a little past the text's end: the text is copied here, with room after it,
    // rather than into a buffer allocated for each parse.
    std::unique_ptr<char[]> padded;
    size_t paddedCapacity = 0;
    bool busy = false;

    simdjson::error_code Parse(std::string_view text, simdjson::dom::element& root) {
        if (!padded || paddedCapacity < text.size()) {
            paddedCapacity = std::max(text.size(), paddedCapacity * 2);
            padded = std::make_unique<char[]>(paddedCapacity + simdjson::SIMDJSON_PADDING);
        }
        std::memcpy(padded.get(), text.data(), text.size());
        std::memset(padded.get() + text.size(), 0, simdjson::SIMDJSON_PADDING);
        return parser.parse(padded.get(), text.size(), false).get(root);
    }
};

namespace {
JsonDocument::Parser& KeptParser() {
    thread_local JsonDocument::Parser kept;
    return kept;
}
}  // namespace

JsonDocument::JsonDocument() = default;

JsonDocument::~JsonDocument() {
    if (usesKept_) parser_->busy = false;
}

bool JsonDocument::Parse(std::string_view text, std::string* error) {
    parsed_ = false;
    if (text.size() >= 3 && static_cast<unsigned char>(text[0]) == 0xEF && static_cast<unsigned char>(text[1]) == 0xBB &&
        static_cast<unsigned char>(text[2]) == 0xBF)
        text.remove_prefix(3);
    if (!parser_) {
        Parser& kept = KeptParser();
        if (!kept.busy && text.size() <= kKeptParserBytes) {
            kept.busy = true;
            usesKept_ = true;
            parser_ = &kept;
        } else {
            own_ = std::make_unique<Parser>();
            parser_ = own_.get();
        }
    }
    simdjson::dom::parser& parser = parser_->parser;
    if (parser.max_depth() != kMaxDepth &&
        parser.allocate(std::max<size_t>(parser.capacity(), 64), kMaxDepth) != simdjson::SUCCESS) {
        if (error) *error = "out of memory";
        return false;
    }
    simdjson::dom::element root;
    simdjson::error_code code = parser_->Parse(text, root);
    if (code == simdjson::NUMBER_ERROR && WidenLargeIntegers(text, widened_)) {
        text = widened_;
        code = parser_->Parse(text, root);
    }
    if (code != simdjson::SUCCESS) {
        if (error) *error = ParseErrorText(code);
        return false;
    }
    tape_ = JsonTape{};
    tape_.words = parser.doc.tape.get();
    tape_.strings = parser.doc.string_buf.get();
    tape_.text = text;
    parsed_ = true;
    return true;
}

namespace {
void CollectRepeatedKeys(JsonNode node, const std::string& path, std::vector<std::string>& out) {
    if (node.IsObject()) {
        std::string_view key;
        if (node.RepeatsKey(key)) {
            // Each key given more than once, at the member that is not the last.
            for (JsonNode member = node.First(); member.Exists(); member = member.Following()) {
                bool later = false;
                for (JsonNode next = member.Following(); next.Exists() && !later; next = next.Following()) later = next.Key() == member.Key();
                if (later) out.push_back(path + "." + std::string(member.Key()));
            }
        }
        for (JsonNode member = node.First(); member.Exists(); member = member.Following())
            CollectRepeatedKeys(member, path + "." + std::string(member.Key()), out);
    } else if (node.IsArray()) {
        size_t i = 0;
        for (JsonNode item = node.First(); item.Exists(); item = item.Following(), ++i)
            if (item.IsObject() || item.IsArray()) CollectRepeatedKeys(item, path + "[" + std::to_string(i) + "]", out);
    }
}
}  // namespace

std::vector<std::string> JsonDocument::RepeatedKeys() const {
    std::vector<std::string> paths;
    if (parsed_) CollectRepeatedKeys(Root(), "$", paths);
    return paths;
}

JsonNode JsonDocument::Root() const { return parsed_ ? JsonNode(&tape_, 1) : JsonNode(); }

}  // namespace engine
