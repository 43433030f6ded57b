#pragma once

#include "engine/math/Ray.h"
#include "engine/math/Vector3.h"

namespace engine {
class Spline;
}  // namespace engine

namespace zorvik {

// The game's closest-parameter searches on a spline: coarse to fine over a window of the parameter
// range, so a caller tracking a moving point searches only near its last answer. Samples never reach
// the parameter 1 itself.
class SplineExtentions {
public:
    // `iterations` refinement passes (clamped to 0..5) after the first, each a tenth of the step.
    static float GetClosestPointParamOptimised(const engine::Spline& spline, const engine::Vector3& point, int iterations,
                                               float start, float end, float step);
    // The same, by distance to the ray's infinite line.
    static float GetClosestPointParamToRayOptimised(const engine::Spline& spline, const engine::Ray& ray, int iterations,
                                                    float start, float end, float step);
    // One pass; 0 when it takes no sample.
    static float GetClosestPointParamOnSegmentInternOptimised(const engine::Spline& spline, const engine::Vector3& point,
                                                              float start, float end, float step);
    static float GetClosestPointParamToRayOnSegmentInternOptimised(const engine::Spline& spline, const engine::Ray& ray,
                                                                   float start, float end, float step);
};

}  // namespace zorvik
