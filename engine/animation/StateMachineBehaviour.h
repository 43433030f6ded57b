#pragma once

#include "engine/animation/AnimatorStateInfo.h"
#include "engine/scene/Object.h"

namespace engine {

class Animator;

// Logic attached to a state of a controller asset. The animator calls it synchronously inside its
// update: enter on the update that enters the state, update on every later update while in it, exit
// on the update that leaves it. An animator runs its own copy of each copyable behaviour, made when
// it binds the controller, so fields a behaviour keeps belong to one animator; a behaviour that
// cannot be copied is shared by every animator that runs the controller.
class StateMachineBehaviour : public Object {
public:
    StateMachineBehaviour() = default;
    StateMachineBehaviour& operator=(const StateMachineBehaviour&) = delete;
    ~StateMachineBehaviour() override = default;

    virtual void OnStateEnter(Animator& /*animator*/, const AnimatorStateInfo& /*state*/, int /*layer*/) {}
    virtual void OnStateUpdate(Animator& /*animator*/, const AnimatorStateInfo& /*state*/, int /*layer*/) {}
    virtual void OnStateExit(Animator& /*animator*/, const AnimatorStateInfo& /*state*/, int /*layer*/) {}

protected:
    StateMachineBehaviour(const StateMachineBehaviour& other) = default;
};

}  // namespace engine
