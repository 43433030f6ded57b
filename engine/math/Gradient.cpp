/*
 * Evaluates a gradient by sampling the colour keys and the alpha keys separately with one shared
 * template, then putting the sampled alpha on the sampled colour. The whole list is scanned on
 * each call, which is why keys need no sorting.
 */
#include "engine/math/Gradient.h"

#include <cmath>
#include <utility>

namespace engine {

namespace {
// Reads keyed values at t, linearly or in fixed steps; blend(a, b, f) mixes two keys.
template <typename Keys, typename Value, typename Blend>
Value Sample(const Keys& keys, float t, GradientMode mode, Value none, Blend blend) {
    if (keys.empty()) return none;
    // NaN fails every comparison below and would leave both pointers null.
    if (std::isnan(t)) t = 0.0f;
    // The nearest key at or before t and the nearest at or after, first in order on ties.
    const typename Keys::value_type* before = nullptr;
    const typename Keys::value_type* after = nullptr;
    for (const auto& k : keys) {
        if (k.time <= t && (before == nullptr || k.time > before->time)) before = &k;
        if (k.time >= t && (after == nullptr || k.time < after->time)) after = &k;
    }
    if (mode == GradientMode::Fixed) {
        // Blending a key with itself at 0 simply reads its value, as Sample does not know the
        // field's name.
        if (after != nullptr) return blend(*after, *after, 0.0f);
        return blend(*before, *before, 0.0f);
    }
    if (before == nullptr) return blend(*after, *after, 0.0f);
    // When t falls exactly on a key, both pointers share one time and the division below would be
    // 0 / 0.
    if (after == nullptr || after->time == before->time) return blend(*before, *before, 0.0f);
    // Keys at 0.2 and 0.6 with t 0.3 give a fraction of 0.25.
    return blend(*before, *after, (t - before->time) / (after->time - before->time));
}
}  // namespace

void Gradient::SetKeys(std::vector<GradientColorKey> colors, std::vector<GradientAlphaKey> alphas) {
    colorKeys = std::move(colors);
    alphaKeys = std::move(alphas);
}

Color Gradient::Evaluate(float t) const {
    const Color rgb = Sample(colorKeys, t, mode, Color::White(),
                             [](const GradientColorKey& a, const GradientColorKey& b, float f) {
                                 return Color::LerpUnclamped(a.color, b.color, f);
                             });
    const float alpha = Sample(alphaKeys, t, mode, 1.0f,
                               [](const GradientAlphaKey& a, const GradientAlphaKey& b, float f) {
                                   return a.alpha + (b.alpha - a.alpha) * f;
                               });
    return rgb.WithAlpha(alpha);
}

Gradient Gradient::FromTo(const Color& from, const Color& to) {
    // The alpha inside the colour keys is overwritten by Evaluate, so it has to be repeated as
    // alpha keys.
    return Gradient({{from, 0.0f}, {to, 1.0f}}, {{from.a, 0.0f}, {to.a, 1.0f}});
}

}  // namespace engine
