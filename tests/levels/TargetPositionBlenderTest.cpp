/*
 * Exercises a component that moves an object's local position axis by axis, and the sequence step
 * that drives it. A SetTarget call stores a target and blend time for one axis, and later updates
 * ease the value towards it and write the transform. One moving flag covers the axes together, and
 * a separate offset collects the global scroll.
 */
#include "levels/TargetPositionBlender.h"

#include "core/runtime/GlobalSettings.h"
#include "core/time/TimeController.h"
#include "engine/time/Time.h"
#include "levels/SequencedTargetPositionBlender.h"
#include "levels/StepRig.h"

namespace {

using zorvik::TargetPositionBlender;

class TargetPositionBlenderTest : public levels_test::StepTest {
protected:
    void SetUp() override {
        StepTest::SetUp();
        engine::GameObject* object = engine::GameObject::Create("Gate");
        // The blends start from the blender's own value of 0 and not from this 2, as the samples
        // of the first test show.
        object->GetTransform()->SetLocalPosition({2.0f, 0.0f, 0.0f});
        blender = object->AddComponent<TargetPositionBlender>();
        RunFrame();
    }
    void TearDown() override {
        // The scroll speed is static, so it is cleared here to keep later tests from drifting.
        zorvik::GlobalSettings::GlobalMovement = engine::Vector3::Zero();
        StepTest::TearDown();
    }

    float X() const { return blender->GetTransform()->GetLocalPosition().x; }

    TargetPositionBlender* blender = nullptr;
};

TEST_F(TargetPositionBlenderTest, AnAxisFollowsASmoothStepToItsTarget) {
    blender->SetTargetX(10.0f, 2.0f, false);
    const struct {
        double after;
        // A quarter of the way, the smooth step is 3 * 0.25^2 - 2 * 0.25^3 = 0.15625, which times
        // 10 gives 1.5625. The sample at 3 s checks that the value stays at its target.
        float x;
    } samples[] = {{0.5, 1.5625f}, {1.0, 5.0f}, {2.0, 10.0f}, {3.0, 10.0f}};
    double now = 0.0;
    for (const auto& sample : samples) {
        RunSeconds(sample.after - now);
        now = sample.after;
        EXPECT_NEAR(X(), sample.x, 0.06f) << "at " << sample.after << " s";
    }
    EXPECT_FALSE(blender->moving);
}

TEST_F(TargetPositionBlenderTest, RelativeTargetsAddUpAndAZeroBlendArrivesOnTheNextStep) {
    blender->SetTargetX(5.0f, 1.0f, true);
    RunSeconds(0.3);
    blender->SetTargetX(5.0f, 1.0f, true);
    // The second call adds to the pending target, 5 + 5, and not to the value reached after 0.3 s,
    // which is only about 1.08.
    EXPECT_FLOAT_EQ(blender->xTarget, 10.0f);
    blender->SetTargetY(3.0f, 0.0f, false);
    blender->UpdateBlend();
    EXPECT_FLOAT_EQ(blender->y, 3.0f);
    EXPECT_TRUE(blender->moving) << "the x axis holds back the end";
    RunSeconds(1.1);
    EXPECT_FALSE(blender->moving);
}

TEST_F(TargetPositionBlenderTest, ItDriftsWithTheScrollAndARealTimeBlendIgnoresSlowMotion) {
    blender->globalMovement = true;
    zorvik::GlobalSettings::GlobalMovement = {-5.0f, 0.0f, 0.0f};
    RunSeconds(1.0);
    EXPECT_NEAR(blender->globalOffset.x, -5.0f, 0.1f);

    zorvik::GlobalSettings::GlobalMovement = engine::Vector3::Zero();
    engine::GameObject::Create("Time")->AddComponent<zorvik::TimeController>();
    blender->realTime = true;
    engine::Time::SetTimeScale(0.25f);
    blender->SetTargetZ(4.0f, 1.0f, false);
    // At a time scale of 0.25 the game clock advances only about 0.26 s here, so a blend on game
    // time would still be far from 4.
    RunSeconds(1.05);
    EXPECT_FLOAT_EQ(blender->z, 4.0f);
    engine::Time::SetTimeScale(1.0f);
}

TEST_F(TargetPositionBlenderTest, TheStepSetsTheChosenAxesAndAZeroBlendIsInPlaceWithinItsStart) {
    auto* step = Node<zorvik::SequencedTargetPositionBlender>("Open");
    step->targetPositionBlender = blender;
    step->target = {7.0f, 4.0f, 9.0f};
    step->yBlend = true;
    step->blendTime = 0.0f;
    auto* slow = Node<zorvik::SequencedTargetPositionBlender>("Slow");
    slow->targetPositionBlender = blender;
    slow->target = {7.0f, 0.0f, 0.0f};
    slow->xBlend = true;
    slow->blendTime = 1.0f;
    slow->endSequenceImmediately = false;
    Wake();
    step->StartSequence();
    // Read without running a frame in between: a blend time of 0 must place the object inside
    // StartSequence.
    EXPECT_FLOAT_EQ(blender->GetTransform()->GetLocalPosition().y, 4.0f);
    EXPECT_FLOAT_EQ(blender->xTarget, 0.0f) << "only the chosen axes";
    Start(*slow);
    // With endSequenceImmediately off, the step stays open until its one-second blend has arrived.
    EXPECT_FALSE(slow->Ended());
    RunSeconds(1.0);
    EXPECT_TRUE(slow->Ended());
}

}  // namespace
