/*
 * Evaluates a curve through timed keys by cubic Hermite interpolation, and edits its key list.
 * SetKeys and AddKey keep the keys in rising time order with no two at the same time, which the
 * binary searches in AddKey and Evaluate depend on. Evaluate first maps a time outside the keys
 * into their range by the wrap mode, then finds the two keys around it and blends their values and
 * tangents.
 */
#include "engine/math/AnimationCurve.h"

#include <algorithm>
#include <cmath>

#include "engine/math/Mathf.h"

namespace engine {

namespace {
bool EarlierKey(const Keyframe& a, const Keyframe& b) { return a.time < b.time; }

// s runs from 0 at a to 1 at b, and tangents are slopes per unit of time, hence the factor span.
// For Linear(0, 0, 2, 10) the slope is 5; at time 1, s is 0.5 and the sum is 0 + 0.125*2*5 +
// 0.5*10 - 0.125*2*5 = 5.
float Hermite(const Keyframe& a, const Keyframe& b, float time) {
    const float span = b.time - a.time;
    if (span <= 0.0f) return a.value;
    // An infinite tangent makes a step: the left value holds until b's time, where Evaluate moves
    // on to b. In the formula below, infinity times 0 would give NaN.
    if (std::isinf(a.outTangent) || std::isinf(b.inTangent)) return a.value;
    const float s = (time - a.time) / span;
    const float s2 = s * s, s3 = s2 * s;
    const float h00 = 2 * s3 - 3 * s2 + 1;
    const float h10 = s3 - 2 * s2 + s;
    const float h01 = -2 * s3 + 3 * s2;
    const float h11 = s3 - s2;
    return h00 * a.value + h10 * span * a.outTangent + h01 * b.value + h11 * span * b.inTangent;
}

// Repeat and PingPong count from zero, so the time is shifted by start and back: with keys from 1
// to 3, time 6 goes in as 5 with length 2.
float Wrap(CurveWrapMode mode, float time, float start, float end) {
    switch (mode) {
        case CurveWrapMode::Loop: return start + Mathf::Repeat(time - start, end - start);
        case CurveWrapMode::PingPong: return start + Mathf::PingPong(time - start, end - start);
        case CurveWrapMode::Clamp: break;
    }
    return Mathf::Clamp(time, start, end);
}
}  // namespace

AnimationCurve::AnimationCurve(std::initializer_list<Keyframe> initial) { SetKeys(std::vector<Keyframe>(initial)); }

AnimationCurve::AnimationCurve(std::vector<Keyframe> initial) { SetKeys(std::move(initial)); }

void AnimationCurve::SetKeys(std::vector<Keyframe> newKeys) {
    // The sort must be stable: unique keeps the first of equal neighbours, which is the first
    // given only if their order survived.
    std::stable_sort(newKeys.begin(), newKeys.end(), EarlierKey);
    // Of keys sharing a time, the first given wins.
    newKeys.erase(std::unique(newKeys.begin(), newKeys.end(),
                              [](const Keyframe& a, const Keyframe& b) { return a.time == b.time; }),
                  newKeys.end());
    keys = std::move(newKeys);
}

int AnimationCurve::AddKey(const Keyframe& key) {
    // NaN compares false with everything, so it has no place in the order and would mislead later
    // searches.
    if (std::isnan(key.time)) return -1;
    const auto at = std::lower_bound(keys.begin(), keys.end(), key, EarlierKey);
    if (at != keys.end() && at->time == key.time) return -1;
    const auto inserted = keys.insert(at, key);
    return static_cast<int>(inserted - keys.begin());
}

// Returns the key's new index, or -1 with the curve unchanged if another key has that time.
// Removing first keeps the key from clashing with itself; with times 0, 1, 2, moving index 0 to
// 1.5 returns 1.
int AnimationCurve::MoveKey(int index, const Keyframe& key) {
    if (index < 0 || index >= Length()) return -1;
    const Keyframe old = keys[static_cast<size_t>(index)];
    RemoveKey(index);
    const int placed = AddKey(key);
    if (placed < 0) AddKey(old);
    return placed;
}

void AnimationCurve::RemoveKey(int index) {
    if (index < 0 || index >= Length()) return;
    keys.erase(keys.begin() + index);
}

// Needs at least one key; Evaluate checks that first. A time exactly at the last key is not
// wrapped, so a looping curve still reaches its end value.
float AnimationCurve::WrapTime(float time) const {
    const float start = keys.front().time, end = keys.back().time;
    if (time < start) return Wrap(preWrapMode, time, start, end);
    if (time > end) return Wrap(postWrapMode, time, start, end);
    return time;
}

float AnimationCurve::Evaluate(float time) const {
    if (keys.empty()) return 0.0f;
    if (keys.size() == 1 || std::isnan(time)) return keys.front().value;
    const float t = WrapTime(time);
    // The segment whose right key is the first key after t.
    auto right = std::upper_bound(keys.begin(), keys.end(), Keyframe(t, 0.0f), EarlierKey);
    // No key lies after t when t is at the last key, as it is after clamping at the end.
    if (right == keys.end()) return keys.back().value;
    if (right == keys.begin()) return keys.front().value;
    return Hermite(*(right - 1), *right, t);
}

AnimationCurve AnimationCurve::Linear(float timeStart, float valueStart, float timeEnd, float valueEnd) {
    // Equal times would divide by zero below, so the curve becomes one key with the start value.
    if (timeStart == timeEnd) return AnimationCurve{Keyframe(timeStart, valueStart)};
    const float slope = (valueEnd - valueStart) / (timeEnd - timeStart);
    return AnimationCurve{Keyframe(timeStart, valueStart, 0.0f, slope), Keyframe(timeEnd, valueEnd, slope, 0.0f)};
}

AnimationCurve AnimationCurve::Constant(float timeStart, float timeEnd, float value) {
    return AnimationCurve{Keyframe(timeStart, value), Keyframe(timeEnd, value)};
}

AnimationCurve AnimationCurve::EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd) {
    if (timeStart == timeEnd) return AnimationCurve{Keyframe(timeStart, valueStart)};
    return AnimationCurve{Keyframe(timeStart, valueStart), Keyframe(timeEnd, valueEnd)};
}

}  // namespace engine
