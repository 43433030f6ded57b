// The JSON reader and writer: any text either parses or is refused; a parsed tree written out
// parses again to the same text; any bytes written as a string read back as valid UTF-8 (the same
// bytes when they were valid); a record read from the text writes and reads back equal.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "FuzzSupport.h"
#include "engine/io/Json.h"
#include "engine/io/JsonValue.h"
#include "engine/io/Format.h"

namespace {

// Element of Record::entries, which takes the reader and writer through a list of objects and
// through vector<bool>, whose elements are packed bits and not ordinary bool references.
struct Entry {
    std::string key;
    int32_t count = 0;
    float value = 0.0f;
    std::vector<bool> flags;
    template <class V>
    void Fields(V& v) {
        v("key", key);
        v("count", count);
        v("value", value);
        v("flags", flags);
    }
};

struct Record {
    std::string dataType;
    int64_t ticks = 0;
    uint32_t mask = 0;
    double ratio = 0.0;
    std::vector<Entry> entries;
    std::vector<std::string> keys;
    std::map<std::string, float> values;
    template <class V>
    void Fields(V& v) {
        v("dataType", dataType);
        v("ticks", ticks);
        v("mask", mask);
        v("ratio", ratio);
        v("entries", entries);
        v("keys", keys);
        v("values", values);
    }
};

// A result of U+FFFD is ambiguous: it stands for malformed bytes but is also a legal character. It
// is accepted only where the text itself holds EF BF BD at that position; a lone FF byte that
// decodes to U+FFFD makes the text invalid. An empty text is valid.
bool IsUtf8(std::string_view text) {
    size_t index = 0;
    while (index < text.size()) {
        const size_t at = index;
        const char32_t c = engine::Format::NextCodePoint(text, index);
        if (c == 0xFFFD && text.substr(at, 3) != "\xEF\xBF\xBD") return false;
    }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const fuzz::EngineForInput fresh;
    const std::string_view text = fuzz::Text(data, size);

    engine::JsonValue tree;
    std::string error;
    if (engine::JsonValue::Parse(text, tree, &error)) {
        const std::string once = tree.ToJson();
        engine::JsonValue again;
        if (!engine::JsonValue::Parse(once, again, &error)) fuzz::Fail("a written tree does not parse: " + error, once);
        // The comparison is with the first written text and not with the input, which may differ
        // from it in spacing or number notation and still be sound.
        if (again.ToJson() != once) fuzz::Fail("a written tree reads back different", once);
    } else if (error.empty()) {
        fuzz::Fail("a refused text gives no reason");
    }

    // This part runs on every input, also on one refused as JSON above, because quoting has to
    // cope with arbitrary bytes.
    const std::string quoted = engine::Json::Quote(text);
    engine::JsonValue string;
    if (!engine::JsonValue::Parse(quoted, string, &error) || !string.IsString()) fuzz::Fail("a quoted text does not parse", quoted);
    if (!IsUtf8(string.AsString())) fuzz::Fail("the writer emitted invalid UTF-8", quoted);
    // Malformed input is left out here: its bytes have to change for the check above to pass.
    if (IsUtf8(text) && string.AsString() != text) fuzz::Fail("valid UTF-8 changed on the way", quoted);

    Record record;
    if (engine::Json::Read(text, record, error)) {
        const std::string written = engine::Json::Write(record);
        Record back;
        if (!engine::Json::Read(written, back, error)) fuzz::Fail("a written record does not read: " + error, written);
        // Comparing the two written texts covers each field listed in Fields, nested entries and
        // map included, without an equality operator on Record.
        if (engine::Json::Write(back) != written) fuzz::Fail("a written record reads back different", written);
    }
    return 0;
}
