// The lightning bolt: a ribbon to the target that sets off its warhead once and sweeps the
// collision surfaces along it, a flip book stepped once per frame drawn, alpha curves sampled once
// or looped, and a clock of game or real time.
#include "combat/LightningBolt.h"

#include <cmath>

#include "LineShotFixture.h"
#include "combat/Shootable.h"
#include "core/time/TimeController.h"
#include "engine/time/Time.h"

namespace {

using engine::AnimationCurve;
using engine::Vector3;
using projectile_test::FXProbe;
using zorvik::LightningBolt;

// Launches bolts from the origin and checks their warhead, their ribbon and the clock they live
// on. Fire builds and tunes a template and launches it at a point; the attached case builds its
// own shot so that it can name a target. After the launch the tests step frames, often of a chosen
// length, and read the bolt's own counters, its line renderer, the fixture's list of detonations
// and the probe on a pane in the way. Tests about drawing give the bolt a 10 s life so that it
// cannot expire while they look.
class LightningBoltTest : public projectile_test::LineShotTest {
protected:
    LightningBolt* Fire(const Vector3& at, const std::function<void(LightningBolt&)>& tune = nullptr) {
        engine::GameObject* made = LineTemplate<LightningBolt>("Bolt" + std::to_string(++count), tune);
        return Launch<LightningBolt>(made, Shot({0, 0, 0}, at, 0.0f));
    }
    int count = 0;
};

TEST_F(LightningBoltTest, TheWarheadGoesOffOnceAtTheTargetAfterTheSweepOfTheSurfacesOnTheWay) {
    auto* pane = Box("Pane", {0, 0, 4}, {2, 2, 0.1f}, fx)->AddComponent<FXProbe>();
    struct Case {
        const char* name;
        float detonateTime;
        int framesToDetonate;
    };
    // The start draws the first frame; the bolt lives 0.49 s.
    const Case cases[] = {{"at once", 0.0f, 1}, {"later than its life", 5.0f, 30}};
    RunFrame();
    for (const Case& c : cases) {
        // The list and the pane are shared by the cases, so both are emptied before the next bolt;
        // otherwise the wait below would end at once on the old detonation.
        detonations.clear();
        pane->heard.clear();
        LightningBolt* bolt = Fire({0, 0, 10}, [&c](LightningBolt& b) {
            b.detonateTime = c.detonateTime;
            b.lifeTime = 0.49f;
        });
        EXPECT_TRUE(detonations.empty()) << c.name;
        int frames = 0;
        while (detonations.empty() && frames < 100) {
            RunFrame();
            ++frames;
        }
        EXPECT_EQ(frames, c.framesToDetonate) << c.name;
        ASSERT_EQ(detonations.size(), 1u) << c.name;
        EXPECT_EQ(detonations[0], Vector3(0, 0, 10)) << c.name;
        // The pane at z = 4 stands between the muzzle and the end at z = 10. It hears one hit even
        // when the bolt lasts 30 frames before its warhead goes off, not one per frame.
        EXPECT_EQ(pane->heard.size(), 1u) << c.name;
        FlyUntilPooled(bolt, 2.0);
        EXPECT_EQ(detonations.size(), 1u) << c.name;
    }
}

TEST_F(LightningBoltTest, TheFlipBookStepsOneRowPerFrameDrawnHoweverLongTheFrame) {
    LightningBolt* bolt = Fire({0, 0, 10}, [](LightningBolt& b) {
        b.flipBookFrameCount = 4;
        b.flipBookRate = 0.1f;
        b.lifeTime = 10.0f;
    });
    // Records the row after the launch instead of assuming it is 0, as only the step between
    // neighbours matters. Five steps through four rows are sure to include the wrap from 3 to 0.
    std::vector<int> frames{bolt->flipBookFrame};
    for (int i = 0; i < 5; ++i) {
        // Each frame is longer than the flipBookRate of 0.1, yet may advance the book by a single
        // row.
        RunFrame(0.25f);
        frames.push_back(bolt->flipBookFrame);
    }
    for (size_t i = 1; i < frames.size(); ++i) EXPECT_EQ(frames[i], (frames[i - 1] + 1) % 4) << i;
    // The v band is the current row, the texture once along the bolt.
    const auto& uv = bolt->lineRenderer->UV();
    // With four rows, row r covers v from r/4 to (r + 1)/4: row 2 gives 0.75 in entry 0 and 0.5 in
    // entry 1.
    EXPECT_NEAR(uv[0].y, 0.25f * static_cast<float>(bolt->flipBookFrame + 1), 1e-5f);
    EXPECT_NEAR(uv[1].y, 0.25f * static_cast<float>(bolt->flipBookFrame), 1e-5f);
    EXPECT_NEAR(uv[0].x, 0.0f, 1e-5f);
    EXPECT_NEAR(uv[uv.size() - 1].x, 1.0f, 1e-5f);
}

TEST_F(LightningBoltTest, AlphaFallsAlongTheBoltAndRepeatCurvesLoopOnTheirOwnPeriods) {
    // Sets the frame time that the bolt counts at its launch: that 0.1 s and the six frames after
    // it make up the 0.7 s asserted below.
    RunFrame(0.1f);
    LightningBolt* bolt = Fire({0, 0, 9}, [](LightningBolt& b) {
        b.lifeTime = 10.0f;
        b.alphaCurveSampleType = LightningBolt::AlphaCurveSampleType::Repeat;
        b.startAlpha = AnimationCurve::Linear(0.0f, 0.0f, 0.5f, 1.0f);
        b.endAlpha = AnimationCurve::Linear(0.0f, 0.0f, 0.3f, 1.0f);
    });
    RunFrames(6, 0.1f);
    // 0.7 s alive: the start is 0.2 s into its loop, the end 0.1 s into its own.
    ASSERT_NEAR(bolt->timeAlive, 0.7f, 1e-4f);
    const std::vector<float> alphas = Alphas(*bolt->lineRenderer);
    // 0.7 s wraps to 0.2 s in the start curve's 0.5 s loop, and 0.2 / 0.5 = 0.4. In the end
    // curve's 0.3 s loop it wraps to 0.1 s, which gives a third.
    const float a = 0.4f;
    const float b = 1.0f / 3.0f;
    for (size_t k = 0; k < 10; ++k) {
        // Blends evenly from start to end: point 3 is a third of the way, so 0.4 - 0.067 / 3 =
        // 0.378.
        const float expected = a + (b - a) * static_cast<float>(k) / 9.0f;
        EXPECT_NEAR(alphas[2 * k], expected, 1e-3f) << k;
        const engine::Color& colour = bolt->lineRenderer->Colours()[2 * k + 1];
        EXPECT_EQ(colour.r, colour.a) << k << ": grey as it fades";
    }
}

TEST_F(LightningBoltTest, ABoltOfNoLengthOrALoopOfNoLengthStaysDrawable) {
    // Keys that end at time 0 give a loop of no length: it is read at its start.
    const AnimationCurve endsAtZero{{-1.0f, 0.0f}, {0.0f, 0.5f}};
    LightningBolt* bolt = Fire({0, 0, 0}, [&endsAtZero](LightningBolt& b) {
        b.lifeTime = 10.0f;
        b.alphaCurveSampleType = LightningBolt::AlphaCurveSampleType::Repeat;
        b.startAlpha = endsAtZero;
        b.endAlpha = AnimationCurve::Constant(0.0f, 1.0f, 1.0f);
    });
    RunFrames(3);
    // The remainder of a time divided by a loop length of 0 is NaN, which equals nothing and would
    // fail here. The 0.5 is the start curve's value at time 0; the end curve's 1 must not show on
    // a bolt of no length.
    for (float alpha : Alphas(*bolt->lineRenderer)) EXPECT_EQ(alpha, 0.5f);
    for (const engine::Vector2& uv : bolt->lineRenderer->UV()) EXPECT_EQ(uv.x, 0.0f);
}

TEST_F(LightningBoltTest, TheFarEndFollowsAnAttachedTargetWhileTheFacingStays) {
    engine::GameObject* body = Box("Mover", {0, 0, 10}, {1, 1, 1}, enemy);
    auto* target = body->AddComponent<zorvik::Shootable>();
    engine::GameObject* made = LineTemplate<LightningBolt>("Attached", [](LightningBolt& b) {
        b.attachToTarget = true;
        b.lifeTime = 10.0f;
    });
    zorvik::WeaponProjectileInfo shot = Shot({0, 0, 0}, {0, 0, 10}, 0.0f);
    shot.targetingInfo = zorvik::TargetingInfo({0, 0, 10}, target, false);
    LightningBolt* bolt = Launch<LightningBolt>(made, shot);
    body->GetTransform()->SetPosition({4, 0, 10});
    RunFrame();
    EXPECT_NEAR(Vector3::Distance(bolt->lineRenderer->Points().back(), {4, 0, 10}), 0.0f, 1e-3f);
    // A bolt turned toward the moved target would give 10 / sqrt(116), about 0.93, far outside the
    // tolerance.
    EXPECT_NEAR(Vector3::Dot(bolt->GetTransform()->Forward(), {0, 0, 1}), 1.0f, 1e-4f);
}

TEST_F(LightningBoltTest, ARealTimeBoltFlickersAndExpiresWhileTheGameIsPaused) {
    engine::GameObject::Create("Time")->AddComponent<zorvik::TimeController>();
    RunFrame();
    zorvik::TimeController::PauseStatic(true, false);
    RunFrame();
    LightningBolt* realtime = Fire({0, 0, 10}, [](LightningBolt& b) {
        b.realtime = true;
        b.lifeTime = 0.3f;
    });
    // Same 0.3 s life as the other bolt, only on the game clock. The 30 frames last about 0.5 s of
    // real time, enough to end the first, while the pause keeps this one from ageing.
    LightningBolt* gameTime = Fire({0, 0, 10}, [](LightningBolt& b) { b.lifeTime = 0.3f; });
    RunFrames(30);
    EXPECT_TRUE(realtime->IsDestroyed());
    EXPECT_FALSE(gameTime->IsDestroyed());
}

}  // namespace
