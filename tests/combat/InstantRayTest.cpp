// The instant ray: a beam from the muzzle to the aim point that sets off its warhead once, after its
// delay or at the latest when its life runs out, and fades along two alpha curves.
#include "combat/InstantRay.h"

#include <cmath>

#include "LineShotFixture.h"
#include "combat/Shootable.h"
#include "engine/time/Time.h"

namespace {

using engine::Vector3;
using zorvik::InstantRay;

// Fires single rays and compares when and where the warhead goes off with what the line shows.
// Fire builds a template, applies the test's tuning and launches it; frames then move the ray's
// clock on, detonations gather in the fixture's list, and points, texture coordinates and colours
// are read back from the ray's line renderer. The launch alone sets off no warhead, so the tests
// run frames before they look at a result.
class InstantRayTest : public projectile_test::LineShotTest {
protected:
    InstantRay* Fire(const Vector3& from, const Vector3& at, const std::function<void(InstantRay&)>& tune = nullptr) {
        // The counter gives each template its own name, so differently tuned cases within a test
        // stay apart.
        engine::GameObject* made = LineTemplate<InstantRay>("Ray" + std::to_string(++count), tune);
        return Launch<InstantRay>(made, Shot(from, at, 100.0f));
    }
    int count = 0;
};

TEST_F(InstantRayTest, TheWarheadGoesOffOnceAtTheAimPointAtItsTimeOrWhenTheRayEnds) {
    struct Case {
        const char* name;
        float detonateTime;
        int framesToDetonate;
    };
    // One frame is 1/60 s; the ray lives 0.49 s.
    const Case cases[] = {{"at once", 0.0f, 1}, {"after 0.09 s", 0.09f, 6}, {"later than its life", 2.0f, 30}};
    for (const Case& c : cases) {
        detonations.clear();
        InstantRay* ray = Fire({0, 0, 0}, {0, 0, 20}, [&c](InstantRay& r) {
            r.detonateTime = c.detonateTime;
            r.lifeTime = 0.49f;
        });
        EXPECT_TRUE(detonations.empty()) << c.name << ": nothing at the launch";
        int frames = 0;
        // The cap lets a case whose warhead stays silent fail on the frame count instead of
        // looping forever.
        while (detonations.empty() && frames < 100) {
            RunFrame();
            ++frames;
        }
        // The expected count is the first whole number of frames to reach the time: 0.09 s lies
        // between 5 frames (0.083 s) and 6 (0.1 s), the 0.49 s life between 29 (0.483 s) and 30
        // (0.5 s).
        EXPECT_EQ(frames, c.framesToDetonate) << c.name;
        ASSERT_EQ(detonations.size(), 1u) << c.name;
        EXPECT_EQ(detonations[0], Vector3(0, 0, 20)) << c.name;
        // Flying on takes the ray through the end of its life, the other moment that can set off
        // the warhead, so a second detonation there would show.
        FlyUntilPooled(ray, 2.0);
        EXPECT_EQ(detonations.size(), 1u) << c.name << ": once per flight";
        EXPECT_EQ(ray->GetTransform()->GetPosition(), Vector3(0, 0, 0)) << c.name << ": it never moves";
    }
}

TEST_F(InstantRayTest, TheBeamRunsFromTheMuzzleInNinthsAndFadesFromStartToEnd) {
    InstantRay* ray = Fire({0, 0, 0}, {0, 0, 9}, [](InstantRay& r) {
        r.startAlpha = engine::AnimationCurve::Constant(0.0f, 1.0f, 1.0f);
        r.endAlpha = engine::AnimationCurve::Constant(0.0f, 1.0f, 0.0f);
    });
    RunFrame();
    const zorvik::QFLineRenderer& line = *ray->lineRenderer;
    // Ten points make nine equal pieces, so a beam 9 long has point k at z = k. UVs and colours
    // hold two entries per point, 2k and 2k + 1, one for each edge of the ribbon.
    ASSERT_EQ(line.Points().size(), 10u);
    const std::vector<float> alphas = Alphas(line);
    for (size_t k = 0; k < 10; ++k) {
        EXPECT_NEAR(line.Points()[k].z, static_cast<float>(k), 1e-4f) << k;
        // Falls from 1 at the muzzle to 0 at the aim; point 3 gets 1 - 3/9 = 0.667. Alpha blends
        // from 1 to 0 by the same fraction, so this value serves both checks, and constant curves
        // keep the ray's age out of it.
        const float u = 1.0f - static_cast<float>(k) / 9.0f;
        EXPECT_NEAR(line.UV()[2 * k].x, u, 1e-4f) << k;
        EXPECT_EQ(line.UV()[2 * k].y, 1.0f) << k;
        EXPECT_EQ(line.UV()[2 * k + 1].y, 0.0f) << k;
        EXPECT_NEAR(alphas[2 * k], u, 1e-4f) << k;
        EXPECT_EQ(alphas[2 * k], alphas[2 * k + 1]) << k;
    }
    // The ray turned toward its aim at the launch.
    EXPECT_NEAR(Vector3::Dot(ray->GetTransform()->Forward(), {0, 0, 1}), 1.0f, 1e-4f);
}

TEST_F(InstantRayTest, AnAttachedEndDetonatesWhereTheTargetIsByThen) {
    engine::GameObject* body = Box("Mover", {0, 0, 10}, {1, 1, 1}, enemy);
    auto* target = body->AddComponent<zorvik::Shootable>();
    engine::GameObject* made = LineTemplate<InstantRay>("Attached", [](InstantRay& r) {
        r.attachToTarget = true;
        r.detonateTime = 0.2f;
    });
    zorvik::WeaponProjectileInfo shot = Shot({0, 0, 0}, {0, 0, 10}, 100.0f);
    shot.targetingInfo = zorvik::TargetingInfo({0, 0, 10}, target, false);
    InstantRay* ray = Launch<InstantRay>(made, shot);
    // Moved after the launch but before the 0.2 s are up, so the aim point given at the launch is
    // 3 units off by the time of the detonation.
    body->GetTransform()->SetPosition({3, 0, 10});
    while (detonations.empty()) RunFrame();
    EXPECT_NEAR(Vector3::Distance(detonations[0], {3, 0, 10}), 0.0f, 1e-3f);
    EXPECT_NEAR(Vector3::Distance(ray->lineRenderer->Points().back(), {3, 0, 10}), 0.0f, 1e-3f);
}

TEST_F(InstantRayTest, ARayOfNoLengthDrawsFromItsStart) {
    InstantRay* ray = Fire({0, 0, 0}, {0, 0, 0}, [](InstantRay& r) {
        r.startAlpha = engine::AnimationCurve::Constant(0.0f, 1.0f, 0.25f);
        r.endAlpha = engine::AnimationCurve::Constant(0.0f, 1.0f, 0.75f);
    });
    RunFrame();
    // Distance over length would be 0/0 here, a NaN, which equals nothing, so these exact
    // comparisons would catch it. Alpha 0.25 rather than 0.75 shows that the start curve is the
    // one used.
    for (const engine::Vector2& uv : ray->lineRenderer->UV()) EXPECT_EQ(uv.x, 1.0f);
    for (float alpha : Alphas(*ray->lineRenderer)) EXPECT_EQ(alpha, 0.25f);
}

}  // namespace
