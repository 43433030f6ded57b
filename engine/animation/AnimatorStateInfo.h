#pragma once

#include <cstdint>
#include <string_view>

#include "engine/animation/AnimatorHash.h"
#include "engine/scene/Ref.h"

namespace engine {

class AnimationClip;

// What a layer of an animator is playing: the state's hashes, its length and where the play head is.
struct AnimatorStateInfo {
    uint32_t fullPathHash = 0;   // hash of "Layer.State"
    uint32_t shortNameHash = 0;  // hash of "State"
    uint32_t tagHash = 0;
    float length = 0.0f;          // seconds of one cycle at speed 1
    float normalizedTime = 0.0f;  // 0 at the start, 1 at the end; the integer part counts loops
    float speed = 1.0f;           // the state's own speed
    float speedMultiplier = 1.0f; // the value of its speed parameter, 1 when it has none
    bool loop = false;

    bool IsName(std::string_view name) const {
        const uint32_t h = AnimatorHash(name);
        return h == shortNameHash || h == fullPathHash;
    }
    bool IsTag(std::string_view tag) const { return AnimatorHash(tag) == tagHash; }
};

// A clip playing on a layer and its share of the layer's pose.
struct AnimatorClipInfo {
    Ref<AnimationClip> clip;
    float weight = 0.0f;
};

enum class AnimatorUpdateMode { Normal = 0, UnscaledTime = 1 };

}  // namespace engine
