/*
 * Exercises Animator playback against controllers built in code: entering states, fades,
 * conditional transitions, exit times, speed, clocks, overrides and per-animator behaviour copies.
 * The fixture supplies a fresh object, animator and empty controller; a test fills the controller
 * with states and parameters, assigns it, then steps time with Update and checks the result.
 * Requests such as Play take effect in the next Update, so Update(0.0f) is used to apply them
 * without moving the clock. State behaviours append to one file-level log, which shows the order
 * of callbacks, while the reported normalised time is checked as seconds played divided by clip
 * length.
 */
#include <cmath>
#include <string>
#include <vector>

#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/animation/AnimatorOverrideController.h"
#include "engine/animation/StateMachineBehaviour.h"
#include "engine/io/Log.h"
#include "engine/reflect/Registration.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Instantiate.h"
#include "engine/time/Time.h"
#include "support/EngineTest.h"

namespace {

// Lives outside the recorders because an animator runs copies of copyable behaviours: entries kept
// in a member would land in a copy the test holds no pointer to. All animators in a test write
// here, in call order.
std::vector<std::string> calls;

// Records its state's callbacks as "Enter:State", "Update:State", "Exit:State".
class Recorder : public engine::StateMachineBehaviour {
public:
    explicit Recorder(std::string s) : state(std::move(s)) {}
    void OnStateEnter(engine::Animator&, const engine::AnimatorStateInfo& info, int) override {
        calls.push_back("Enter:" + state);
        enterTime = info.normalizedTime;
    }
    void OnStateUpdate(engine::Animator&, const engine::AnimatorStateInfo&, int) override { calls.push_back("Update:" + state); }
    void OnStateExit(engine::Animator&, const engine::AnimatorStateInfo&, int) override { calls.push_back("Exit:" + state); }
    std::string state;
    float enterTime = -1.0f;
};

// Builds one animator with a controller that is not yet assigned, so a test can add its states
// first and choose when binding happens.
class AnimatorTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The log is a file-level variable and outlives a test, so entries from the previous one
        // must go.
        calls.clear();
        go = engine::GameObject::Create("Hero");
        animator = go->AddComponent<engine::Animator>();
        controller = engine::AnimatorController::Create("Hero");
    }

    // A state per clip of the same name, each with a recorder.
    engine::AnimatorState* State(const std::string& name, float length, bool loop = false, int layer = 0) {
        // Clip and state share the name, which is what lets the override test replace a clip by
        // the name "Idle". The first state added to layer 0 is the one the tests expect to start
        // in.
        engine::AnimatorState* s = controller->AddState(layer, name, engine::AnimationClip::Create(name, length, loop));
        s->AddStateMachineBehaviour<Recorder>(name);
        return s;
    }

    // Finds the state by trying a fixed list of names, since the state info is matched by name and
    // not asked for one. A state missing from the list gives "?", so a test using a new name must
    // add it here. During a fade this is still the source state.
    std::string Current(int layer = 0) const {
        const engine::AnimatorStateInfo info = animator->GetCurrentAnimatorStateInfo(layer);
        for (const char* name : {"Idle", "Run", "Jump", "Attack", "Fade", "Back", "Loop", "Other"})
            if (info.IsName(name)) return name;
        return "?";
    }

    engine::GameObject* go = nullptr;
    engine::Animator* animator = nullptr;
    engine::AnimatorController* controller = nullptr;
};

// Binding a controller initialises the animator but runs no callbacks; the default state is
// entered by the first Update, even one of zero length.
TEST_F(AnimatorTest, EnterCallbacksRunInsideUpdateZero) {
    State("Idle", 1.0f, true);
    State("Attack", 2.0f);
    animator->SetController(controller);
    EXPECT_TRUE(animator->IsInitialized());
    EXPECT_TRUE(calls.empty());

    animator->Update(0.0f);
    EXPECT_EQ(calls, (std::vector<std::string>{"Enter:Idle"}));

    calls.clear();
    animator->Play("Attack");
    EXPECT_TRUE(calls.empty()) << "a play waits for the next update";
    EXPECT_EQ(Current(), "Idle");
    animator->Update(0.0f);
    // Exit of the old state comes before Enter of the new one, and the update that enters a state
    // gives it no Update callback.
    EXPECT_EQ(calls, (std::vector<std::string>{"Exit:Idle", "Enter:Attack"}));
    EXPECT_EQ(Current(), "Attack");
    EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo(0).length, 2.0f);

    calls.clear();
    // Half a second of a 2 s clip is 0.5 / 2 = 0.25.
    animator->Update(0.5f);
    EXPECT_EQ(calls, (std::vector<std::string>{"Update:Attack"}));
    EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.25f);

    // Playing the current state again at a time enters it again; with the default time it keeps going.
    calls.clear();
    animator->Play("Attack", 0, 0.0f);
    animator->Update(0.0f);
    EXPECT_EQ(calls, (std::vector<std::string>{"Exit:Attack", "Enter:Attack"}));
    // Moves the restarted state to 0.25 again, so the play below can be seen to leave the time
    // alone instead of resetting it to 0.
    animator->Update(0.5f);
    calls.clear();
    animator->Play("Attack");
    animator->Update(0.0f);
    EXPECT_EQ(calls, (std::vector<std::string>{"Update:Attack"}));
    EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.25f);
}

TEST_F(AnimatorTest, PlayAtNormalisedTimeAndLayerLookup) {
    State("Idle", 1.0f, true);
    // The returned index is 1, as layer 0 already exists, and is passed on to place Jump in the
    // new layer.
    const int upper = controller->AddLayer("Upper", 0.0f);
    State("Jump", 2.0f, false, upper);
    animator->SetController(controller);

    EXPECT_EQ(animator->GetLayerCount(), 2);
    EXPECT_EQ(animator->GetLayerIndex("Upper"), 1);
    EXPECT_TRUE(animator->HasState(1, engine::Animator::StringToHash("Jump")));
    // A state can be looked up by its bare name or by its layer-qualified path. The lookup stays
    // within the layer asked for, so layer 0 does not find Jump.
    EXPECT_TRUE(animator->HasState(1, engine::Animator::StringToHash("Upper.Jump")));
    EXPECT_FALSE(animator->HasState(0, engine::Animator::StringToHash("Jump")));

    animator->Play("Jump", -1, 1.0f);  // found in layer 1, at its end
    animator->Update(0.0f);
    const engine::AnimatorStateInfo info = animator->GetCurrentAnimatorStateInfo(1);
    EXPECT_TRUE(info.IsName("Jump"));
    EXPECT_FLOAT_EQ(info.normalizedTime, 1.0f);
    EXPECT_FALSE(info.loop);
    EXPECT_EQ(Current(0), "Idle");

    // An unknown state is reported as a warning, not as a failure of the call.
    animator->Play("Missing");
    EXPECT_TRUE(Logged("no state with hash", engine::LogLevel::Warning));
}

// CrossFade measures its duration as a share of the source state's length, CrossFadeInFixedTime in
// seconds. In both, the source stays current until the fade ends and the destination is reported
// as next.
TEST_F(AnimatorTest, CrossFadesTakeNormalisedOrFixedTime) {
    State("Idle", 2.0f, true);
    State("Run", 1.0f, true);
    animator->SetController(controller);
    animator->Update(0.0f);

    // 0.25 of the 2 s source state: half a second.
    animator->CrossFade("Run", 0.25f);
    animator->Update(0.25f);
    EXPECT_TRUE(animator->IsInTransition(0));
    EXPECT_EQ(Current(), "Idle");
    EXPECT_TRUE(animator->GetNextAnimatorStateInfo(0).IsName("Run"));
    // The destination is entered once, when the fade begins, although Idle is still the current
    // state.
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "Enter:Run"), 1);
    // 0.25 + 0.2 = 0.45 s, just short of the 0.5 s fade; the 0.05 s that follows completes it.
    animator->Update(0.2f);
    EXPECT_TRUE(animator->IsInTransition(0));
    animator->Update(0.05f);
    EXPECT_FALSE(animator->IsInTransition(0));
    EXPECT_EQ(Current(), "Run");
    // Run has been playing since the fade began, so it stands at 0.5 s of its 1 s clip when it
    // becomes current, not at 0.
    EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.5f, 1e-5f);
    // The source is exited only when the fade finishes, which puts its Exit after the
    // destination's Enter, the reverse of a plain Play.
    EXPECT_EQ(calls.back(), "Exit:Idle");

    // Fixed time, with an offset in seconds into the destination.
    animator->CrossFadeInFixedTime("Idle", 0.3f, 0, 0.5f);
    animator->Update(0.0f);
    // The 0.5 s offset into the 2 s Idle clip is 0.25 normalised.
    EXPECT_NEAR(animator->GetNextAnimatorStateInfo(0).normalizedTime, 0.25f, 1e-5f);
    // 0.29 s is inside the 0.3 s fade and the next step, to 0.31 s, is past it.
    animator->Update(0.29f);
    EXPECT_TRUE(animator->IsInTransition(0));
    animator->Update(0.02f);
    EXPECT_FALSE(animator->IsInTransition(0));
    EXPECT_EQ(Current(), "Idle");
    // Offset plus time since the fade began: (0.5 + 0.31) / 2 = 0.405.
    EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, (0.5f + 0.31f) / 2.0f, 1e-5f);
}

TEST_F(AnimatorTest, TransitionsFollowConditionsAndConsumeTriggers) {
    State("Idle", 1.0f, true);
    State("Run", 1.0f, true);
    State("Jump", 0.5f);
    controller->AddParameter("Speed", engine::AnimatorControllerParameterType::Float);
    controller->AddParameter("Grounded", engine::AnimatorControllerParameterType::Bool, 1.0f);
    controller->AddParameter("Jump", engine::AnimatorControllerParameterType::Trigger);
    // Both conditions must hold. The cases below fail one at a time: speed 0.2 is not above 0.5,
    // then Grounded is false.
    controller->AddTransition(0, "Idle", "Run")
        ->When(engine::AnimatorConditionMode::Greater, "Speed", 0.5f)
        .When(engine::AnimatorConditionMode::If, "Grounded");
    // The trigger and its target state are both called "Jump"; parameters and states are looked up
    // separately, so the names do not clash.
    controller->AddAnyStateTransition(0, "Jump")->When(engine::AnimatorConditionMode::If, "Jump");
    // Exit time is normalised: 1.0 on the 0.5 s Jump clip means leaving after half a second.
    controller->AddTransition(0, "Jump", "Idle")->ExitTime(1.0f);
    animator->SetController(controller);
    animator->Update(0.0f);

    struct Case {
        float speed;
        bool grounded;
        const char* expected;
    };
    for (const Case& c : {Case{0.2f, true, "Idle"}, Case{0.9f, false, "Idle"}, Case{0.9f, true, "Run"}}) {
        // Returns to the default state, so a case starts in Idle whatever the one before it did.
        // Parameters are set after it, not before, because they belong to the state being rebuilt.
        animator->Rebind();
        animator->SetFloat("Speed", c.speed);
        animator->SetBool("Grounded", c.grounded);
        animator->Update(0.1f);
        EXPECT_EQ(Current(), c.expected) << "speed " << c.speed << " grounded " << c.grounded;
    }

    // The trigger holds until a transition takes it, and is taken once.
    animator->SetTrigger("Jump");
    // A pending trigger reads as true through GetBool, by hash or by name.
    EXPECT_TRUE(animator->GetBool(engine::Animator::StringToHash("Jump")));
    animator->Update(0.1f);
    EXPECT_EQ(Current(), "Jump");
    EXPECT_FALSE(animator->GetBool("Jump"));
    calls.clear();
    animator->Update(0.3f);
    EXPECT_EQ(Current(), "Jump") << "a consumed trigger does not re-enter";
    EXPECT_EQ(calls, (std::vector<std::string>{"Update:Jump"}));
    // Speed is still 0.9 and Grounded true from the last case. Without this, Idle would meet the
    // conditions for Run again once Jump returns to it.
    animator->SetFloat("Speed", 0.0f);
    animator->Update(0.25f);  // past the exit time
    EXPECT_EQ(Current(), "Idle");

    // Set and reset before any Update, so no transition ever sees the trigger.
    animator->SetTrigger("Jump");
    animator->ResetTrigger("Jump");
    animator->Update(0.1f);
    EXPECT_EQ(Current(), "Idle");

    // A setter of the wrong type, or for an unknown parameter, ends in a warning.
    animator->SetInteger("Speed", 3);
    EXPECT_TRUE(Logged("is a float, not a int", engine::LogLevel::Warning));
    animator->SetBool("Nope", true);
    EXPECT_TRUE(Logged("no parameter with hash", engine::LogLevel::Warning));
}

// Normalised time in a looping state keeps counting past 1, so an exit time of 0.5 is crossed at
// 0.5, 1.5 and so on. The conditions count only in an update that crosses it; becoming true
// afterwards waits for the next loop.
TEST_F(AnimatorTest, ExitTimeBelowOneIsCheckedEveryLoop) {
    State("Loop", 1.0f, true);
    State("Other", 1.0f, true);
    controller->AddParameter("Go", engine::AnimatorControllerParameterType::Bool);
    controller->AddTransition(0, "Loop", "Other")->ExitTime(0.5f).When(engine::AnimatorConditionMode::If, "Go");
    animator->SetController(controller);
    animator->Update(0.6f);  // passes 0.5 with the condition false
    animator->SetBool("Go", true);
    animator->Update(0.3f);  // 0.6 -> 0.9: no crossing
    EXPECT_EQ(Current(), "Loop");
    animator->Update(0.7f);  // 0.9 -> 1.6 passes 1.5
    EXPECT_EQ(Current(), "Other");
}

TEST_F(AnimatorTest, SpeedZeroHoldsAndNegativeSpeedPlaysBackFromTheEnd) {
    State("Idle", 1.0f, true);
    engine::AnimatorState* back = State("Back", 2.0f);
    // Ties only Back to the parameter, so changing Speed does not affect Idle. The parameter is
    // added afterwards, but before the controller is bound.
    back->SetSpeedParameter("Speed");
    controller->AddParameter("Speed", engine::AnimatorControllerParameterType::Float, 1.0f);
    animator->SetController(controller);
    animator->Update(0.25f);
    animator->speed = 0.0f;
    // With the animator's speed at 0 a whole second passes and the time stays at 0.25.
    animator->Update(1.0f);
    EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.25f);

    animator->speed = 1.0f;
    animator->SetFloat("Speed", -1.0f);
    animator->Play("Back");
    animator->Update(0.5f);
    const engine::AnimatorStateInfo info = animator->GetCurrentAnimatorStateInfo(0);
    // At a negative speed, a play without a start time begins at the clip's end: 2 s - 0.5 s = 1.5
    // s, and 1.5 / 2 = 0.75.
    EXPECT_FLOAT_EQ(info.normalizedTime, 0.75f);
    EXPECT_FLOAT_EQ(info.speedMultiplier, -1.0f);
}

TEST_F(AnimatorTest, AdvancesEachFrameOnTheChosenClock) {
    // Ten seconds long, so one second of frames stays well inside the first loop and moves the
    // time by 0.1.
    State("Idle", 10.0f, true);
    struct Case {
        engine::AnimatorUpdateMode mode;
        float timeScale;
        bool enabled;
        float expected;  // normalised time after 1 s of frames
    };
    const Case cases[] = {
        {engine::AnimatorUpdateMode::Normal, 1.0f, true, 0.1f},
        {engine::AnimatorUpdateMode::Normal, 0.5f, true, 0.05f},
        {engine::AnimatorUpdateMode::UnscaledTime, 0.5f, true, 0.1f},
        {engine::AnimatorUpdateMode::Normal, 1.0f, false, 0.0f},
    };
    for (const Case& c : cases) {
        engine::Time::SetTimeScale(c.timeScale);
        animator->keepAnimatorStateOnDisable = true;
        // Assigning the controller starts playback over. Without that the second case would
        // continue from 0.1 and miss its 0.05.
        animator->SetController(controller);
        animator->updateMode = c.mode;
        animator->SetEnabled(c.enabled);
        // Here the engine's frames advance the animator instead of direct Update calls. At scale
        // 0.5, one second gives 0.5 s on the scaled clock, 0.5 / 10 = 0.05, but the full 0.1 on
        // the unscaled one.
        RunFrames(60, 1.0f / 60.0f);
        EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, c.expected, 1e-4f)
            << "mode " << static_cast<int>(c.mode) << " scale " << c.timeScale;
        animator->SetEnabled(true);
    }
}

TEST_F(AnimatorTest, DisablingReturnsToTheDefaultStateUnlessKept) {
    State("Idle", 1.0f, true);
    State("Run", 1.0f, true);
    controller->AddParameter("Speed", engine::AnimatorControllerParameterType::Float);
    animator->SetController(controller);
    animator->Play("Run");
    animator->SetFloat("Speed", 2.0f);
    animator->Update(0.0f);
    // Deactivating the object disables its animator, which by default drops both the current state
    // and the parameter values.
    go->SetActive(false);
    go->SetActive(true);
    EXPECT_EQ(Current(), "Idle");
    EXPECT_FLOAT_EQ(animator->GetFloat("Speed"), 0.0f);

    animator->keepAnimatorStateOnDisable = true;
    animator->Play("Run");
    animator->Update(0.0f);
    // Disables the component alone this time; with the keep flag set, Run survives.
    animator->SetEnabled(false);
    animator->SetEnabled(true);
    EXPECT_EQ(Current(), "Run");
}

TEST_F(AnimatorTest, ControllerAssignedAtRunTimeAndCopiedByInstantiate) {
    EXPECT_FALSE(animator->HasController());
    EXPECT_FALSE(animator->IsInitialized());
    animator->Play("Idle");
    EXPECT_TRUE(Logged("has no controller", engine::LogLevel::Warning));

    State("Idle", 1.0f, true);
    State("Run", 1.0f, true);
    animator->SetController(controller);
    animator->Play("Run");
    // Takes the original into Run, so a clone that copied playback would be told apart from one
    // starting in Idle.
    animator->Update(0.5f);

    engine::GameObject* copy = engine::Instantiate(go);
    auto* cloned = copy->GetComponent<engine::Animator>();
    ASSERT_NE(cloned, nullptr);
    // The clone shares the controller asset itself; only the playback is separate.
    EXPECT_EQ(cloned->GetController(), controller);
    EXPECT_TRUE(cloned->GetCurrentAnimatorStateInfo(0).IsName("Idle")) << "a clone starts its own playback";

    animator->Rebind();
    EXPECT_EQ(Current(), "Idle");

    // The animator does not keep the controller alive. After this it reports no controller and no
    // layers, and the fixture's pointer must not be used again.
    engine::Object::DestroyImmediate(controller);
    EXPECT_FALSE(animator->HasController());
    animator->Update(0.1f);  // nothing to run, nothing breaks
    EXPECT_EQ(animator->GetLayerCount(), 0);
}

TEST_F(AnimatorTest, OverrideControllerSwapsClipsByName) {
    State("Idle", 1.0f, true);
    State("Attack", 1.0f);
    engine::AnimationClip* bigIdle = engine::AnimationClip::Create("BigIdle", 3.0f, true);
    auto* variant = engine::AnimatorOverrideController::Create("Big", controller);
    // Keyed by the name of the clip to replace, not by the state.
    variant->SetClip("Idle", bigIdle);

    engine::GameObject* other = engine::GameObject::Create("Big");
    auto* big = other->AddComponent<engine::Animator>();
    big->SetController(variant);
    animator->SetController(controller);
    big->Update(0.0f);
    animator->Update(0.0f);

    EXPECT_FLOAT_EQ(big->GetCurrentAnimatorStateInfo(0).length, 3.0f);
    // The base controller is untouched, so an animator bound to it keeps the 1 s clip while the
    // variant reports 3 s.
    EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo(0).length, 1.0f);
    const auto clips = big->GetCurrentAnimatorClipInfo(0);
    ASSERT_EQ(clips.size(), 1u);
    EXPECT_EQ(clips[0].clip.Get(), bigIdle);
    // The replaced Idle and the inherited Attack.
    EXPECT_EQ(variant->AnimationClips().size(), 2u);

    // The override runs the base graph: its states and their behaviours.
    calls.clear();
    big->Play("Attack");
    big->Update(0.0f);
    EXPECT_EQ(calls, (std::vector<std::string>{"Exit:Idle", "Enter:Attack"}));

    // A null clip removes the override. The base's 1 s clip is back the next time Idle is entered,
    // with no need to assign the controller again.
    variant->SetClip("Idle", nullptr);
    big->Play("Idle");
    big->Update(0.0f);
    EXPECT_FLOAT_EQ(big->GetCurrentAnimatorStateInfo(0).length, 1.0f);
}

// Counts its own entries; copyable, so each animator runs a copy of the asset's instance.
class EntryCounter : public engine::StateMachineBehaviour {
public:
    // Changes only its own members, so the counts and the stored animator show which copy was
    // called and by whom.
    void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo&, int) override {
        ++entries;
        last = &animator;
    }
    int entries = 0;
    engine::Animator* last = nullptr;
};

// Not copyable: one instance serves every animator.
class SharedCounter : public engine::StateMachineBehaviour {
public:
    SharedCounter() = default;
    // The deleted copy constructor is what makes the engine share the instance instead of copying
    // it for an animator.
    SharedCounter(const SharedCounter&) = delete;
    void OnStateEnter(engine::Animator&, const engine::AnimatorStateInfo&, int) override { ++entries; }
    int entries = 0;
};

TEST_F(AnimatorTest, EachAnimatorRunsItsOwnCopyOfACopyableStateBehaviour) {
    engine::AnimatorState* idle = State("Idle", 1.0f, true);
    // Points to the instance owned by the controller, not to one that an animator runs.
    auto* asset = idle->AddStateMachineBehaviour<EntryCounter>();
    auto* shared = idle->AddStateMachineBehaviour<SharedCounter>();
    asset->entries = 10;  // set on the asset before binding: every copy starts from it
    engine::Animator* other = engine::GameObject::Create("Other")->AddComponent<engine::Animator>();
    animator->SetController(controller);
    other->SetController(controller);
    animator->Update(0.0f);
    other->Update(0.0f);

    // Idle also carries a Recorder and a SharedCounter, so the cast picks out the EntryCounter.
    auto counterOf = [](engine::Animator& a) {
        for (engine::StateMachineBehaviour* b : a.GetStateBehaviours(0, engine::AnimatorHash("Idle")))
            if (auto* counter = dynamic_cast<EntryCounter*>(b)) return counter;
        // The cast gives both returns the same type, which the lambda's deduced return type
        // requires.
        return static_cast<EntryCounter*>(nullptr);
    };
    EntryCounter* mine = counterOf(*animator);
    EntryCounter* theirs = counterOf(*other);
    ASSERT_NE(mine, nullptr);
    ASSERT_NE(theirs, nullptr);
    EXPECT_NE(mine, theirs);
    EXPECT_NE(mine, asset);
    // 10 copied from the asset plus this animator's one entry.
    EXPECT_EQ(mine->entries, 11);
    EXPECT_EQ(mine->last, animator);
    EXPECT_EQ(theirs->last, other);
    EXPECT_EQ(asset->entries, 10) << "the asset's instance is never run";
    // One entry from each of the two animators, counted in the same object.
    EXPECT_EQ(shared->entries, 2);

    // A rebind keeps the copies, so what a behaviour learnt survives it.
    animator->Rebind();
    // Rebinding makes Idle be entered again, which raises the same copy from 11 to 12.
    animator->Update(0.0f);
    EXPECT_EQ(counterOf(*animator), mine);
    EXPECT_EQ(mine->entries, 12);
}

}  // namespace
