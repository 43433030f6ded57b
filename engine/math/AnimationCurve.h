#pragma once

#include <cstddef>
#include <initializer_list>
#include <vector>

namespace engine {

// One key of a curve: its value at a time and the slopes (value per second) arriving and leaving.
struct Keyframe {
    float time = 0.0f;
    float value = 0.0f;
    float inTangent = 0.0f;
    float outTangent = 0.0f;

    constexpr Keyframe() = default;
    constexpr Keyframe(float time_, float value_) : time(time_), value(value_) {}
    constexpr Keyframe(float time_, float value_, float inTangent_, float outTangent_)
        : time(time_), value(value_), inTangent(inTangent_), outTangent(outTangent_) {}
};

// How a curve reads before its first key (pre) and after its last (post).
enum class CurveWrapMode { Clamp = 0, Loop = 1, PingPong = 2 };

// A keyed curve: cubic Hermite between neighbouring keys from the left key's outTangent and the
// right key's inTangent. An infinite tangent on either side holds the left value (a step).
// Keys stay sorted by time; a key added at the time of an existing one is refused.
class AnimationCurve {
public:
    CurveWrapMode preWrapMode = CurveWrapMode::Clamp;
    CurveWrapMode postWrapMode = CurveWrapMode::Clamp;

    AnimationCurve() = default;
    AnimationCurve(std::initializer_list<Keyframe> keys);
    explicit AnimationCurve(std::vector<Keyframe> keys);

    // No keys: 0. One key: its value.
    float Evaluate(float time) const;

    // Index of the new key, or -1 when a key already sits at that time.
    int AddKey(const Keyframe& key);
    int AddKey(float time, float value) { return AddKey(Keyframe(time, value)); }
    // Replaces the key at index (re-sorting); the new index, or -1 for a bad index or clashing time.
    int MoveKey(int index, const Keyframe& key);
    void RemoveKey(int index);
    void SetKeys(std::vector<Keyframe> keys);
    void ClearKeys() { keys.clear(); }

    const std::vector<Keyframe>& Keys() const { return keys; }
    int Length() const { return static_cast<int>(keys.size()); }
    const Keyframe& operator[](int index) const { return keys[static_cast<size_t>(index)]; }
    // Time of the last key; 0 with no keys.
    float Duration() const { return keys.empty() ? 0.0f : keys.back().time; }

    // Straight line from (timeStart, valueStart) to (timeEnd, valueEnd), held beyond.
    static AnimationCurve Linear(float timeStart, float valueStart, float timeEnd, float valueEnd);
    static AnimationCurve Constant(float timeStart, float timeEnd, float value);
    // Flat tangents at both ends: an S from start to end.
    static AnimationCurve EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd);

private:
    float WrapTime(float time) const;

    std::vector<Keyframe> keys;
};

}  // namespace engine
