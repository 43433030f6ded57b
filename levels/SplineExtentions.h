#pragma once

#include "engine/math/Ray.h"
#include "engine/math/Vector3.h"

namespace engine {
class Spline;
}

namespace zorvik {

// Coarse-to-fine searches for the spline parameter nearest a point or a ray. Each pass samples
// [start, end] every `step` (never reaching t = 1), then the next pass searches one step around the
// best sample at a tenth of the step. A caller tracking a moving point keeps the window narrow.
class SplineExtentions {
public:
    static float GetClosestPointParamOptimised(const engine::Spline& spline, const engine::Vector3& point, int iterations,
                                               float start, float end, float step);
    static float GetClosestPointParamToRayOptimised(const engine::Spline& spline, const engine::Ray& ray, int iterations,
                                                    float start, float end, float step);
    // One pass; 0 when it takes no sample.
    static float GetClosestPointParamOnSegmentInternOptimised(const engine::Spline& spline, const engine::Vector3& point,
                                                              float start, float end, float step);
    static float GetClosestPointParamToRayOnSegmentInternOptimised(const engine::Spline& spline, const engine::Ray& ray,
                                                                   float start, float end, float step);
};

}  // namespace zorvik
