/*
 * Tests coroutine tasks that a behaviour starts and owns: waits on game and real time, nesting,
 * stopping with the owner, and the point in the frame at which each wait resumes. The runner's
 * methods note their progress in a log or a time stamp, and the tests compare these after stepping
 * frames by hand. A task runs up to its first wait inside the call that starts it; later steps
 * need frames.
 */
#include <string>
#include <vector>

#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/tasks/Scheduler.h"
#include "engine/time/Time.h"
#include "support/EngineTest.h"

namespace {

class Runner : public engine::Behaviour {
public:
    std::vector<std::string> log;
    // Minus one means that no wait has finished; tests put it back before each new wait.
    double resumedAt = -1.0;

    engine::Task WaitGame(float seconds) {
        co_await engine::WaitSeconds{seconds};
        // Real time is noted even for a game-time wait, since that is what makes the effect of the
        // time scale measurable.
        resumedAt = engine::Time::RealTime();
    }
    engine::Task WaitReal(float seconds) {
        co_await engine::WaitRealSeconds{seconds};
        resumedAt = engine::Time::RealTime();
    }
    // `count` waits of `seconds` one after another; records the game or real time at the end.
    engine::Task Chain(int count, float seconds, bool real) {
        for (int i = 0; i < count; ++i) {
            if (real) co_await engine::WaitRealSeconds{seconds};
            else co_await engine::WaitSeconds{seconds};
        }
        resumedAt = real ? engine::Time::RealTime() : engine::Time::GameTime();
    }
    engine::Task Inner() {
        log.push_back("inner start");
        co_await engine::NextFrame{};
        log.push_back("inner end");
    }
    engine::Task Outer() {
        log.push_back("outer start");
        // The inner task begins within this same step, and the outer one goes on in the same frame
        // in which the inner one ends.
        co_await Inner();
        log.push_back("outer end");
    }
    engine::Task Forever() {
        // The loop below has no exit, so this destructor runs only when the suspended coroutine is
        // destroyed. It writes through a pointer into the component, so the coroutine must be
        // destroyed while the log still exists.
        struct Sentinel {
            std::vector<std::string>* log;
            ~Sentinel() { log->push_back("locals destroyed"); }
        } sentinel{&log};
        while (true) {
            co_await engine::NextFrame{};
            log.push_back("tick");
        }
    }
};

class TaskTest : public testing_support::EngineTest {
protected:
    Runner* runner = nullptr;
    void SetUp() override {
        // The base set-up comes first, because creating the game object needs the engine state it
        // prepares.
        EngineTest::SetUp();
        runner = engine::GameObject::Create("runner")->AddComponent<Runner>();
    }
};

TEST_F(TaskTest, GameSecondsFollowTheTimeScaleAndRealSecondsDoNot) {
    struct Case {
        bool gameTime;
        float timeScale;
        double expectedRealSeconds;
    };
    // Two game seconds at half speed take 2 / 0.5 = 4 real seconds. Real waits take 2 whatever the
    // scale, even at 0, where game time stands still.
    for (const Case& c : {Case{true, 0.5f, 4.0}, Case{true, 1.0f, 2.0}, Case{false, 0.5f, 2.0}, Case{false, 0.0f, 2.0}}) {
        engine::Time::SetTimeScale(c.timeScale);
        runner->resumedAt = -1.0;
        const double start = engine::Time::RealTime();
        runner->StartTask(c.gameTime ? runner->WaitGame(2.0f) : runner->WaitReal(2.0f));
        RunSeconds(c.expectedRealSeconds + 0.1, 0.05f);
        ASSERT_GE(runner->resumedAt, 0.0) << "scale " << c.timeScale;
        // A wait can end up to one 0.05-second frame late; the extra 0.001 is for rounding.
        EXPECT_NEAR(runner->resumedAt - start, c.expectedRealSeconds, 0.051) << "scale " << c.timeScale;
    }
}

TEST_F(TaskTest, AChainOfWaitsKeepsToItsTimesAtAnyFrameRate) {
    // Each wait counts from when the one before it was due, not from the frame that noticed it, so
    // ten waits end within one frame step of their sum.
    for (const bool real : {false, true})
        for (const float fps : {20.0f, 30.0f, 144.0f}) {
            runner->resumedAt = -1.0;
            // The start must come from the same clock that the chain reads at its end.
            const double start = real ? engine::Time::RealTime() : engine::Time::GameTime();
            runner->StartTask(runner->Chain(10, 0.13f, real));
            RunSeconds(2.0, 1.0f / fps);
            const double step = 1.0 / fps;
            EXPECT_GE(runner->resumedAt - start, 1.3 - 1e-6) << fps << " fps, real " << real;
            // At 20 fps a frame is 0.05 s. Were each 0.13 s wait counted from the frame that
            // noticed the last one, it would take three frames, and ten would last 1.5 s. Counted
            // from the due times they end by 1.35 s.
            EXPECT_LE(runner->resumedAt - start, 1.3 + step + 1e-6) << fps << " fps, real " << real;
        }
}

TEST_F(TaskTest, FirstStepRunsInsideStartAndNestedTasksRunInOrder) {
    runner->StartTask(runner->Outer());
    // No frame has run yet, so both entries were written inside the start call.
    EXPECT_EQ(runner->log, (std::vector<std::string>{"outer start", "inner start"}));
    RunFrame();
    EXPECT_EQ(runner->log, (std::vector<std::string>{"outer start", "inner start", "inner end", "outer end"}));
    EXPECT_EQ(engine::Scheduler::RunningCount(), 0u);
}

TEST_F(TaskTest, DeactivatingOrDestroyingTheOwnerStopsItsTasksAndDisablingDoesNot) {
    engine::TaskHandle handle = runner->StartTask(runner->Forever());
    RunFrame();
    runner->SetEnabled(false);
    RunFrame();
    // Starting stops at the first wait without a tick; one frame before disabling and one after it
    // give the two.
    EXPECT_EQ(std::count(runner->log.begin(), runner->log.end(), "tick"), 2) << "disabling keeps the task";
    runner->SetEnabled(true);
    runner->GetGameObject()->SetActive(false);
    // No frame is run between deactivating and this check, so the stop has to happen inside the
    // call.
    EXPECT_FALSE(handle.IsRunning());
    EXPECT_EQ(runner->log.back(), "locals destroyed") << "a stopped task's locals go at once";

    runner->GetGameObject()->SetActive(true);
    handle = runner->StartTask(runner->Forever());
    engine::Object::Destroy(runner->GetGameObject());
    // Unlike deactivation, destruction is checked only after a frame.
    RunFrame();
    EXPECT_FALSE(handle.IsRunning());
}

TEST_F(TaskTest, AWaiterOfATaskWhoseOwnerDiedGoesOn) {
    Runner* other = engine::GameObject::Create("other")->AddComponent<Runner>();
    engine::TaskHandle forever = other->StartTask(other->Forever());
    struct Waiter : engine::Behaviour {
        bool resumed = false;
        engine::Task Wait(engine::TaskHandle h) {
            co_await engine::WaitForTask{h};
            resumed = true;
        }
    };
    // The waiter sits on its own object, so destroying the other one ends the awaited task but not
    // this one.
    auto* waiter = engine::GameObject::Create("waiter")->AddComponent<Waiter>();
    waiter->StartTask(waiter->Wait(forever));
    RunFrames(3);
    EXPECT_FALSE(waiter->resumed);
    engine::Object::Destroy(other->GetGameObject());
    RunFrames(2);
    EXPECT_TRUE(waiter->resumed);
}

TEST_F(TaskTest, WaitUntilPollsOncePerFrameAndEndOfFrameResumesAfterLateUpdate) {
    int polls = 0;
    bool open = false;
    struct Poller : engine::Behaviour {
        std::vector<std::string> order;
        engine::Task Until(int* polls, bool* open) {
            // The lambda copies the two pointers, not the values, so a later change to the flag is
            // seen. The variables behind them must outlive the task.
            co_await engine::WaitUntil{[=] {
                ++*polls;
                return *open;
            }};
            order.push_back("until");
        }
        engine::Task End() {
            co_await engine::EndOfFrame{};
            order.push_back("end of frame");
        }
        void LateUpdate() override { order.push_back("late"); }
    };
    auto* p = engine::GameObject::Create("p")->AddComponent<Poller>();
    p->StartTask(p->Until(&polls, &open));
    RunFrames(3);
    // The count is exact: a poll at the start on top of one per frame would give four.
    EXPECT_EQ(polls, 3);
    open = true;
    RunFrame();
    // Earlier frames have already added their own entries, so the list is emptied to compare a
    // single frame.
    p->order.clear();
    p->StartTask(p->End());
    RunFrame();
    EXPECT_EQ(p->order, (std::vector<std::string>{"late", "end of frame"}));
}

}  // namespace
