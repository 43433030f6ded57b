#pragma once

#include <vector>

#include "engine/scene/Object.h"

namespace engine {

class AnimationClip;
class AnimatorController;
struct AnimatorState;

// What an animator runs: a state machine (the graph) and the clip each of its states plays. A
// controller answers with itself; an override controller runs its base's graph with some clips swapped.
class RuntimeAnimatorController : public Object {
public:
    using Object::Object;
    RuntimeAnimatorController(const RuntimeAnimatorController&) = delete;
    RuntimeAnimatorController& operator=(const RuntimeAnimatorController&) = delete;

    // Null when the graph is gone (a destroyed base).
    virtual const AnimatorController* Graph() const = 0;
    virtual AnimationClip* ClipFor(const AnimatorState& state) const = 0;
    // Every distinct clip the states play, in state order.
    std::vector<AnimationClip*> AnimationClips() const;
};

}  // namespace engine
