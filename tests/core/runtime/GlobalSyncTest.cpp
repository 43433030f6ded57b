/*
 * Checks that GlobalSync writes an animator parameter holding how far the base clip's loop has
 * come since the level loaded. The state callback is called by hand, so no state machine has to
 * run.
 */
#include "core/runtime/GlobalSync.h"

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/animation/RuntimeAnimatorController.h"
#include "engine/scene/GameObject.h"
#include "support/EngineTest.h"

namespace {

using GlobalSyncTest = testing_support::EngineTest;

TEST_F(GlobalSyncTest, WritesThePhaseOfTheBaseClipSinceTheLevelLoaded) {
    engine::AnimatorController* controller = engine::AnimatorController::Create("Loop");
    // The controller has to declare the float, as the test reads the result back through this
    // parameter.
    controller->AddParameter("GlobalCycleOffset", engine::AnimatorControllerParameterType::Float);
    controller->AddState("Idle");
    engine::Animator* animator = engine::GameObject::Create("Prop")->AddComponent<engine::Animator>();
    animator->SetController(controller);

    zorvik::GlobalSync sync;
    sync.OnStateUpdate(*animator, {}, 0);
    EXPECT_FLOAT_EQ(animator->GetFloat("GlobalCycleOffset"), 0.0f);  // no clip: nothing

    sync.baseClip = engine::AnimationClip::Create("Base", 2.0f, true);
    RunSeconds(4.5, 0.05f);
    // 4.5 s of a 2 s clip are 2.25 loops; the whole loops drop out and 0.25 remains.
    sync.OnStateUpdate(*animator, {}, 0);
    EXPECT_NEAR(animator->GetFloat("GlobalCycleOffset"), 0.25f, 1e-3f);
}

}  // namespace
