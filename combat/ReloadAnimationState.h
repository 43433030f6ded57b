#pragma once

#include "engine/animation/StateMachineBehaviour.h"
#include "engine/scene/Ref.h"

namespace zorvik {

class Hero;

// On the hero's reload animation state: stamps the frame so the hero knows it is reloading, fades
// the reload layer in and out, and completes the reload once the clip is past its reload point.
class ReloadAnimationState : public engine::StateMachineBehaviour {
public:
    ReloadAnimationState() = default;
    ReloadAnimationState(const ReloadAnimationState& other) : StateMachineBehaviour(other) {}

    void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& state, int layer) override;
    void OnStateUpdate(engine::Animator& animator, const engine::AnimatorStateInfo& state, int layer) override;
    void OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo& state, int layer) override;

    static constexpr float reloadCompletePercent = 0.55f;

    engine::Ref<Hero> hero;
    bool reloadFinished = false;
};

}  // namespace zorvik
