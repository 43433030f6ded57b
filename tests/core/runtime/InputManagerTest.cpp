/*
 * Drives InputManager with injected fingers, mouse states and handed-over touches, and reads the
 * samples it lists after a frame. Input is queued first and becomes visible when the next frame
 * runs its capture. The tests cover times and movement, taps, the order of the three kinds of
 * touch, and the pool the samples come from. The list and the instance are reached through
 * statics, so tests that create a second manager or destroy the first also check what those
 * statics return.
 */
#include <set>
#include <vector>

#include "core/runtime/InputManager.h"
#include "engine/input/InputInjector.h"
#include "engine/scene/GameObject.h"
#include "support/EngineTest.h"

namespace {

using zorvik::InputData;
using zorvik::InputManager;
using Phase = engine::TouchPhase;

engine::Touch Finger(int id, float x, float y, Phase phase, int tapCount = 1) {
    engine::Touch t;
    t.fingerId = id;
    t.position = engine::Vector2(x, y);
    t.phase = phase;
    t.tapCount = tapCount;
    return t;
}

class InputManagerTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        manager = engine::GameObject::Create("Input")->AddComponent<InputManager>();
    }

    static const std::vector<InputData*>& Samples() { return InputManager::inputData(); }

    // Queues one touch and runs the frame that captures it. The delta belongs to that same frame,
    // so it is the time the touch gains by this report.
    static void Touch(const engine::Touch& touch, float delta = 1.0f / 60.0f) {
        engine::InputInjector::AddTouch(touch);
        RunFrame(delta);
    }

    InputManager* manager = nullptr;
};

TEST_F(InputManagerTest, HeldFingerKeepsItsStartAndCountsFramesOnGameTime) {
    Touch(Finger(3, 10, 10, Phase::Began), 0.25f);
    Touch(Finger(3, 14, 10, Phase::Moved), 0.125f);
    Touch(Finger(3, 20, 13, Phase::Moved), 0.25f);
    ASSERT_EQ(Samples().size(), 1u);
    const InputData& s = *Samples()[0];
    EXPECT_EQ(s.type, InputData::InputDataType::FingerTouch);
    EXPECT_EQ(s.startPosition, engine::Vector3(10, 10, 0));
    EXPECT_EQ(s.totalDeltaPosition, engine::Vector3(10, 3, 0));
    EXPECT_EQ(s.deltaPosition, engine::Vector3(6, 3, 0));
    EXPECT_EQ(s.frameCount, 3);
    EXPECT_FLOAT_EQ(s.deltaTime, 0.25f);
    EXPECT_FLOAT_EQ(s.totalTime, 0.375f);
    EXPECT_FLOAT_EQ(s.phaseTime, 0.375f);
}

TEST_F(InputManagerTest, ReleaseIsATapOnlyBeforeTheTapTime) {
    struct Case {
        float held;
        bool tap;
    };
    // The limit itself is no longer a tap: 0.29 s passes and 0.3 s does not. The 0.25 s of the
    // Began frame must stay out of the sum, or the first case would come to 0.54 s and fail.
    for (const Case c : {Case{0.29f, true}, Case{0.3f, false}}) {
        Touch(Finger(1, 5, 5, Phase::Began), 0.25f);
        Touch(Finger(1, 5, 5, Phase::Ended), c.held);
        ASSERT_EQ(Samples().size(), 1u);
        EXPECT_EQ(Samples()[0]->wasTap, c.tap) << "held " << c.held;
        // A frame without input clears the ended touch from the list before the next case uses the
        // same finger id.
        RunFrame();
    }
}

TEST_F(InputManagerTest, MovementThresholdsRedecideThePhase) {
    struct Case {
        Phase reported;
        float moveBy;
        Phase expected;
    };
    const Case cases[] = {
        {Phase::Moved, 0.0f, Phase::Moved},  // thresholds of 0: equal keeps Moved
        {Phase::Stationary, 0.0f, Phase::Stationary},
        {Phase::Stationary, 2.0f, Phase::Moved},
    };
    // A new finger id per case keeps the start position and movement of one case out of the next.
    int id = 10;
    for (const Case& c : cases) {
        Touch(Finger(id, 50, 50, Phase::Began));
        Touch(Finger(id, 50 + c.moveBy, 50, c.reported));
        ASSERT_EQ(Samples().size(), 1u);
        EXPECT_EQ(Samples()[0]->phase, c.expected) << "case of finger " << id;
        RunFrame();
        ++id;
    }
    manager->totalMovedThreshold = 5;
    manager->frameMovedThreshold = 1;
    Touch(Finger(20, 0, 0, Phase::Began));
    // The 3 units are more than the frame threshold of 1 but less than the total threshold of 5,
    // so the reported Moved is turned into Stationary.
    Touch(Finger(20, 3, 0, Phase::Moved));
    EXPECT_EQ(Samples()[0]->phase, Phase::Stationary);
}

TEST_F(InputManagerTest, MouseTapsCountOnWithinTheMultiTapWindow) {
    engine::InputInjector::SetMousePosition(engine::Vector2(100, 40));
    engine::InputInjector::SetMouseButton(0, true);
    RunFrame();
    ASSERT_EQ(Samples().size(), 1u);
    EXPECT_EQ(Samples()[0]->type, InputData::InputDataType::FakeMouseTouch);
    EXPECT_EQ(Samples()[0]->phase, Phase::Began);
    EXPECT_EQ(Samples()[0]->tapCount, 1);

    engine::InputInjector::SetMouseButton(0, false);
    RunFrame();
    ASSERT_EQ(Samples().size(), 1u);
    EXPECT_EQ(Samples()[0]->phase, Phase::Ended);
    EXPECT_TRUE(Samples()[0]->wasTap);
    // The release of a tap already carries the raised count, and the next press inside the window
    // takes it over: 1 on the first press, 2 on its release, 2 on the second press.
    EXPECT_EQ(Samples()[0]->tapCount, 2);

    RunFrame();
    EXPECT_TRUE(Samples().empty());
    engine::InputInjector::SetMouseButton(0, true);
    RunFrame();
    EXPECT_EQ(Samples()[0]->tapCount, 2);
    engine::InputInjector::SetMouseButton(0, false);
    // The first of these frames handles the release, and the rest let the window pass, so the
    // following press starts again at 1.
    RunFrames(30);  // the window runs out
    engine::InputInjector::SetMouseButton(0, true);
    RunFrame();
    EXPECT_EQ(Samples()[0]->tapCount, 1);
}

TEST_F(InputManagerTest, MousePressIsIgnoredWhileAFingerIsDown) {
    engine::InputInjector::SetMouseButton(0, true);
    RunFrame();
    ASSERT_EQ(Samples().size(), 1u);
    // The arriving finger ends the running mouse press in the same frame, and the ended sample is
    // still listed once, behind the finger.
    Touch(Finger(2, 1, 1, Phase::Began));
    ASSERT_EQ(Samples().size(), 2u);
    EXPECT_EQ(Samples()[0]->type, InputData::InputDataType::FingerTouch);
    EXPECT_EQ(Samples()[1]->type, InputData::InputDataType::FakeMouseTouch);
    EXPECT_EQ(Samples()[1]->phase, Phase::Ended);
    Touch(Finger(2, 1, 1, Phase::Stationary));
    // The mouse button is still held here, but it starts no new sample as long as the finger is
    // down.
    ASSERT_EQ(Samples().size(), 1u);
    EXPECT_EQ(Samples()[0]->type, InputData::InputDataType::FingerTouch);
}

TEST_F(InputManagerTest, InjectedTouchArrivesNextCaptureAfterTouchesAndMouse) {
    engine::InputInjector::SetMouseButton(0, true);
    RunFrame();
    InputData fake;
    fake.id = 77;
    fake.valid = true;
    fake.phase = Phase::Began;
    InputManager::AddFakeTouch(&fake);
    // A null touch is ignored; the count of three further down would show an extra entry.
    InputManager::AddFakeTouch(nullptr);
    // The list still holds just the mouse press: a handed-over touch waits for the next capture
    // and does not change the current frame's samples.
    EXPECT_EQ(Samples().size(), 1u);
    // The finger ends the mouse press, so all three kinds meet in one frame.
    Touch(Finger(1, 0, 0, Phase::Began));
    ASSERT_EQ(Samples().size(), 3u);
    EXPECT_EQ(Samples()[0]->type, InputData::InputDataType::FingerTouch);
    EXPECT_EQ(Samples()[1]->type, InputData::InputDataType::FakeMouseTouch);
    EXPECT_EQ(Samples()[2]->type, InputData::InputDataType::SoakModeTouch);
    EXPECT_EQ(Samples()[2]->id, 77);
}

TEST_F(InputManagerTest, PoolGrowsBeyondItsSizeAndRecyclesAfterTwoFrames) {
    std::vector<engine::Touch> many;
    for (int i = 0; i < 40; ++i) many.push_back(Finger(i, float(i), 0, Phase::Began));
    engine::InputInjector::SetTouches(many);
    RunFrame();
    ASSERT_EQ(Samples().size(), 40u);
    // The address serves as the identity of the sample, to recognise it when the pool gives it out
    // again.
    const InputData* first = Samples()[0];
    RunFrame();
    RunFrame();
    engine::InputInjector::AddTouch(Finger(1, 0, 0, Phase::Began));
    RunFrame();
    bool reused = false;
    // Takes up to 40 samples until the remembered one turns up, so the test does not depend on the
    // order in which the pool hands them out.
    for (int i = 0; i < 40 && !reused; ++i) reused = manager->PopInputData() == first;
    EXPECT_TRUE(reused);
}

TEST_F(InputManagerTest, SecondManagerRemovesItselfAndListIsEmptyWithoutOne) {
    engine::GameObject* second = engine::GameObject::Create("Input2");
    // The id is kept because the object is expected to be gone after the frame, when its pointer
    // may no longer be used.
    const engine::ObjectId secondId = second->GetInstanceId();
    second->AddComponent<InputManager>();
    RunFrame();
    EXPECT_FALSE(engine::Object::IsAlive(secondId));
    EXPECT_EQ(InputManager::GetInstance(), manager);
    engine::Object::Destroy(manager->GetGameObject());
    RunFrame();
    EXPECT_EQ(InputManager::GetInstance(), nullptr);
    // Without a manager the static accessor still gives a list that can be read, and it is empty.
    EXPECT_TRUE(InputManager::inputData().empty());
}

}  // namespace

namespace {

// Adds nothing to EngineTest, so these tests create the manager themselves.
class InputManagerFakeTouchTest : public testing_support::EngineTest {};

TEST_F(InputManagerFakeTouchTest, HandedOverTouchesArriveNextFrameAsSoakTouchesInRecycledSamples) {
    engine::GameObject::Create("Input")->AddComponent<InputManager>();
    RunFrame();
    std::set<const InputData*> seen;
    InputData fake;
    fake.valid = true;
    // The type given by the caller does not survive: the sample is expected to arrive as a
    // SoakModeTouch.
    fake.type = InputData::InputDataType::FingerTouch;
    for (int frame = 0; frame < 300; ++frame) {
        // One caller-owned object is changed and handed over again each time. The position check
        // proves that a sample shows this frame's values and not those of an earlier one.
        fake.position = {static_cast<float>(frame), 0.0f, 0.0f};
        InputManager::AddFakeTouch(&fake);
        RunFrame();
        const std::vector<InputData*>& samples = InputManager::inputData();
        ASSERT_EQ(samples.size(), 1u);
        EXPECT_EQ(samples[0]->type, InputData::InputDataType::SoakModeTouch);
        EXPECT_EQ(samples[0]->position.x, static_cast<float>(frame));
        // The set counts distinct addresses, so 300 frames with fresh memory each time would give
        // far more than the limit below.
        seen.insert(samples[0]);
    }
    // A soak hands over touches for hours: the samples come from the pool, not new memory each time.
    EXPECT_LT(seen.size(), 10u);
}

TEST_F(InputManagerFakeTouchTest, SamplesAReaderTakesOutOfTheListStillReturnToThePool) {
    auto* manager = engine::GameObject::Create("Input")->AddComponent<InputManager>();
    RunFrame();
    std::set<const InputData*> seen;
    InputData fake;
    fake.valid = true;
    for (int frame = 0; frame < 300; ++frame) {
        InputManager::AddFakeTouch(&fake);
        RunFrame();
        // As the level map does with soak touches: later readers of the frame no longer see them.
        ASSERT_EQ(manager->inputDataList.size(), 1u);
        seen.insert(manager->inputDataList.front());
        // Empties the manager's own list, so the pool cannot rely on that list to learn which
        // samples have to come back.
        manager->inputDataList.clear();
        // On frames 0, 7, 14 and so on, Flush runs right after the list was emptied, so recycling
        // must also hold with that mixed in.
        if (frame % 7 == 0) manager->Flush();
    }
    EXPECT_LT(seen.size(), 10u) << "removed samples were lost to the pool: it grew by one a frame";
}

}  // namespace
