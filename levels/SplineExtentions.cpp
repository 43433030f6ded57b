#include "levels/SplineExtentions.h"

#include <limits>

#include "engine/math/Mathf.h"
#include "engine/spline/Spline.h"

namespace zorvik {

namespace {

using engine::Mathf;

template <class Distance>
float Pass(const engine::Spline& spline, float start, float end, float step, const Distance& distance) {
    float best = 0.0f;
    float bestDistance = std::numeric_limits<float>::infinity();
    if (!(step > 0.0f)) return best;  // a step of zero would never end
    const float limit = Mathf::Min(1.0f, end + step);
    for (float t = start; t < limit; t += step) {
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
    const int passes = Mathf::Clamp(iterations, 0, 5) + 1;
    float best = 0.0f;
    for (int pass = 0; pass < passes; ++pass) {
        best = Pass(spline, start, end, step, distance);
        if (pass + 1 == passes) break;
        start = Mathf::Clamp01(best - step * 0.5f);
        end = Mathf::Clamp01(best + step * 0.5f);
        step *= 0.1f;
    }
    return best;
}

struct PointDistance {
    engine::Vector3 point;
    float operator()(const engine::Vector3& position) const { return (position - point).SqrMagnitude(); }
};

struct RayDistance {
    engine::Ray ray;
    float operator()(const engine::Vector3& position) const {
        return engine::Vector3::Cross(ray.direction, position - ray.origin).SqrMagnitude();
    }
};

}  // namespace

float SplineExtentions::GetClosestPointParamOptimised(const engine::Spline& spline, const engine::Vector3& point,
                                                      int iterations, float start, float end, float step) {
    return Search(spline, iterations, start, end, step, PointDistance{point});
}

float SplineExtentions::GetClosestPointParamToRayOptimised(const engine::Spline& spline, const engine::Ray& ray,
                                                           int iterations, float start, float end, float step) {
    return Search(spline, iterations, start, end, step, RayDistance{ray});
}

float SplineExtentions::GetClosestPointParamOnSegmentInternOptimised(const engine::Spline& spline,
                                                                     const engine::Vector3& point, float start,
                                                                     float end, float step) {
    return Pass(spline, start, end, step, PointDistance{point});
}

float SplineExtentions::GetClosestPointParamToRayOnSegmentInternOptimised(const engine::Spline& spline,
                                                                          const engine::Ray& ray, float start,
                                                                          float end, float step) {
    return Pass(spline, start, end, step, RayDistance{ray});
}

}  // namespace zorvik
