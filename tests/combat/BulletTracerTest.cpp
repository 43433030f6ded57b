// The hero's tracer: a head that flies from the muzzle, a streak that grows behind it to a length
// scaled by the view, and, after the hit, a tail that runs in while the streak fades.
#include "combat/BulletTracer.h"

#include <cmath>

#include "LineShotFixture.h"
#include "engine/time/Time.h"

namespace {

using engine::Vector3;
using projectile_test::FXProbe;
using zorvik::BulletTracer;

class BulletTracerTest : public projectile_test::LineShotTest {
protected:
    // A new template with a numbered name is made for each shot, so fields changed by one shot's
    // tune function do not carry over into the next. Without a function the tracer flies with its
    // default values.
    BulletTracer* Fire(const Vector3& at, float speed, const std::function<void(BulletTracer&)>& tune = nullptr) {
        engine::GameObject* made = LineTemplate<BulletTracer>("Tracer" + std::to_string(++made_), tune);
        return Launch<BulletTracer>(made, Shot({0, 0, 0}, at, speed));
    }
    int made_ = 0;
};

TEST_F(BulletTracerTest, TheHeadLeavesTheMuzzleAndTheStreakGrowsToItsViewScaledLength) {
    struct Case {
        const char* name;
        Vector3 aim;
        // Both shots start from the same tuned length of 10. The shot across the screen keeps 0.3
        // of it, which is 3.
        float scaledLength;
    };
    // Along the view the streak is as long as tuned; across the screen 0.3 of it.
    const Case cases[] = {{"along the view", {0, 0, 60}, 10.0f}, {"across the screen", {60, 0, 0}, 3.0f}};
    for (const Case& c : cases) {
        BulletTracer* tracer = Fire(c.aim, 40.0f);
        ASSERT_NE(tracer, nullptr) << c.name;
        EXPECT_EQ(tracer->GetTransform()->GetPosition(), Vector3(0, 0, 0)) << c.name << ": no step out";
        // The end is an offset from the head to the tail, so zero means that the streak has no
        // length yet.
        EXPECT_EQ(tracer->end, Vector3::Zero()) << c.name;
        EXPECT_NEAR(tracer->scaledLength, c.scaledLength, 1e-4f) << c.name;
        float longest = 0.0f;
        float previous = 0.0f;
        bool grew = true;
        // The aim is 60 units away at speed 40, a flight of 1.5 seconds, which gives the streak
        // time to reach its full length before the hit ends the loop.
        while (!tracer->detonated) {
            RunFrame();
            const float now = tracer->end.Magnitude();
            // The comparison allows a tiny drop, so that rounding does not count as shrinking once
            // the streak has reached its full length.
            grew = grew && now + 1e-4f >= previous;
            previous = now;
            longest = std::max(longest, now);
        }
        EXPECT_TRUE(grew) << c.name;
        EXPECT_NEAR(longest, c.scaledLength, 1e-3f) << c.name << ": full, and never longer";
        // Ten points in ninths of the streak, the head first.
        const auto& points = tracer->lineRenderer->Points();
        ASSERT_EQ(points.size(), 10u) << c.name;
        // The end is held in world directions while the line's points are local to the tracer, so
        // it has to be turned into local space before the two can be compared.
        const Vector3 tail = tracer->GetTransform()->InverseTransformDirection(tracer->end);
        // Point i lies at i / 9 of the way: point 0 at the head, point 9 at the tail.
        for (size_t i = 0; i < points.size(); ++i)
            EXPECT_NEAR(Vector3::Distance(points[i], tail * (static_cast<float>(i) / 9.0f)), 0.0f, 1e-3f) << c.name << " " << i;
    }
}

TEST_F(BulletTracerTest, TheWarheadGoesOffOnArrivalAndTheStreakRunsInBeforeThePool) {
    BulletTracer* tracer = Fire({0, 0, 30}, 60.0f);
    while (!tracer->detonated) RunFrame();
    ASSERT_EQ(detonations.size(), 1u);
    EXPECT_NEAR(detonations[0].z, 30.0f, 1e-3f);
    // Hitting and returning to the pool are separate steps. The warhead goes off first, and the
    // tracer lives on until its streak is gone.
    EXPECT_FALSE(tracer->IsDestroyed()) << "the tail has still to run in";
    const float atHit = tracer->end.Magnitude();
    // One frame is enough to see the tail closing in on the head, which no longer moves.
    RunFrame();
    EXPECT_LT(tracer->end.Magnitude(), atHit);
    EXPECT_GT(FlyUntilPooled(tracer, 5.0), 0.0);
    EXPECT_EQ(detonations.size(), 1u) << "detonated once";
    EXPECT_FALSE(tracer->lineRenderer->IsEnabled()) << "the line goes away with it";
}

TEST_F(BulletTracerTest, AShortFlightKeepsItsMissingLengthBeforeTheStreakShortens) {
    BulletTracer* tracer = Fire({0, 0, 4}, 40.0f, [](BulletTracer& t) { t.globalMovementBlendTime = 0.0f; });
    while (!tracer->detonated) RunFrame();
    EXPECT_NEAR(tracer->end.Magnitude(), 4.0f, 1e-3f);
    // The flight was 4 units long while the full streak is 10, so 6 units never appeared. They are
    // used up first, as if the tail were still on its way to the muzzle.
    EXPECT_NEAR(tracer->remainingLength, 6.0f, 1e-3f);
    // The tail then runs at a tenth of the head's speed: 4 units a second.
    RunFrames(30);
    EXPECT_NEAR(tracer->end.Magnitude(), 4.0f, 1e-3f) << "the streak keeps its length while the difference lasts";
    EXPECT_NEAR(tracer->remainingLength, 4.0f, 0.1f);
    // After 100 frames the tail has covered about 6.7 units. That uses up the missing 6, and the
    // rest comes off the visible streak.
    RunFrames(70);
    EXPECT_NEAR(tracer->remainingLength, 0.0f, 1e-6f);
    EXPECT_LT(tracer->end.Magnitude(), 4.0f) << "then it shortens";
}

TEST_F(BulletTracerTest, ASlowTailLeavesTheFadeToEndTheStreak) {
    struct Case {
        const char* name;
        bool clamp;
    };
    for (const Case& c : {Case{"shortening", false}, Case{"clamped to its length", true}}) {
        // At a tenth of the head's speed the tail makes 0.2 units a second and would need far
        // longer than 3 seconds. The fade therefore decides when the tracer goes, with or without
        // the clamp.
        BulletTracer* tracer = Fire({0, 0, 1}, 2.0f, [&c](BulletTracer& t) {
            t.fadeDuration = 3.0f;
            t.clampLengthAsTotalRange = c.clamp;
        });
        while (!tracer->detonated) RunFrame();
        const double hit = engine::Time::GameTime();
        ASSERT_GT(FlyUntilPooled(tracer, 5.0), 0.0) << c.name;
        EXPECT_NEAR(engine::Time::GameTime() - hit, 2.97, 0.02) << c.name;
    }
}

TEST_F(BulletTracerTest, AFourRowFlipBookAdvancesAtItsRateAndWraps) {
    // Both shots have 200 units to go at speed 10, so neither arrives during the 60 frames. The
    // untuned one serves as the comparison, as its row must stay at 0.
    BulletTracer* single = Fire({0, 0, 200}, 10.0f);
    BulletTracer* tracer = Fire({0, 0, 200}, 10.0f, [](BulletTracer& t) {
        t.flipBookFrameCount = 4;
        t.flipBookRate = 0.1f;
    });
    int steps = 0;
    int last = tracer->flipBookFrame;
    bool wrapped = false;
    for (int frame = 0; frame < 60; ++frame) {
        RunFrame();
        if (tracer->flipBookFrame != last) {
            ++steps;
            // Wrapping means going from the last row, 3, straight back to row 0.
            wrapped = wrapped || (last == 3 && tracer->flipBookFrame == 0);
            last = tracer->flipBookFrame;
        }
    }
    EXPECT_NEAR(steps, 10, 1) << "about ten a second";
    EXPECT_TRUE(wrapped);
    EXPECT_EQ(single->flipBookFrame, 0) << "one frame never changes";
    // The v band is the current row.
    const engine::Rect frame = tracer->GetFlipBookFrame();
    // Four rows share the height, so one takes 0.25, and row 3 for example begins at y = 0.75.
    EXPECT_NEAR(frame.height, 0.25f, 1e-6f);
    EXPECT_NEAR(frame.y, 0.25f * static_cast<float>(tracer->flipBookFrame), 1e-6f);
}

TEST_F(BulletTracerTest, OnlyAShotThatStartsNearACollisionSurfaceSweepsThemInFlight) {
    // The near pane stands half a unit from the first shot's start and turns the checking on. The
    // far pane, 5.5 units out, then hears of the shot only because of that early decision.
    auto* nearPane = Box("Near", {0, 0, 0.5f}, {2, 2, 0.1f}, fx)->AddComponent<FXProbe>();
    auto* farPane = Box("Far", {0, 0, 5.5f}, {2, 2, 0.1f}, fx)->AddComponent<FXProbe>();
    BulletTracer* tracer = Fire({0, 0, 10}, 50.0f);
    EXPECT_TRUE(tracer->checkFXCollisions);
    FlyUntilPooled(tracer, 3.0);
    EXPECT_EQ(nearPane->heard.size(), 1u);
    EXPECT_EQ(farPane->heard.size(), 1u);

    // Started away from the near pane, the far one is never told.
    BulletTracer* clear = Launch<BulletTracer>(LineTemplate<BulletTracer>("Clear"), Shot({0, 0, 1}, {0, 0, 10}, 50.0f));
    EXPECT_FALSE(clear->checkFXCollisions);
    FlyUntilPooled(clear, 3.0);
    EXPECT_EQ(farPane->heard.size(), 1u);
}

}  // namespace
