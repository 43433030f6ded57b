/*
 * Works out the path of a body under constant gravity from `v * t + g * t * t / 2`. The launch
 * velocity is solved so that the path meets the target at the flight time, and the position
 * functions build on it. The overloads without a gravity argument read the physics gravity at each
 * call; nothing is stored.
 */
#include "combat/TrajectoryCalculator.h"

#include "engine/io/Log.h"
#include "engine/physics/Physics.h"

namespace zorvik {

engine::Vector3 TrajectoryCalculator::GetLaunchVelocity(const engine::Vector3& launchPoint,
                                                        const engine::Vector3& target, float flightTime) {
    return GetLaunchVelocity(launchPoint, target, flightTime, engine::Physics::GetGravity());
}

engine::Vector3 TrajectoryCalculator::GetLaunchVelocity(const engine::Vector3& launchPoint,
                                                        const engine::Vector3& target, float flightTime,
                                                        const engine::Vector3& gravity) {
    const engine::Vector3 displacement = target - launchPoint;
    // Keeps a zero time out of the division below.
    if (flightTime <= 0.0f) return displacement;
    // Gravity's pull over the flight is made up for in advance: 20 units away at the same height,
    // 2 seconds and gravity 10 down give 10 forward and 10 up, which is level again after 2
    // seconds.
    return displacement / flightTime - gravity * (flightTime * 0.5f);
}

void TrajectoryCalculator::GetPointsOnTrajectory(const engine::Vector3& launchVelocity, float flightTime,
                                                 std::span<engine::Vector3> points) {
    GetPointsOnTrajectory(launchVelocity, flightTime, points, engine::Physics::GetGravity());
}

void TrajectoryCalculator::GetPointsOnTrajectory(const engine::Vector3& launchVelocity, float flightTime,
                                                 std::span<engine::Vector3> points, const engine::Vector3& gravity) {
    // With one point the interval would divide by zero, and with none the unsigned `size() - 1`
    // would wrap. The points are left as they were.
    if (points.size() < 2) {
        engine::Log::Error("TrajectoryCalculator::GetPointsOnTrajectory() points.Length must be at least 2");
        return;
    }
    const float interval = flightTime / static_cast<float>(points.size() - 1);
    for (size_t i = 0; i < points.size(); ++i) {
        const float t = interval * static_cast<float>(i);
        // Relative to the launch point, so the first entry is zero. Five points over 2 seconds lie
        // 0.5 seconds apart, the last at the full time.
        points[i] = launchVelocity * t + gravity * (0.5f * t * t);
    }
}

engine::Vector3 TrajectoryCalculator::GetCurrentPosition(const engine::Vector3& launchPoint,
                                                         const engine::Vector3& target, float flightTime,
                                                         float currentTime) {
    return GetCurrentPosition(launchPoint, target, flightTime, currentTime, engine::Physics::GetGravity());
}

engine::Vector3 TrajectoryCalculator::GetCurrentPosition(const engine::Vector3& launchPoint,
                                                         const engine::Vector3& target, float flightTime,
                                                         float currentTime, const engine::Vector3& gravity) {
    const engine::Vector3 velocity = GetLaunchVelocity(launchPoint, target, flightTime, gravity);
    // The time is not clamped, so past `flightTime` the body carries on beyond the target.
    return launchPoint + velocity * currentTime + gravity * (0.5f * currentTime * currentTime);
}

}  // namespace zorvik
