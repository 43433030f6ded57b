#pragma once

#include <string>

#include "engine/animation/AnimationClip.h"
#include "engine/animation/StateMachineBehaviour.h"
#include "engine/scene/Ref.h"

namespace zorvik {

// Keeps looping animations of many objects in one phase: every update of its state writes the
// fraction of the base clip's cycle since the level loaded into an animator float.
class GlobalSync : public engine::StateMachineBehaviour {
public:
    engine::Ref<engine::AnimationClip> baseClip;
    std::string cycleOffstParameter = "GlobalCycleOffset";

    void OnStateUpdate(engine::Animator& animator, const engine::AnimatorStateInfo& state, int layer) override;
};

}  // namespace zorvik
