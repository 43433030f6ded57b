#pragma once

#include <span>

#include "engine/math/Vector3.h"

namespace zorvik {

// Ballistic sums for bodies thrown from a launch point onto a target in a given flight time. The
// forms without a gravity argument use the physics world's gravity.
class TrajectoryCalculator {
public:
    // For a flight time of 0 or less, the displacement itself.
    static engine::Vector3 GetLaunchVelocity(const engine::Vector3& launchPoint, const engine::Vector3& target,
                                             float flightTime);
    static engine::Vector3 GetLaunchVelocity(const engine::Vector3& launchPoint, const engine::Vector3& target,
                                             float flightTime, const engine::Vector3& gravity);
    // The arc as offsets from the launch point at evenly spaced times from 0 to flightTime; needs at
    // least two points.
    static void GetPointsOnTrajectory(const engine::Vector3& launchVelocity, float flightTime,
                                      std::span<engine::Vector3> points);
    static void GetPointsOnTrajectory(const engine::Vector3& launchVelocity, float flightTime,
                                      std::span<engine::Vector3> points, const engine::Vector3& gravity);
    // Where the body is `currentTime` into the flight that meets the target at flightTime.
    static engine::Vector3 GetCurrentPosition(const engine::Vector3& launchPoint, const engine::Vector3& target,
                                              float flightTime, float currentTime);
    static engine::Vector3 GetCurrentPosition(const engine::Vector3& launchPoint, const engine::Vector3& target,
                                              float flightTime, float currentTime, const engine::Vector3& gravity);
};

}  // namespace zorvik
