#include "levels/SplineExtentions.h"

#include <algorithm>
#include <limits>

#include "engine/math/Vector3.h"
#include "engine/spline/Spline.h"

namespace zorvik {

namespace {
// A step too small to move the parameter would never end the scan.
constexpr float kSmallestStep = 1e-6f;

float Scan(const engine::Spline& spline, const engine::Vector3& point, const float start, const float end,
           const float step) {
    float best = 0.0f;
    float bestDistance = std::numeric_limits<float>::max();
    const float limit = std::min(1.0f, end + step);
    for (float t = start; t < limit; t += step) {
        const float distance = (spline.GetPosition(t) - point).SqrMagnitude();
        if (distance < bestDistance) {
            bestDistance = distance;
            best = t;
        }
    }
    return best;
}
}  // namespace

float SplineExtentions::GetClosestPointParamOptimised(const engine::Spline& spline, const engine::Vector3& point,
                                                      int iterations, float start, float end, float step) {
    step = std::max(step, kSmallestStep);
    float best = Scan(spline, point, start, end, step);
    iterations = std::clamp(iterations, 0, 5);
    for (int i = 0; i < iterations; ++i) {
        start = std::clamp(best - step * 0.5f, 0.0f, 1.0f);
        end = std::clamp(best + step * 0.5f, 0.0f, 1.0f);
        step = std::max(step * 0.1f, kSmallestStep);
        best = Scan(spline, point, start, end, step);
    }
    return best;
}

}  // namespace zorvik
