#pragma once

namespace engine {
class Spline;
struct Vector3;
}  // namespace engine

namespace zorvik {

// The game's closest-point search on a spline: a coarse scan of a parameter window, then finer
// scans around the best sample, so a caller tracking a moving point can search only near its last
// answer.
class SplineExtentions {
public:
    // Scans from `start` in steps of `step` up to min(1, end + step), keeping the first parameter of
    // least squared distance (0 when nothing is sampled); then `iterations` (0 to 5) more scans, each
    // over the best parameter plus or minus half the step, with a tenth of the step.
    static float GetClosestPointParamOptimised(const engine::Spline& spline, const engine::Vector3& point,
                                               int iterations, float start, float end, float step);
};

}  // namespace zorvik
