/*
 * Finds the spline parameter nearest to a point or a ray's line by sampling, not by solving for
 * it. The public methods differ in the distance function they hand on and in whether they go
 * through Search, which repeats Pass over ever narrower windows, or call Pass once. Nothing is
 * kept between calls.
 */
#include "levels/SplineExtentions.h"

#include <algorithm>
#include <limits>

#include "engine/spline/Spline.h"

namespace zorvik {

namespace {

// Keeps the first of equally near samples, since only a strictly smaller distance replaces the
// best.
template <class Distance>
float Pass(const engine::Spline& spline, float start, float end, float step, const Distance& distance) {
    float best = 0.0f;
    float bestDistance = std::numeric_limits<float>::infinity();
    // A zero step would never advance the loop.
    if (step <= 0.0f) return best;
    // One extra step lets the end of the window be sampled although the loop excludes its bound:
    // 0.2 to 0.4 by 0.1 stops before 0.5.
    const float stop = std::min(1.0f, end + step);
    for (float t = start; t < stop; t += step) {
        const float d = distance(spline.GetPosition(t));
        if (d < bestDistance) {
            best = t;
            bestDistance = d;
        }
    }
    return best;
}

template <class Distance>
float Search(const engine::Spline& spline, int iterations, float start, float end, float step, const Distance& distance) {
    const int passes = std::clamp(iterations, 0, 5) + 1;
    float best = 0.0f;
    for (int pass = 0; pass < passes; ++pass) {
        best = Pass(spline, start, end, step, distance);
        if (pass + 1 == passes) break;
        // The next window spans half a step either side of the best sample. With best 0.3 and step
        // 0.1 it runs from 0.25 to 0.35, sampled every 0.01.
        start = std::clamp(best - step * 0.5f, 0.0f, 1.0f);
        end = std::clamp(best + step * 0.5f, 0.0f, 1.0f);
        step *= 0.1f;
    }
    return best;
}

// Squared distance orders samples as the distance does, without a root.
auto PointDistance(const engine::Vector3& point) {
    return [point](const engine::Vector3& at) { return (at - point).SqrMagnitude(); };
}

// The cross product's length is the distance to the line times the direction's length. That factor
// is the same for every sample, so the direction needn't be normalised.
auto RayDistance(const engine::Ray& ray) {
    return [ray](const engine::Vector3& at) { return engine::Vector3::Cross(ray.direction, at - ray.origin).SqrMagnitude(); };
}

}  // namespace

float SplineExtentions::GetClosestPointParamOptimised(const engine::Spline& spline, const engine::Vector3& point,
                                                      int iterations, float start, float end, float step) {
    return Search(spline, iterations, start, end, step, PointDistance(point));
}

float SplineExtentions::GetClosestPointParamToRayOptimised(const engine::Spline& spline, const engine::Ray& ray,
                                                           int iterations, float start, float end, float step) {
    return Search(spline, iterations, start, end, step, RayDistance(ray));
}

float SplineExtentions::GetClosestPointParamOnSegmentInternOptimised(const engine::Spline& spline,
                                                                     const engine::Vector3& point, float start, float end,
                                                                     float step) {
    return Pass(spline, start, end, step, PointDistance(point));
}

float SplineExtentions::GetClosestPointParamToRayOnSegmentInternOptimised(const engine::Spline& spline,
                                                                          const engine::Ray& ray, float start, float end,
                                                                          float step) {
    return Pass(spline, start, end, step, RayDistance(ray));
}

}  // namespace zorvik
