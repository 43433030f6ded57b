/*
 * Turns numbers into text and back, fills composite format strings, and handles ASCII case,
 * replacement, comparison and UTF-8 without using the system locale. A number is first taken apart
 * into a Decimal, whose digits are then laid out by a pattern: RenderPattern picks the standard,
 * custom or default form, and Render does the rounding, padding and grouping. The culture set last
 * is shared state that supplies the separators for this output. Parsing ignores the culture and
 * accepts whole numbers only.
 */
#include "engine/io/Format.h"

#include <charconv>
#include <cmath>

#include "engine/core/Statics.h"
#include "engine/io/Log.h"

namespace engine {

namespace {
struct CultureInfo {
    const char* name;
    const char* group;
    const char* decimal;
};

constexpr CultureInfo kCultures[] = {
    {"en-US", ",", "."},        {"en-GB", ",", "."},        {"en", ",", "."},           {"ja-JP", ",", "."},
    {"zh-CN", ",", "."},        {"ko-KR", ",", "."},        {"de-DE", ".", ","},        {"es-ES", ".", ","},
    {"it-IT", ".", ","},        {"pt-BR", ".", ","},        {"nl-NL", ".", ","},        {"tr-TR", ".", ","},
    {"fr-FR", "\u202F", ","},   {"ru-RU", "\u00A0", ","},   {"pl-PL", "\u00A0", ","},
};

struct State {
    std::string culture = "en-US";
    std::string group = ",";
    std::string decimal = ".";
};

State& S() {
    static State s;
    return s;
}

const Statics::Registration reset{"Format", [] { Format::Reset(); }};

// A number as decimal digits: value = 0.d1 d2 d3 ... x 10^point, no leading zeros; empty digits
// mean zero.
struct Decimal {
    bool negative = false;
    std::string digits;
    // Where the decimal point falls relative to the digits: 12.5 is "125" with point 2, and 0.05
    // is "5" with point -1.
    int point = 0;
};

Decimal FromInteger(int64_t value) {
    Decimal d;
    d.negative = value < 0;
    // Negating as unsigned covers INT64_MIN, whose magnitude 9223372036854775808 does not fit in
    // int64_t.
    const uint64_t magnitude = d.negative ? 0 - static_cast<uint64_t>(value) : static_cast<uint64_t>(value);
    if (magnitude != 0) d.digits = std::to_string(magnitude);
    d.point = static_cast<int>(d.digits.size());
    return d;
}

// The shortest round-trip text of the value, taken apart.
template <class Real>
Decimal FromReal(Real value) {
    Decimal d;
    // Zero, infinities and NaN all come back with no digits, so they print as zero.
    if (!std::isfinite(value) || value == 0) return d;
    char buffer[48];
    // Scientific form has one digit before the point, which makes it easy to split: 12.5 becomes
    // "1.25e+01", giving digits "125", exponent 1 and point 2. A float uses its own overload, so
    // 0.1f yields "1" and not the longer digits of the widened double.
    const auto result = std::to_chars(buffer, buffer + sizeof(buffer), value, std::chars_format::scientific);
    const std::string_view text(buffer, static_cast<size_t>(result.ptr - buffer));
    size_t i = 0;
    if (text[i] == '-') {
        d.negative = true;
        ++i;
    }
    const size_t e = text.find('e');
    for (; i < e; ++i)
        if (text[i] != '.') d.digits += text[i];
    int exponent = 0;
    // from_chars rejects a leading plus, so it is stepped over, while a minus is left for it to
    // read.
    std::from_chars(text.data() + e + (text[e + 1] == '+' ? 2 : 1), text.data() + text.size(), exponent);
    while (!d.digits.empty() && d.digits.back() == '0') d.digits.pop_back();
    d.point = exponent + 1;
    return d;
}

// Half away from zero, keeping `fraction` digits after the point.
void Round(Decimal& d, int fraction) {
    // The number of digits that survive. For 2.345 to two places, point 1 plus 2 keeps three; the
    // next digit, 5, rounds 234 up to 235, which reads 2.35.
    const int keep = d.point + fraction;
    if (keep >= static_cast<int>(d.digits.size())) return;
    // Even the digit that decides the rounding is a leading zero, so the result is zero: 0.004 to
    // one place has point -2 and gives keep -1.
    if (keep < 0) {
        d.digits.clear();
        return;
    }
    const bool up = d.digits[static_cast<size_t>(keep)] >= '5';
    d.digits.resize(static_cast<size_t>(keep));
    if (up) {
        int i = keep - 1;
        while (i >= 0 && d.digits[static_cast<size_t>(i)] == '9') d.digits[static_cast<size_t>(i--)] = '0';
        // The carry ran through all the kept digits: 9.99 to one place keeps "99", turns it to
        // "00", then gains a leading 1 and a higher point, giving 10. With keep 0, as in 0.5 to no
        // places, this same branch yields 1.
        if (i < 0) {
            d.digits.insert(d.digits.begin(), '1');
            ++d.point;
        } else {
            ++d.digits[static_cast<size_t>(i)];
        }
    }
    while (!d.digits.empty() && d.digits.back() == '0') d.digits.pop_back();
}

struct Layout {
    int minInteger = 1;
    int minFraction = 0;
    int maxFraction = 0;
    bool grouping = false;
};

// Positions outside the stored digits are zeros on both sides: before them for small values such
// as 0.05, after them where trailing zeros were dropped.
char DigitAt(const Decimal& d, int index) {
    return index >= 0 && index < static_cast<int>(d.digits.size()) ? d.digits[static_cast<size_t>(index)] : '0';
}

std::string Render(Decimal d, const Layout& layout) {
    // Rounding comes first, as a carry can add an integer digit that padding and grouping must
    // see.
    Round(d, layout.maxFraction);
    std::string integer;
    for (int i = 0; i < d.point; ++i) integer += DigitAt(d, i);
    while (static_cast<int>(integer.size()) < layout.minInteger) integer.insert(integer.begin(), '0');
    if (layout.grouping && integer.size() > 3) {
        std::string grouped;
        // The leading group takes the digits left over, so the rest split evenly by three: 1234567
        // gives 1, then 234 and 567.
        const size_t first = integer.size() % 3 == 0 ? 3 : integer.size() % 3;
        grouped.append(integer, 0, first);
        for (size_t i = first; i < integer.size(); i += 3) {
            grouped += S().group;
            grouped.append(integer, i, 3);
        }
        integer = std::move(grouped);
    }
    std::string fraction;
    // Index point + i is the decimal place i, counted from 0; for 0.05, with point -1, index -1
    // gives 0 and index 0 gives 5.
    for (int i = 0; i < layout.maxFraction; ++i) fraction += DigitAt(d, d.point + i);
    while (static_cast<int>(fraction.size()) > layout.minFraction && fraction.back() == '0') fraction.pop_back();
    // Checked after rounding, so -0.001 with two places prints 0.00 without a minus.
    std::string out = d.negative && !d.digits.empty() ? "-" : "";
    out += integer;
    if (!fraction.empty()) out += S().decimal + fraction;
    return out;
}

std::string DefaultText(const Decimal& d) {
    if (d.digits.empty()) return "0";
    const int exponent = d.point - 1;
    // Plain notation from 0.0001 up to 15 integer digits, exponent form beyond: 0.00001 prints
    // 1E-05 and the double 1e15 prints 1E+15.
    if (exponent >= -4 && exponent < 15) {
        Layout all;
        all.maxFraction = std::max(0, static_cast<int>(d.digits.size()) - d.point);
        all.minFraction = 0;
        return Render(d, all);
    }
    std::string out = d.negative ? "-" : "";
    out += d.digits[0];
    if (d.digits.size() > 1) out += S().decimal + d.digits.substr(1);
    out += exponent < 0 ? "E-" : "E+";
    const int magnitude = exponent < 0 ? -exponent : exponent;
    if (magnitude < 10) out += '0';
    out += std::to_string(magnitude);
    return out;
}

// Custom patterns: literal prefix, a run of 0 # , . placeholders, literal suffix.
std::string RenderCustom(const Decimal& d, std::string_view pattern) {
    const size_t begin = pattern.find_first_of("0#");
    const size_t last = pattern.find_last_of("0#");
    const std::string_view prefix = pattern.substr(0, begin);
    const std::string_view body = pattern.substr(begin, last - begin + 1);
    const std::string_view suffix = pattern.substr(last + 1);
    const size_t dot = body.find('.');
    const std::string_view integer = body.substr(0, dot);
    const std::string_view fraction = dot == std::string_view::npos ? std::string_view() : body.substr(dot + 1);
    Layout layout;
    layout.minInteger = 0;
    bool required = false;
    for (const char c : integer) {
        if (c == '0') required = true;
        // A # counts toward the minimum only after the first 0: "#,##0" needs one digit and
        // groups, while "#" alone needs none, so 0.5 under "#.##" prints .5 in en-US.
        if ((c == '0' || c == '#') && required) ++layout.minInteger;
        if (c == ',') layout.grouping = true;
    }
    for (size_t i = 0; i < fraction.size(); ++i) {
        if (fraction[i] != '0' && fraction[i] != '#') continue;
        ++layout.maxFraction;
        // The last 0 sets how many decimals are mandatory: "0.0##" shows one to three, so 1.5
        // stays 1.5 and 1.2345 becomes 1.235.
        if (fraction[i] == '0') layout.minFraction = layout.maxFraction;
    }
    return std::string(prefix) + Render(d, layout) + std::string(suffix);
}

// A standard pattern is empty or one letter with up to two digits, such as F2; whatever fails here
// is treated as a custom pattern.
bool IsStandard(std::string_view pattern) {
    if (pattern.empty() || pattern.size() > 3) return pattern.empty();
    const char c = pattern[0];
    if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'))) return false;
    for (size_t i = 1; i < pattern.size(); ++i)
        if (pattern[i] < '0' || pattern[i] > '9') return false;
    return true;
}

std::string RenderPattern(const Decimal& d, std::string_view pattern) {
    if (!IsStandard(pattern)) {
        if (pattern.find_first_of("0#") == std::string_view::npos) {
            Log::Warning("Number pattern '" + std::string(pattern) + "' has no digit placeholder");
            return DefaultText(d);
        }
        return RenderCustom(d, pattern);
    }
    if (pattern.empty()) return DefaultText(d);
    // Stays -1 when the letter has no digits after it, which lets F and N choose two places and D
    // one digit.
    int precision = -1;
    if (pattern.size() > 1) std::from_chars(pattern.data() + 1, pattern.data() + pattern.size(), precision);
    Layout layout;
    switch (pattern[0]) {
        case 'F':
        case 'f':
            layout.minFraction = layout.maxFraction = precision < 0 ? 2 : precision;
            return Render(d, layout);
        case 'N':
        case 'n':
            layout.minFraction = layout.maxFraction = precision < 0 ? 2 : precision;
            layout.grouping = true;
            return Render(d, layout);
        case 'D':
        case 'd':
            layout.minInteger = precision < 1 ? 1 : precision;
            return Render(d, layout);
        case 'G':
        case 'g':
        case 'R':
        case 'r': return DefaultText(d);
        default:
            Log::Warning("Number pattern '" + std::string(pattern) + "' is not supported");
            return DefaultText(d);
    }
}

bool ParseWhole(std::string_view text, int64_t low, int64_t high, int64_t& value) {
    auto space = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; };
    while (!text.empty() && space(text.front())) text.remove_prefix(1);
    while (!text.empty() && space(text.back())) text.remove_suffix(1);
    bool negative = false;
    if (!text.empty() && (text[0] == '+' || text[0] == '-')) {
        negative = text[0] == '-';
        text.remove_prefix(1);
    }
    if (text.empty()) return false;
    uint64_t magnitude = 0;
    for (const char c : text) {
        if (c < '0' || c > '9') return false;
        const uint64_t digit = static_cast<uint64_t>(c - '0');
        // Tested before multiplying, so the accumulator cannot wrap past 64 bits.
        if (magnitude > (UINT64_MAX - digit) / 10) return false;
        magnitude = magnitude * 10 + digit;
    }
    if (negative) {
        // -low would overflow for INT64_MIN, so the limit is built from low + 1: -(low + 1) is
        // 9223372036854775807, and adding 1 as unsigned gives the true magnitude.
        if (magnitude > static_cast<uint64_t>(-(low + 1)) + 1) return false;
        // The same detour on the way back: magnitude 9223372036854775808 becomes
        // -9223372036854775807 - 1. Zero is split off because magnitude - 1 would wrap.
        value = magnitude == 0 ? 0 : -static_cast<int64_t>(magnitude - 1) - 1;
    } else {
        if (magnitude > static_cast<uint64_t>(high)) return false;
        value = static_cast<int64_t>(magnitude);
    }
    return true;
}

char AsciiLower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }
}  // namespace

std::string Format::Argument::ToText(std::string_view pattern) const {
    switch (kind_) {
        // An integer without a pattern goes straight to to_string, as DefaultText would switch to
        // an exponent from 16 digits on.
        case Kind::Integer: return pattern.empty() ? std::to_string(integer_) : Number(integer_, pattern);
        case Kind::Float: return Number(float_, pattern);
        case Kind::Double: return Number(double_, pattern);
        case Kind::Text: return std::string(text_);
    }
    return "";
}

void Format::SetCulture(std::string_view name) {
    for (const CultureInfo& c : kCultures) {
        if (name == c.name) {
            State& s = S();
            s.culture = c.name;
            s.group = c.group;
            s.decimal = c.decimal;
            return;
        }
    }
    Log::Warning("Number culture '" + std::string(name) + "' is not known; using en-US");
    S() = State{};
}

const std::string& Format::Culture() { return S().culture; }
const std::string& Format::GroupSeparator() { return S().group; }
const std::string& Format::DecimalSeparator() { return S().decimal; }

std::string Format::Number(int64_t value, std::string_view pattern) { return RenderPattern(FromInteger(value), pattern); }
std::string Format::Number(float value, std::string_view pattern) { return RenderPattern(FromReal(value), pattern); }
std::string Format::Number(double value, std::string_view pattern) { return RenderPattern(FromReal(value), pattern); }

std::string Format::Text(float value) { return DefaultText(FromReal(value)); }
std::string Format::Text(double value) { return DefaultText(FromReal(value)); }

std::string Format::Text(const Vector2& value) {
    return "(" + Number(value.x, "F2") + ", " + Number(value.y, "F2") + ")";
}

std::string Format::Text(const Vector3& value) {
    return "(" + Number(value.x, "F2") + ", " + Number(value.y, "F2") + ", " + Number(value.z, "F2") + ")";
}

// Items have the form {index,width:pattern}, with width and pattern optional. For "{0,-6:F1}",
// head is "0,-6" and pattern is "F1"; with 2.5 as the argument, the item becomes 2.5 padded on the
// right to six.
std::string Format::CompositeOf(std::string_view format, const Argument* args, size_t count) {
    std::string out;
    out.reserve(format.size() + 16);
    size_t i = 0;
    while (i < format.size()) {
        const char c = format[i];
        // A doubled brace stands for one literal brace and must be tested before an item is
        // opened.
        if ((c == '{' || c == '}') && i + 1 < format.size() && format[i + 1] == c) {
            out += c;
            i += 2;
            continue;
        }
        if (c != '{') {
            out += c;
            ++i;
            continue;
        }
        const size_t close = format.find('}', i);
        if (close == std::string_view::npos) {
            out.append(format.substr(i));
            break;
        }
        const std::string_view inside = format.substr(i + 1, close - i - 1);
        const size_t colon = inside.find(':');
        const std::string_view head = inside.substr(0, colon);
        const std::string_view pattern = colon == std::string_view::npos ? std::string_view() : inside.substr(colon + 1);
        const size_t comma = head.find(',');
        size_t index = 0;
        int width = 0;
        const std::string_view indexText = head.substr(0, comma);
        const auto parsed = std::from_chars(indexText.data(), indexText.data() + indexText.size(), index);
        // Comparing ptr with the end rejects trailing junk such as {0x}, and the count check keeps
        // the index inside args.
        bool valid = parsed.ec == std::errc() && parsed.ptr == indexText.data() + indexText.size() && index < count;
        if (valid && comma != std::string_view::npos) {
            std::string_view widthText = head.substr(comma + 1);
            while (!widthText.empty() && widthText.front() == ' ') widthText.remove_prefix(1);
            const auto w = std::from_chars(widthText.data(), widthText.data() + widthText.size(), width);
            valid = w.ec == std::errc() && w.ptr == widthText.data() + widthText.size();
        }
        if (!valid) {
            Log::Error("Composite format '" + std::string(format) + "' has no argument for {" + std::string(inside) + "}");
            out.append(format.substr(i, close - i + 1));
            i = close + 1;
            continue;
        }
        std::string text = args[index].ToText(pattern);
        // A positive width pads on the left, a negative one on the right; longer text is left
        // uncut. 42 under {0,5} gains three leading spaces.
        const size_t pad = static_cast<size_t>(width < 0 ? -width : width);
        if (text.size() < pad) {
            if (width > 0)
                text.insert(0, pad - text.size(), ' ');
            else
                text.append(pad - text.size(), ' ');
        }
        out += text;
        i = close + 1;
    }
    return out;
}

std::string Format::ToUpperInvariant(std::string_view text) {
    std::string out(text);
    for (char& c : out)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return out;
}

std::string Format::ToLowerInvariant(std::string_view text) {
    std::string out(text);
    for (char& c : out) c = AsciiLower(c);
    return out;
}

std::string Format::ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
    if (from.empty()) return std::string(text);
    std::string out;
    size_t start = 0;
    for (size_t at = text.find(from); at != std::string_view::npos; at = text.find(from, start)) {
        out.append(text.substr(start, at - start));
        out.append(to);
        // The search goes on in the source after the match, so inserted text is not searched
        // again: "aaa" with "aa" replaced by "b" gives "ba".
        start = at + from.size();
    }
    out.append(text.substr(start));
    return out;
}

// Orders first by bytes with ASCII case ignored, then by length, and uses case only to break a
// tie, lowercase first: "apple", "Apple", "apples".
int Format::CompareCulture(std::string_view a, std::string_view b) {
    const size_t n = std::min(a.size(), b.size());
    for (size_t i = 0; i < n; ++i) {
        const char x = AsciiLower(a[i]);
        const char y = AsciiLower(b[i]);
        if (x != y) return static_cast<unsigned char>(x) < static_cast<unsigned char>(y) ? -1 : 1;
    }
    if (a.size() != b.size()) return a.size() < b.size() ? -1 : 1;
    for (size_t i = 0; i < n; ++i) {
        if (a[i] == b[i]) continue;
        const bool lowerA = a[i] >= 'a' && a[i] <= 'z';
        return lowerA ? -1 : 1;
    }
    return 0;
}

bool Format::TryParseInt32(std::string_view text, int32_t& value) {
    int64_t v = 0;
    if (!ParseWhole(text, INT32_MIN, INT32_MAX, v)) {
        value = 0;
        return false;
    }
    value = static_cast<int32_t>(v);
    return true;
}

bool Format::TryParseInt64(std::string_view text, int64_t& value) {
    if (!ParseWhole(text, INT64_MIN, INT64_MAX, value)) {
        value = 0;
        return false;
    }
    return true;
}

int32_t Format::ParseInt32(std::string_view text) {
    int32_t v = 0;
    TryParseInt32(text, v);
    return v;
}

int64_t Format::ParseInt64(std::string_view text) {
    int64_t v = 0;
    TryParseInt64(text, v);
    return v;
}

// Decodes one character and moves index past it; index must be below text.size(). Malformed input
// gives U+FFFD and moves by just one byte, so a loop still advances and can pick up the next good
// character.
char32_t Format::NextCodePoint(std::string_view text, size_t& index) {
    const auto byte = [&](size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(index);
    size_t length = 0;
    char32_t c = 0;
    char32_t minimum = 0;
    if (lead < 0x80) {
        ++index;
        return lead;
    } else if ((lead & 0xE0) == 0xC0) {
        length = 2, c = lead & 0x1F, minimum = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3, c = lead & 0x0F, minimum = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4, c = lead & 0x07, minimum = 0x10000;
    } else {
        ++index;
        return 0xFFFD;
    }
    if (index + length > text.size()) {
        ++index;
        return 0xFFFD;
    }
    for (size_t k = 1; k < length; ++k) {
        const unsigned char next = byte(index + k);
        if ((next & 0xC0) != 0x80) {
            ++index;
            return 0xFFFD;
        }
        // Each continuation byte adds six bits: C3 A9 starts as 3 and becomes 0xE9.
        c = (c << 6) | (next & 0x3F);
    }
    // Refuses overlong forms through minimum, such as C0 80 for zero, and also surrogates and
    // values above the Unicode limit.
    if (c < minimum || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) {
        ++index;
        return 0xFFFD;
    }
    index += length;
    return c;
}

std::u16string Format::ToUtf16(std::string_view text) {
    std::u16string out;
    out.reserve(text.size());
    ForEachUtf16Unit(text, [&](char16_t unit) { out += unit; });
    return out;
}

size_t Format::Utf16Length(std::string_view text) {
    size_t n = 0;
    ForEachUtf16Unit(text, [&](char16_t) { ++n; });
    return n;
}

std::string Format::TruncateUtf16(std::string_view text, size_t maxUnits) {
    size_t index = 0;
    size_t units = 0;
    while (index < text.size()) {
        size_t next = index;
        const char32_t c = NextCodePoint(text, next);
        const size_t width = c < 0x10000 ? 1 : 2;
        // Characters above U+FFFF need two units; stopping before one that does not fit whole
        // keeps a surrogate pair together. With room for 2 units, "a" followed by U+1F600 gives
        // just "a".
        if (units + width > maxUnits) break;
        units += width;
        index = next;
    }
    return std::string(text.substr(0, index));
}

std::string Format::TruncateUtf8(std::string_view text, size_t maxBytes) {
    if (text.size() <= maxBytes) return std::string(text);
    // text[cut] exists because the text is longer than maxBytes. For the two bytes C3 A9 cut at 1,
    // A9 is a continuation, so cut falls to 0 and the result is empty.
    size_t cut = maxBytes;
    // Back up over continuation bytes to the start of the character that does not fit.
    while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;
    return std::string(text.substr(0, cut));
}

void Format::Reset() { S() = State{}; }

}  // namespace engine
