#pragma once

#include "engine/math/Vector2.h"

namespace engine {

// An axis-aligned 2D rectangle: corner (x, y) at its minimum and a size that may be negative.
struct Rect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;

    constexpr Rect() = default;
    constexpr Rect(float x_, float y_, float width_, float height_) : x(x_), y(y_), width(width_), height(height_) {}
    constexpr Rect(const Vector2& position, const Vector2& size) : Rect(position.x, position.y, size.x, size.y) {}

    static constexpr Rect Zero() { return {}; }
    static constexpr Rect MinMaxRect(float xMin, float yMin, float xMax, float yMax) {
        return {xMin, yMin, xMax - xMin, yMax - yMin};
    }

    constexpr float XMin() const { return width < 0 ? x + width : x; }
    constexpr float YMin() const { return height < 0 ? y + height : y; }
    constexpr float XMax() const { return width < 0 ? x : x + width; }
    constexpr float YMax() const { return height < 0 ? y : y + height; }
    // Moving one edge keeps the opposite edge where it is.
    constexpr void SetXMin(float v) { const float xMax = x + width; x = v; width = xMax - v; }
    constexpr void SetYMin(float v) { const float yMax = y + height; y = v; height = yMax - v; }
    constexpr void SetXMax(float v) { width = v - x; }
    constexpr void SetYMax(float v) { height = v - y; }

    constexpr Vector2 Position() const { return {x, y}; }
    constexpr Vector2 Size() const { return {width, height}; }
    constexpr Vector2 Min() const { return {XMin(), YMin()}; }
    constexpr Vector2 Max() const { return {XMax(), YMax()}; }
    constexpr Vector2 Center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    constexpr void SetCenter(const Vector2& c) { x = c.x - width * 0.5f; y = c.y - height * 0.5f; }

    // Minimum edges included, maximum edges excluded.
    constexpr bool Contains(const Vector2& p) const {
        return p.x >= XMin() && p.x < XMax() && p.y >= YMin() && p.y < YMax();
    }
    // True when the interiors share an area.
    constexpr bool Overlaps(const Rect& o) const {
        return o.XMax() > XMin() && o.XMin() < XMax() && o.YMax() > YMin() && o.YMin() < YMax();
    }
    // Where p lies as fractions of the rectangle, clamped to 0..1; a zero size gives 0.
    constexpr Vector2 PointToNormalized(const Vector2& p) const {
        const auto fraction = [](float v, float lo, float hi) {
            if (hi == lo) return 0.0f;
            const float f = (v - lo) / (hi - lo);
            return f < 0 ? 0.0f : (f > 1 ? 1.0f : f);
        };
        return {fraction(p.x, XMin(), XMax()), fraction(p.y, YMin(), YMax())};
    }
    constexpr Vector2 NormalizedToPoint(const Vector2& n) const {
        return {XMin() + (XMax() - XMin()) * n.x, YMin() + (YMax() - YMin()) * n.y};
    }

    constexpr bool operator==(const Rect&) const = default;
};

}  // namespace engine
