#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {

// Number and text formatting with one number culture per run ("en-US" unless set: group ",",
// decimal "."). Patterns: "F0" "F1" (fixed), "N0" "N2" (fixed with groups), "D" "D3" (integer
// digits), "G" or "" (the default text), and custom ones built of 0 # , . such as "#,##0", "00",
// "##0", "###0.#", "0.#", with literal text around them.
// Rounding is half away from zero on the number's shortest round-trip decimal text, so 0.45f with
// "F1" gives "0.5", as a player reading "0.45" would expect. A result that rounds to zero has no sign.
class Format {
public:
    // A composite argument: a number or a text, kept as it was given so "{0:#,##0}" can format it.
    class Argument {
    public:
        Argument(int32_t value) : kind_(Kind::Integer), integer_(value) {}
        Argument(int64_t value) : kind_(Kind::Integer), integer_(value) {}
        Argument(uint32_t value) : kind_(Kind::Integer), integer_(value) {}
        Argument(uint64_t value) : kind_(Kind::Integer), integer_(static_cast<int64_t>(value)) {}
        Argument(float value) : kind_(Kind::Float), float_(value) {}
        Argument(double value) : kind_(Kind::Double), double_(value) {}
        Argument(bool value) : kind_(Kind::Text), text_(value ? "True" : "False") {}
        Argument(std::string_view value) : kind_(Kind::Text), text_(value) {}
        Argument(const std::string& value) : kind_(Kind::Text), text_(value) {}
        Argument(const char* value) : kind_(Kind::Text), text_(value) {}

        std::string ToText(std::string_view pattern) const;

    private:
        enum class Kind { Integer, Float, Double, Text };
        Kind kind_;
        int64_t integer_ = 0;
        float float_ = 0.0f;
        double double_ = 0.0;
        std::string_view text_;
    };

    // "en-US", "de-DE", "fr-FR" ...; an unknown name logs a warning and keeps "en-US".
    static void SetCulture(std::string_view name);
    static const std::string& Culture();
    static const std::string& GroupSeparator();
    static const std::string& DecimalSeparator();

    static std::string Number(int64_t value, std::string_view pattern);
    static std::string Number(int32_t value, std::string_view pattern) { return Number(static_cast<int64_t>(value), pattern); }
    static std::string Number(float value, std::string_view pattern);
    static std::string Number(double value, std::string_view pattern);

    // Default texts: "500", "1500", "0.5" (shortest round trip; exponent form "1E-05", "1E+20" below
    // 1e-4 and from 1e15 on), "True"/"False", vectors as "(1.00, 2.00, 3.00)".
    static std::string Text(int32_t value) { return std::to_string(value); }
    static std::string Text(int64_t value) { return std::to_string(value); }
    static std::string Text(uint32_t value) { return std::to_string(value); }
    static std::string Text(uint64_t value) { return std::to_string(value); }
    static std::string Text(float value);
    static std::string Text(double value);
    static std::string Text(bool value) { return value ? "True" : "False"; }
    static std::string Text(const Vector2& value);
    static std::string Text(const Vector3& value);

    // "{0}", "{1:#,##0}", "{0,5}" placeholders, "{{" and "}}" for braces. A placeholder without an
    // argument logs an error and stays as written.
    template <class... Args>
    static std::string Composite(std::string_view format, const Args&... args) {
        if constexpr (sizeof...(Args) == 0) {
            return CompositeOf(format, nullptr, 0);
        } else {
            const Argument list[] = {Argument(args)...};
            return CompositeOf(format, list, sizeof...(Args));
        }
    }
    static std::string CompositeOf(std::string_view format, const Argument* args, size_t count);

    // Text helpers. Upper and lower casing are invariant: ASCII letters only, other bytes untouched.
    static std::string ToUpperInvariant(std::string_view text);
    static std::string ToLowerInvariant(std::string_view text);
    static std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);
    static bool Contains(std::string_view text, std::string_view part) { return text.find(part) != std::string_view::npos; }
    static bool StartsWith(std::string_view text, std::string_view part) { return text.substr(0, part.size()) == part; }
    static bool EndsWith(std::string_view text, std::string_view part) {
        return text.size() >= part.size() && text.substr(text.size() - part.size()) == part;
    }
    // Sorting order for names: letters compare without case first, then lower case before upper
    // case, then by bytes. Negative, zero or positive.
    static int CompareCulture(std::string_view a, std::string_view b);

    // Decimal integers with optional surrounding white space and sign; 0 when the text is not one.
    static bool TryParseInt32(std::string_view text, int32_t& value);
    static bool TryParseInt64(std::string_view text, int64_t& value);
    static int32_t ParseInt32(std::string_view text);
    static int64_t ParseInt64(std::string_view text);

    // UTF-8 decoding: the code point at `index`, which moves past it. A malformed byte gives U+FFFD
    // and moves one byte.
    static char32_t NextCodePoint(std::string_view text, size_t& index);
    static std::u16string ToUtf16(std::string_view text);
    static size_t Utf16Length(std::string_view text);
    // At most `maxUnits` UTF-16 units of the text, never splitting a character.
    static std::string TruncateUtf16(std::string_view text, size_t maxUnits);
    // At most `maxBytes` bytes of the text, cut before a character that would not fit whole.
    static std::string TruncateUtf8(std::string_view text, size_t maxBytes);

    // Calls unit(char16_t) for each UTF-16 code unit of a UTF-8 text, surrogate pairs as two units.
    template <class F>
    static void ForEachUtf16Unit(std::string_view text, F&& unit) {
        size_t index = 0;
        while (index < text.size()) {
            const char32_t c = NextCodePoint(text, index);
            if (c < 0x10000) {
                unit(static_cast<char16_t>(c));
            } else {
                unit(static_cast<char16_t>(0xD800 + ((c - 0x10000) >> 10)));
                unit(static_cast<char16_t>(0xDC00 + ((c - 0x10000) & 0x3FF)));
            }
        }
    }

    static void Reset();
};

}  // namespace engine
