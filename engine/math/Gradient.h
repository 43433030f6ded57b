#pragma once

#include <vector>

#include "engine/math/Color.h"

namespace engine {

struct GradientColorKey {
    Color color = Color::White();
    float time = 0.0f;  // 0..1
};

struct GradientAlphaKey {
    float alpha = 1.0f;
    float time = 0.0f;  // 0..1
};

enum class GradientMode { Blend = 0, Fixed = 1 };

// Colour over 0..1 from colour keys and, separately, alpha keys. Keys may be in any order.
class Gradient {
public:
    std::vector<GradientColorKey> colorKeys;
    std::vector<GradientAlphaKey> alphaKeys;
    GradientMode mode = GradientMode::Blend;

    Gradient() = default;
    Gradient(std::vector<GradientColorKey> colors, std::vector<GradientAlphaKey> alphas)
        : colorKeys(std::move(colors)), alphaKeys(std::move(alphas)) {}

    void SetKeys(std::vector<GradientColorKey> colors, std::vector<GradientAlphaKey> alphas);

    // Blend: linear between the keys on either side of t, the end keys held beyond them.
    // Fixed: the first key at or after t (the last key beyond the end).
    // No colour keys read as white, no alpha keys as opaque.
    Color Evaluate(float t) const;

    // A two-key gradient from one colour (with its alpha) to another.
    static Gradient FromTo(const Color& from, const Color& to);
};

}  // namespace engine
