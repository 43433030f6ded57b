/*
 * Stores a colour in four bytes and converts it to and from the float Color, where the blending is
 * done.
 */
#pragma once

#include <cstdint>

#include "engine/math/Color.h"

namespace engine {

// An RGBA colour of bytes.
struct Color32 {
    uint8_t r = 0;
    uint8_t g = 0;
    uint8_t b = 0;
    uint8_t a = 0;

    constexpr Color32() = default;
    constexpr Color32(uint8_t r_, uint8_t g_, uint8_t b_, uint8_t a_ = 255) : r(r_), g(g_), b(b_), a(a_) {}

    // Each channel clamped to 0..1, then rounded to the nearest byte.
    static constexpr Color32 FromColor(const Color& c) {
        return {ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a)};
    }
    constexpr Color ToColor() const { return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f}; }

    constexpr bool operator==(const Color32&) const = default;

    // Blends as floats and rounds once at the end; Color::Lerp clamps t.
    static constexpr Color32 Lerp(const Color32& x, const Color32& y, float t) {
        return FromColor(Color::Lerp(x.ToColor(), y.ToColor(), t));
    }

private:
    static constexpr uint8_t ToByte(float v) {
        const float c = v < 0.0f ? 0.0f : (v > 1.0f ? 1.0f : v);
        // The cast truncates, so adding a half rounds: 0.5 gives 128.0 and so 128, while 1 gives
        // 255.5 and still fits as 255.
        return static_cast<uint8_t>(c * 255.0f + 0.5f);
    }
};

}  // namespace engine
