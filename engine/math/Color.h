/*
 * Holds a colour as four floats and does arithmetic on them, alpha included. The operators clamp
 * nothing, so sums can pass 1 and differences can go below 0; the limit to 0..1 comes when a
 * colour is turned into Color32, as ToHex does. Lerp clamps t and hands over to LerpUnclamped, and
 * comparison goes through Vector4.
 */
#pragma once

#include <string>
#include <string_view>

#include "engine/math/Vector4.h"

namespace engine {

// An RGBA colour of floats, nominally 0..1 per channel (arithmetic may leave that range).
struct Color {
    float r = 0.0f;
    float g = 0.0f;
    float b = 0.0f;
    // Alpha starts at 0, so a default colour equals Clear(), while the constructor taking r, g and
    // b alone gives an opaque one.
    float a = 0.0f;

    constexpr Color() = default;
    constexpr Color(float r_, float g_, float b_, float a_ = 1.0f) : r(r_), g(g_), b(b_), a(a_) {}

    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }
    static constexpr Color Red() { return {1, 0, 0, 1}; }
    static constexpr Color Green() { return {0, 1, 0, 1}; }
    static constexpr Color Blue() { return {0, 0, 1, 1}; }
    // Not pure yellow: it does not compare equal to {1, 1, 0, 1}.
    static constexpr Color Yellow() { return {1, 0.92156863f, 0.015686275f, 1}; }
    static constexpr Color Cyan() { return {0, 1, 1, 1}; }
    static constexpr Color Magenta() { return {1, 0, 1, 1}; }
    static constexpr Color Gray() { return {0.5f, 0.5f, 0.5f, 1}; }
    static constexpr Color Grey() { return Gray(); }

    constexpr Color operator+(const Color& o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
    constexpr Color operator-(const Color& o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
    // Channel by channel.
    constexpr Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    // Alpha is scaled too: White() * 0.5f is half transparent as well as grey. Follow with
    // WithAlpha to keep the opacity.
    constexpr Color operator*(float s) const { return {r * s, g * s, b * s, a * s}; }
    constexpr Color operator/(float s) const { return {r / s, g / s, b / s, a / s}; }
    constexpr Color& operator+=(const Color& o) { return *this = *this + o; }
    constexpr Color& operator-=(const Color& o) { return *this = *this - o; }
    constexpr Color& operator*=(const Color& o) { return *this = *this * o; }
    constexpr Color& operator*=(float s) { return *this = *this * s; }
    // Any index other than 0, 1 or 2 reaches alpha.
    constexpr float& operator[](int i) { return i == 0 ? r : (i == 1 ? g : (i == 2 ? b : a)); }
    constexpr float operator[](int i) const { return i == 0 ? r : (i == 1 ? g : (i == 2 ? b : a)); }

    // Equal within a tiny tolerance, as vectors are.
    bool operator==(const Color& o) const { return ToVector4() == o.ToVector4(); }
    bool operator!=(const Color& o) const { return !(*this == o); }

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    // The weights add up to 1, so white gives 1 and an even grey keeps its level; alpha plays no
    // part.
    constexpr float Grayscale() const { return 0.299f * r + 0.587f * g + 0.114f * b; }
    // Alpha is left out, since RGBToHSV takes this maximum as its value.
    constexpr float MaxColorComponent() const {
        const float m = r > g ? r : g;
        return m > b ? m : b;
    }
    constexpr Vector4 ToVector4() const { return {r, g, b, a}; }
    static constexpr Color FromVector4(const Vector4& v) { return {v.x, v.y, v.z, v.w}; }

    // A t outside 0..1 carries on past x or y along the same line.
    static constexpr Color LerpUnclamped(const Color& x, const Color& y, float t) { return x + (y - x) * t; }
    static constexpr Color Lerp(const Color& x, const Color& y, float t) {
        return LerpUnclamped(x, y, t < 0 ? 0 : (t > 1 ? 1 : t));
    }
    // Works channel by channel, so the result can be neither input: the Max of Red() and Blue() is
    // Magenta().
    static constexpr Color Max(const Color& x, const Color& y) {
        return {x.r > y.r ? x.r : y.r, x.g > y.g ? x.g : y.g, x.b > y.b ? x.b : y.b, x.a > y.a ? x.a : y.a};
    }
    // Also channel by channel: the Min of Red() and Blue() is Black(), with alpha still 1.
    static constexpr Color Min(const Color& x, const Color& y) {
        return {x.r < y.r ? x.r : y.r, x.g < y.g ? x.g : y.g, x.b < y.b ? x.b : y.b, x.a < y.a ? x.a : y.a};
    }

    // "#RRGGBBAA" in upper case, each channel clamped to 0..1 and rounded to 0..255.
    std::string ToHex() const;
    // "#RRGGBB" (no alpha).
    std::string ToHexRGB() const;
    // Reads "#RGB", "#RGBA", "#RRGGBB" or "#RRGGBBAA" (the '#' optional, either case); a missing
    // alpha is opaque. Anything else returns false and leaves out alone.
    static bool TryParseHex(std::string_view text, Color& out);

    // Hue, saturation and value, each 0..1.
    static void RGBToHSV(const Color& c, float& h, float& s, float& v);
    // Hue wraps round, so 1.25 reads as 0.25, and one that is not finite reads as 0. s and v are
    // used as given, without clamping; alpha comes back as 1.
    static Color HSVToRGB(float h, float s, float v);
};

constexpr Color operator*(float s, const Color& c) { return c * s; }

}  // namespace engine
