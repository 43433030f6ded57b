/*
 * Does the longer scalar work: rounding, wrapping, stepping, damped following and noise. The angle
 * functions rest on DeltaAngle, which rests on Repeat. Scalar and vector damping share MakeStep
 * and keep no state of their own: the caller holds the velocity and passes the same variable each
 * step. The forms without deltaTime fetch it from Time and forward.
 */
#include "engine/math/Mathf.h"

#include <climits>
#include <cstdint>

#include "engine/time/Time.h"

namespace engine {

namespace {
// The factors for one damping step. decay stands in for exp(-x): at x = 1 it is 1 / 2.715, about
// 0.368.
struct DampStep {
    float omega;
    float decay;  // 1 / (1 + x + 0.48x^2 + 0.235x^3), x = omega * deltaTime
};

// smoothTime must be above zero; the callers raise it to at least 0.0001 first.
DampStep MakeStep(float smoothTime, float deltaTime) {
    const float omega = 2.0f / smoothTime;
    const float x = omega * deltaTime;
    return {omega, 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x)};
}

// The vector form of SmoothDamp. The speed limit and the overshoot test act on the whole vector,
// not on each axis.
template <typename V>
V DampVector(const V& current, V target, V& velocity, float smoothTime, float maxSpeed, float deltaTime) {
    smoothTime = Mathf::Max(0.0001f, smoothTime);
    const DampStep s = MakeStep(smoothTime, deltaTime);
    const V originalTarget = target;
    V change = current - target;
    const float maxChange = maxSpeed * smoothTime;
    const float sqr = change.SqrMagnitude();
    // Shortens change to maxChange and keeps its direction. With an infinite maxSpeed the test
    // fails and nothing is cut.
    if (sqr > maxChange * maxChange) change = change / std::sqrt(sqr) * maxChange;
    // Aims at a point no further than maxChange away; originalTarget keeps the real goal for the
    // overshoot test.
    target = current - change;
    const V q = (velocity + change * s.omega) * deltaTime;
    velocity = (velocity - q * s.omega) * s.decay;
    V output = target + (change + q) * s.decay;
    // A positive dot means output lies beyond the goal as seen from current, so it stops there.
    if (V::Dot(originalTarget - current, output - originalTarget) > 0.0f) {
        output = originalTarget;
        velocity = V::Zero();
    }
    return output;
}

// Unsigned arithmetic wraps, so negative and large coordinates are well defined. The same point
// gives the same hash, which makes neighbouring cells agree on the corners they share.
uint32_t LatticeHash(int32_t ix, int32_t iy) {
    uint32_t h = static_cast<uint32_t>(ix) * 0x8DA6B343u ^ static_cast<uint32_t>(iy) * 0xD8163841u;
    h ^= h >> 16;
    h *= 0x7FEB352Du;
    h ^= h >> 15;
    h *= 0x846CA68Bu;
    h ^= h >> 16;
    return h;
}

// Dot of the lattice point's gradient (one of eight directions) with the offset (dx, dy).
float Gradient(uint32_t hash, float dx, float dy) {
    switch (hash & 7u) {
        case 0: return dx + dy;
        case 1: return -dx + dy;
        case 2: return dx - dy;
        case 3: return -dx - dy;
        case 4: return dx;
        case 5: return -dx;
        case 6: return dy;
        default: return -dy;
    }
}

// Runs from 0 to 1 with zero slope and curvature at both ends, so the noise shows no creases at
// cell borders.
float Fade(float t) { return t * t * t * (t * (t * 6.0f - 15.0f) + 10.0f); }
}  // namespace

float Mathf::Round(float v) {
    const float r = std::floor(v);
    const float fraction = v - r;
    if (fraction > 0.5f) return r + 1.0f;
    if (fraction < 0.5f) return r;
    // An exact half goes to the even neighbour: -2.5 has floor -3, whose remainder is -1, so the
    // result is -2.
    return std::fmod(r, 2.0f) == 0.0f ? r : r + 1.0f;
}

int Mathf::ToInt(float v) {
    if (std::isnan(v)) return 0;
    // INT_MAX has no exact float; 2^31 is the first float above it. Casting a value out of range
    // is undefined, hence the tests. -2^31 itself fits and goes through the cast.
    if (v >= 2147483648.0f) return INT_MAX;
    if (v < -2147483648.0f) return INT_MIN;
    return static_cast<int>(v);
}

bool Mathf::Approximately(float a, float b) {
    // The Epsilon term keeps the bound above zero, so that 0 and 0 pass the strict comparison.
    return std::fabs(b - a) < Max(1e-6f * Max(std::fabs(a), std::fabs(b)), Epsilon * 8.0f);
}

float Mathf::Repeat(float t, float length) {
    if (length == 0.0f) return 0.0f;
    // floor also lifts negative t: -30 over 360 gives 330. The clamp catches rounding that strays
    // just outside the range.
    return Clamp(t - std::floor(t / length) * length, 0.0f, length);
}

float Mathf::PingPong(float t, float length) {
    if (length == 0.0f) return 0.0f;
    t = Repeat(t, length * 2.0f);
    // With length 3, a t of 5 stays 5 within the doubled range and folds back to 3 - 2 = 1.
    return length - std::fabs(t - length);
}

// Lands exactly on target once within maxDelta; a negative maxDelta moves away from it.
float Mathf::MoveTowards(float current, float target, float maxDelta) {
    if (std::fabs(target - current) <= maxDelta) return target;
    return current + Sign(target - current) * maxDelta;
}

float Mathf::MoveTowardsAngle(float current, float target, float maxDelta) {
    const float delta = DeltaAngle(current, target);
    if (-maxDelta < delta && delta < maxDelta) return target;
    // Steps along the short way without wrapping: 350 towards 10 by 5 gives 355, and by 15 gives
    // 365. Once the turn left is under maxDelta, target itself is returned, here 10 and not 370.
    return MoveTowards(current, current + delta, maxDelta);
}

float Mathf::DeltaAngle(float current, float target) {
    float delta = Repeat(target - current, 360.0f);
    // Turns over a half circle go the other way: 10 to 350 is 340, so -20. An exact half turn
    // stays +180.
    if (delta > 180.0f) delta -= 360.0f;
    return delta;
}

// The result is not wrapped: halfway from 350 to 10 is 360.
float Mathf::LerpAngle(float a, float b, float t) { return a + DeltaAngle(a, b) * Clamp01(t); }

float Mathf::SmoothDamp(float current, float target, float& currentVelocity, float smoothTime, float maxSpeed) {
    return SmoothDamp(current, target, currentVelocity, smoothTime, maxSpeed, Time::DeltaTime());
}

float Mathf::SmoothDamp(float current, float target, float& currentVelocity, float smoothTime, float maxSpeed,
                        float deltaTime) {
    smoothTime = Max(0.0001f, smoothTime);
    const DampStep s = MakeStep(smoothTime, deltaTime);
    const float originalTarget = target;
    const float maxChange = maxSpeed * smoothTime;
    // Limiting the distance to the goal is what limits the speed; the goal is then moved to match.
    const float change = Clamp(current - target, -maxChange, maxChange);
    target = current - change;
    const float q = (currentVelocity + s.omega * change) * deltaTime;
    currentVelocity = (currentVelocity - s.omega * q) * s.decay;
    float output = target + (change + q) * s.decay;
    // Both true means it was rising and is now above the goal; both false means it was not rising
    // and is now at or below it. Either way the goal is reached.
    if ((originalTarget - current > 0.0f) == (output > originalTarget)) {
        output = originalTarget;
        currentVelocity = 0.0f;
    }
    return output;
}

Vector2 Mathf::SmoothDamp(const Vector2& current, const Vector2& target, Vector2& currentVelocity, float smoothTime,
                          float maxSpeed) {
    return DampVector(current, target, currentVelocity, smoothTime, maxSpeed, Time::DeltaTime());
}

Vector2 Mathf::SmoothDamp(const Vector2& current, const Vector2& target, Vector2& currentVelocity, float smoothTime,
                          float maxSpeed, float deltaTime) {
    return DampVector(current, target, currentVelocity, smoothTime, maxSpeed, deltaTime);
}

Vector3 Mathf::SmoothDamp(const Vector3& current, const Vector3& target, Vector3& currentVelocity, float smoothTime,
                          float maxSpeed) {
    return DampVector(current, target, currentVelocity, smoothTime, maxSpeed, Time::DeltaTime());
}

Vector3 Mathf::SmoothDamp(const Vector3& current, const Vector3& target, Vector3& currentVelocity, float smoothTime,
                          float maxSpeed, float deltaTime) {
    return DampVector(current, target, currentVelocity, smoothTime, maxSpeed, deltaTime);
}

float Mathf::SmoothDampAngle(float current, float target, float& currentVelocity, float smoothTime,
                             float maxSpeed) {
    return SmoothDampAngle(current, target, currentVelocity, smoothTime, maxSpeed, Time::DeltaTime());
}

float Mathf::SmoothDampAngle(float current, float target, float& currentVelocity, float smoothTime, float maxSpeed,
                             float deltaTime) {
    return SmoothDamp(current, current + DeltaAngle(current, target), currentVelocity, smoothTime, maxSpeed,
                      deltaTime);
}

float Mathf::PerlinNoise(float x, float y) {
    // floor rather than a plain cast, so negative input falls in the cell below: -0.25 lies in
    // cell -1 with an offset of 0.75.
    const float fx = std::floor(x), fy = std::floor(y);
    const int32_t ix = static_cast<int32_t>(fx), iy = static_cast<int32_t>(fy);
    const float dx = x - fx, dy = y - fy;
    const float n00 = Gradient(LatticeHash(ix, iy), dx, dy);
    // Each corner takes the offset measured from itself, hence the minus 1 on the far sides.
    const float n10 = Gradient(LatticeHash(ix + 1, iy), dx - 1.0f, dy);
    const float n01 = Gradient(LatticeHash(ix, iy + 1), dx, dy - 1.0f);
    const float n11 = Gradient(LatticeHash(ix + 1, iy + 1), dx - 1.0f, dy - 1.0f);
    const float u = Fade(dx), v = Fade(dy);
    const float n = LerpUnclamped(LerpUnclamped(n00, n10, u), LerpUnclamped(n01, n11, u), v);
    // The gradients above keep n within about -1..1.
    return Clamp01((n + 1.0f) * 0.5f);
}

int Mathf::NextPowerOfTwo(int v) {
    if (v <= 1) return 1;
    // 2^30 is the largest power of two an int holds, so for a greater v the result is smaller than
    // v.
    if (v > (1 << 30)) return 1 << 30;
    // Taking 1 off first lets exact powers return themselves. The shifts then copy the top bit
    // into every lower one: 20 becomes 19, fills to 31, and adding 1 gives 32.
    uint32_t p = static_cast<uint32_t>(v - 1);
    p |= p >> 1;
    p |= p >> 2;
    p |= p >> 4;
    p |= p >> 8;
    p |= p >> 16;
    return static_cast<int>(p + 1);
}

}  // namespace engine
