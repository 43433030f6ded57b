#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#include "engine/io/JsonValue.h"  // JsonKind

namespace engine {

class JsonDocument;

// A parsed document as the parser leaves it: one 64-bit word per value (its kind in the top byte,
// the rest an offset or an index), numbers followed by a word of their own, strings in a buffer of
// their own (a 32-bit length, then the bytes). `text` is the text that was parsed.
struct JsonTape {
    const uint64_t* words = nullptr;
    const uint8_t* strings = nullptr;
    std::string_view text;
    // Where the last search for a number's text stopped (see JsonNode::AsFloat).
    mutable size_t scanWord = 1;
    mutable size_t scanNumbers = 0;
    mutable size_t scanOffset = 0;
};

// One value of a parsed document, read in place without building a tree: cheap to copy, valid while
// its JsonDocument lives and parses nothing else. A default node is missing and reads as null.
class JsonNode {
public:
    JsonNode() = default;
    JsonNode(const JsonTape* tape, size_t index, bool member = false) : tape_(tape), index_(index), member_(member) {}

    bool Exists() const { return tape_ != nullptr; }
    JsonKind Kind() const {
        if (!tape_) return JsonKind::Null;
        switch (Type()) {
            case '{': return JsonKind::Object;
            case '[': return JsonKind::Array;
            case '"': return JsonKind::String;
            case 'l':
            case 'u':
            case 'd': return JsonKind::Number;
            case 't':
            case 'f': return JsonKind::Bool;
            default: return JsonKind::Null;
        }
    }
    bool IsNull() const { return Kind() == JsonKind::Null; }
    bool IsObject() const { return tape_ && Type() == '{'; }
    bool IsArray() const { return tape_ && Type() == '['; }
    bool IsString() const { return tape_ && Type() == '"'; }
    bool IsBool() const { return tape_ && (Type() == 't' || Type() == 'f'); }
    bool IsNumber() const { return tape_ && (Type() == 'l' || Type() == 'u' || Type() == 'd'); }
    // Written without a fraction or an exponent and within the int64 range.
    bool IsInteger() const { return tape_ && Type() == 'l'; }
    // Written without a fraction or an exponent, above the int64 range (at most 2^64 - 1).
    bool IsLargeInteger() const { return tape_ && Type() == 'u'; }

    bool AsBool() const { return tape_ && Type() == 't'; }
    int64_t AsInt64() const { return IsInteger() ? static_cast<int64_t>(Next()) : 0; }
    uint64_t AsUint64() const { return IsLargeInteger() ? Next() : 0; }
    double AsDouble() const {
        if (!tape_) return 0.0;
        switch (Type()) {
            case 'l': return static_cast<double>(static_cast<int64_t>(Next()));
            case 'u': return static_cast<double>(Next());
            case 'd': {
                double d;
                const uint64_t bits = Next();
                std::memcpy(&d, &bits, sizeof d);
                return d;
            }
            default: return 0.0;
        }
    }
    // The float nearest the number's own text (not the float nearest its double); infinity beyond
    // the float range.
    float AsFloat() const;
    std::string_view AsString() const { return IsString() ? StringAt(index_) : std::string_view(); }

    // Elements of an array, members of an object.
    size_t Size() const;
    // The first element or member value; missing when there is none. Then Following() walks on.
    JsonNode First() const {
        if (!IsArray() && !IsObject()) return {};
        const bool object = Type() == '{';
        if (IsEnd(index_ + 1)) return {};
        return JsonNode(tape_, index_ + (object ? 2 : 1), object);
    }
    // The next element (or member value) after this one inside the same container; missing at its end.
    JsonNode Following() const {
        const size_t after = After();
        if (IsEnd(after)) return {};
        return JsonNode(tape_, member_ ? after + 1 : after, member_);
    }
    // The key of a member value.
    std::string_view Key() const { return member_ ? JsonNode(tape_, index_ - 1).AsString() : std::string_view(); }
    // The member named `key`, searched from the member after the last one found (`hint`, 0 at
    // first) round to it, so readers that ask in document order pay one step a member.
    JsonNode Find(std::string_view key, size_t& hint) const {
        if (!IsObject()) return {};
        const size_t end = static_cast<uint32_t>(Word()) - 1;  // the closing brace
        const size_t first = index_ + 1;
        const size_t start = hint > first && hint < end ? hint : first;
        for (size_t at = start; at < end;) {
            const JsonNode value(tape_, at + 1, true);
            const size_t next = value.After();
            if (KeyIs(at, key)) {
                hint = next;
                return value;
            }
            at = next;
        }
        for (size_t at = first; at < start;) {
            const JsonNode value(tape_, at + 1, true);
            const size_t next = value.After();
            if (KeyIs(at, key)) {
                hint = next;
                return value;
            }
            at = next;
        }
        return {};
    }
    JsonNode Find(std::string_view key) const {
        size_t hint = 0;
        return Find(key, hint);
    }
    // For an object of exactly `count` members that all hold strings: their keys and texts in
    // document order, read off the tape with no walk. False for any other object or value.
    bool StringMembers(size_t count, std::string_view* keys, std::string_view* texts) const {
        if (!IsObject() || static_cast<uint32_t>(Word()) != index_ + 2 * count + 2) return false;
        for (size_t i = 0; i < 2 * count; ++i)
            if (static_cast<char>(Word(index_ + 1 + i) >> 56) != '"') return false;
        for (size_t i = 0; i < count; ++i) {
            keys[i] = StringAt(index_ + 1 + 2 * i);
            texts[i] = StringAt(index_ + 2 + 2 * i);
        }
        return true;
    }
    // True when every element of this array is a string; `visit` is then called with each text in
    // order, one tape step apiece. False (and `visit` never called) for any other array or value.
    template <class Visit>
    bool EachString(Visit&& visit) const {
        if (!IsArray()) return false;
        const size_t end = static_cast<uint32_t>(Word()) - 1;  // the closing bracket
        for (size_t at = index_ + 1; at < end; ++at)
            if (static_cast<char>(Word(at) >> 56) != '"') return false;
        for (size_t at = index_ + 1; at < end; ++at) visit(StringAt(at));
        return true;
    }
    // The value given last for `key`, for an object that repeats keys.
    JsonNode FindLast(std::string_view key) const;
    // True when this object gives a key more than once; `key` is then one such key.
    bool RepeatsKey(std::string_view& key) const;

    // Compact JSON text of the value; numbers as they were written.
    std::string ToJson() const;

    size_t Index() const { return index_; }

private:
    static constexpr uint64_t kPayload = 0x00FFFFFFFFFFFFFFull;

    uint64_t Word(size_t at) const { return tape_->words[at]; }
    uint64_t Word() const { return tape_->words[index_]; }
    uint64_t Next() const { return tape_->words[index_ + 1]; }
    char Type() const { return static_cast<char>(Word() >> 56); }
    bool IsEnd(size_t at) const {
        const char t = static_cast<char>(Word(at) >> 56);
        return t == ']' || t == '}' || t == 'r';
    }
    // The text of the string word at `at`.
    std::string_view StringAt(size_t at) const {
        const uint8_t* text = tape_->strings + (Word(at) & kPayload);
        uint32_t length;
        std::memcpy(&length, text, sizeof length);
        return {reinterpret_cast<const char*>(text + sizeof length), length};
    }
    bool KeyIs(size_t at, std::string_view key) const { return StringAt(at) == key; }
    // The index just past this value.
    size_t After() const {
        switch (Type()) {
            case '[':
            case '{': return static_cast<uint32_t>(Word());
            case 'l':
            case 'u':
            case 'd': return index_ + 2;
            default: return index_ + 1;
        }
    }
    void AppendJson(std::string& out) const;

    const JsonTape* tape_ = nullptr;
    size_t index_ = 0;
    bool member_ = false;  // a member value: its key's word stands right before it
};

}  // namespace engine
