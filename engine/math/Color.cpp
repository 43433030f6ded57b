/*
 * Turns colours into hex text and back, and into hue, saturation and value and back. Both hex
 * directions pass through Color32, so writing loses whatever a byte cannot hold. The HSV pair
 * carries no alpha: RGBToHSV ignores it and HSVToRGB returns 1.
 */
#include "engine/math/Color.h"

#include <cmath>

#include "engine/math/Color32.h"

namespace engine {

namespace {
// Gives -1 for anything but a hex digit, which TryParseHex takes as a refusal.
int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

void AppendByte(std::string& out, uint8_t v) {
    static constexpr char kDigits[] = "0123456789ABCDEF";
    out += kDigits[v >> 4];
    out += kDigits[v & 15];
}
}  // namespace

std::string Color::ToHex() const {
    const Color32 c = Color32::FromColor(*this);
    std::string out = "#";
    AppendByte(out, c.r);
    AppendByte(out, c.g);
    AppendByte(out, c.b);
    AppendByte(out, c.a);
    return out;
}

std::string Color::ToHexRGB() const { return ToHex().substr(0, 7); }

bool Color::TryParseHex(std::string_view text, Color& out) {
    if (!text.empty() && text.front() == '#') text.remove_prefix(1);
    const size_t n = text.size();
    if (n != 3 && n != 4 && n != 6 && n != 8) return false;
    int digits[8] = {};
    for (size_t i = 0; i < n; ++i) {
        digits[i] = HexDigit(text[i]);
        if (digits[i] < 0) return false;
    }
    int channels[4] = {255, 255, 255, 255};
    if (n <= 4) {
        // One digit per channel: "F" stands for "FF".
        for (size_t i = 0; i < n; ++i) channels[i] = digits[i] * 17;
    } else {
        for (size_t i = 0; i < n / 2; ++i) channels[i] = digits[2 * i] * 16 + digits[2 * i + 1];
    }
    out = Color32(static_cast<uint8_t>(channels[0]), static_cast<uint8_t>(channels[1]),
                  static_cast<uint8_t>(channels[2]), static_cast<uint8_t>(channels[3]))
              .ToColor();
    return true;
}

void Color::RGBToHSV(const Color& c, float& h, float& s, float& v) {
    const float max = c.MaxColorComponent();
    const float min = std::fmin(c.r, std::fmin(c.g, c.b));
    const float delta = max - min;
    v = max;
    s = max > 0.0f ? delta / max : 0.0f;
    // A grey has no hue; returning here also avoids dividing by a zero delta.
    if (delta <= 0.0f) {
        h = 0.0f;
        return;
    }
    float sixths;
    if (max == c.r) sixths = (c.g - c.b) / delta;
    else if (max == c.g) sixths = 2.0f + (c.b - c.r) / delta;
    else sixths = 4.0f + (c.r - c.g) / delta;
    h = sixths / 6.0f;
    // Reds leaning to blue come out negative: (1, 0, 0.5) gives sixths -0.5, so h is -0.083 and
    // wraps to 0.917.
    if (h < 0.0f) h += 1.0f;
}

Color Color::HSVToRGB(float h, float s, float v) {
    if (!std::isfinite(h)) h = 0.0f;
    // Hue wraps: 1.25 becomes 0.25, then 1.5 sixths, which is sector 1 with f 0.5.
    h = (h - std::floor(h)) * 6.0f;
    // A tiny negative hue can round up to exactly 6 here; the remainder sends it back to sector 0.
    const int sector = static_cast<int>(h) % 6;
    const float f = h - std::floor(h);
    // Within a sector p is the lowest channel, q the falling one and t the rising one.
    const float p = v * (1.0f - s), q = v * (1.0f - s * f), t = v * (1.0f - s * (1.0f - f));
    switch (sector) {
        case 0: return {v, t, p, 1};
        case 1: return {q, v, p, 1};
        case 2: return {p, v, t, 1};
        case 3: return {p, q, v, 1};
        case 4: return {t, p, v, 1};
        default: return {v, p, q, 1};
    }
}

}  // namespace engine
