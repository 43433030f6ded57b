/*
 * Blends four corner colours across a quad, first along the bottom and top edges by u, then
 * between those two results by v.
 */
#pragma once

#include "engine/math/Color.h"

namespace engine {

// Four corner colours of a quad (used to tint text).
struct CornerGradient {
    // With all four corners white by default, Evaluate gives white everywhere.
    Color topLeft = Color::White();
    Color topRight = Color::White();
    Color bottomLeft = Color::White();
    Color bottomRight = Color::White();

    constexpr CornerGradient() = default;
    // Explicit, so a plain Color does not turn into a gradient unnoticed.
    constexpr explicit CornerGradient(const Color& all)
        : topLeft(all), topRight(all), bottomLeft(all), bottomRight(all) {}
    constexpr CornerGradient(const Color& topLeft_, const Color& topRight_, const Color& bottomLeft_,
                             const Color& bottomRight_)
        : topLeft(topLeft_), topRight(topRight_), bottomLeft(bottomLeft_), bottomRight(bottomRight_) {}

    // Bilinear: u runs left (0) to right (1), v bottom (0) to top (1).
    constexpr Color Evaluate(float u, float v) const {
        // Color::Lerp clamps u and v, so points outside the quad take the nearest edge's colour.
        // At u 0.5 and v 0.5 each corner counts for a quarter.
        const Color bottom = Color::Lerp(bottomLeft, bottomRight, u);
        const Color top = Color::Lerp(topLeft, topRight, u);
        return Color::Lerp(bottom, top, v);
    }

    bool operator==(const CornerGradient& o) const {
        return topLeft == o.topLeft && topRight == o.topRight && bottomLeft == o.bottomLeft &&
               bottomRight == o.bottomRight;
    }
    bool operator!=(const CornerGradient& o) const { return !(*this == o); }
};

}  // namespace engine
