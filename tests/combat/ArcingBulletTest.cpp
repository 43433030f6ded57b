// Ballistic shots: the trajectory sums, the arcing bullet's range limit, arrival, overshoot and
// life time, and the physics grenade's layer switch, timer and contact rules.
#include "combat/ArcingBullet.h"

#include <array>

#include "ProjectileFixture.h"
#include "combat/GrenadeProjectile.h"
#include "combat/TrajectoryCalculator.h"
#include "engine/physics/Physics.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/TrailRenderer.h"
#include "engine/time/Time.h"

namespace {

using engine::Vector3;
using zorvik::ArcingBullet;
using zorvik::GrenadeProjectile;
using zorvik::TrajectoryCalculator;

class TrajectoryCalculatorTest : public testing_support::EngineTest {};

// The launch velocity is the offset divided by the flight time, less half of gravity times that
// time, so that the fall during the flight is made up for at the start. The position checks then
// run the same formula forward, and both ends of the flight have to agree.
TEST_F(TrajectoryCalculatorTest, LaunchVelocityPointsAndPositionMeetTheTargetAtTheFlightTime) {
    const Vector3 g(0, -10, 0);
    // A flight time of zero gives nothing to divide by, and the expected answer is the plain
    // offset from start to target, (5, 2, 0) - (1, 0, 0) = (4, 2, 0), with no gravity term in it.
    EXPECT_EQ(TrajectoryCalculator::GetLaunchVelocity({1, 0, 0}, {5, 2, 0}, 0.0f, g), Vector3(4, 2, 0));
    // Ten units in 2 seconds need 5 a second along x, and the upward 10 is half of gravity's 10
    // times 2 seconds.
    const Vector3 v = TrajectoryCalculator::GetLaunchVelocity({0, 0, 0}, {10, 0, 0}, 2.0f, g);
    EXPECT_EQ(v, Vector3(5, 10, 0));
    EXPECT_EQ(TrajectoryCalculator::GetCurrentPosition({0, 0, 0}, {10, 0, 0}, 2.0f, 2.0f, g), Vector3(10, 0, 0));
    // At half time the body is at the top of its arc: y = 10 * 1 - 0.5 * 10 * 1 = 5.
    EXPECT_EQ(TrajectoryCalculator::GetCurrentPosition({0, 0, 0}, {10, 0, 0}, 2.0f, 1.0f, g), Vector3(5, 5, 0));
    // Without gravity the body moves along the straight line at constant speed.
    EXPECT_EQ(TrajectoryCalculator::GetCurrentPosition({0, 0, 0}, {10, 0, 0}, 2.0f, 0.5f, Vector3::Zero()),
              Vector3(2.5f, 0, 0));
    // The forms without gravity use the world's.
    EXPECT_EQ(TrajectoryCalculator::GetLaunchVelocity({0, 0, 0}, {0, 0, 0}, 1.0f), -engine::Physics::GetGravity() * 0.5f);

    // Three points split the 2 seconds into two equal steps, so they fall at 0, 1 and 2 seconds.
    // No start is passed in, and the points are measured from the origin.
    std::array<Vector3, 3> points{};
    TrajectoryCalculator::GetPointsOnTrajectory(v, 2.0f, points, g);
    EXPECT_EQ(points[0], Vector3(0, 0, 0));
    EXPECT_EQ(points[1], Vector3(5, 5, 0));
    EXPECT_EQ(points[2], Vector3(10, 0, 0));

    // A single point leaves no interval to split the flight into. The odd value (7, 7, 7) shows
    // that the array is left untouched when the call is refused with an error.
    std::array<Vector3, 1> one{Vector3(7, 7, 7)};
    TrajectoryCalculator::GetPointsOnTrajectory(v, 2.0f, one, g);
    EXPECT_EQ(one[0], Vector3(7, 7, 7));
    EXPECT_TRUE(Logged("TrajectoryCalculator::GetPointsOnTrajectory() points.Length must be at least 2",
                       engine::LogLevel::Error));
}

class ArcingBulletTest : public projectile_test::ProjectileTest {
protected:
    void SetUp() override {
        ProjectileTest::SetUp();
        // Speeds from 20 to 60 map onto ranges from 10 to 30, so a shot at 40 may reach 20 units.
        // Later tests with this template aim at x = 20 with speed 40, where the limit leaves the
        // aim unmoved.
        arcTemplate = Template<ArcingBullet>("Arc", [](ArcingBullet& arc) {
            arc.range = zorvik::MinMaxValue(10.0f, 30.0f);
            arc.rangeSpeed = zorvik::MinMaxValue(20.0f, 60.0f);
        });
    }
    engine::GameObject* arcTemplate = nullptr;
};

// Below the top of the speed range the landing point is pulled in: speed 40 is halfway from 20 to
// 60, so the reach is 10 + 0.5 * 20 = 20. At 60 and above the limit is dropped altogether rather
// than held at 30, and the shot goes the full 50.
TEST_F(ArcingBulletTest, SlowShotsAreRangeLimitedByTheirSpeed) {
    const struct {
        float speed;
        float landsAt;
    } cases[] = {{40.0f, 20.0f}, {60.0f, 50.0f}, {80.0f, 50.0f}, {20.0f, 10.0f}};
    for (const auto& c : cases) {
        ArcingBullet* arc = Launch<ArcingBullet>(arcTemplate, Shot({0, 0, 0}, {50, 0, 0}, c.speed));
        EXPECT_EQ(arc->target, Vector3(c.landsAt, 0, 0)) << c.speed;
        // The flight starts one unit out from the muzzle towards the aim, so the time is taken
        // over the remaining distance, such as (20 - 1) / 40 = 0.475 seconds.
        EXPECT_EQ(arc->startPosition, Vector3(1, 0, 0)) << c.speed;
        EXPECT_NEAR(arc->flightTime, (c.landsAt - 1.0f) / c.speed, 1e-5f) << c.speed;
        // The stored record keeps the unmoved aim.
        EXPECT_EQ(arc->projectileInfo.targetingInfo.GetCurrentTargetPosition(), Vector3(50, 0, 0));
        // Ends the shot by hand, because this test runs no frames in which it could arrive.
        arc->DestroyMe();
    }
    // The default ranges limit nothing.
    engine::GameObject* plain = Template<ArcingBullet>("Plain");
    ArcingBullet* arc = Launch<ArcingBullet>(plain, Shot({0, 0, 0}, {50, 0, 0}, 10.0f));
    EXPECT_EQ(arc->target, Vector3(50, 0, 0));
}

TEST_F(ArcingBulletTest, ASpeedCurveScalesTheSpeedByTargetDistance) {
    // The curve has the value 0.5 throughout, so the speed of 40 becomes 20. With the aim at 21
    // and one unit stepped out, 20 units remain, which makes the flight exactly one second.
    engine::GameObject* curved = Template<ArcingBullet>("Curved", [](ArcingBullet& arc) {
        arc.speedMultiplierOverTargetDistance = engine::AnimationCurve::Constant(0.0f, 100.0f, 0.5f);
    });
    ArcingBullet* arc = Launch<ArcingBullet>(curved, Shot({0, 0, 0}, {21, 0, 0}, 40.0f));
    EXPECT_FLOAT_EQ(arc->speed, 20.0f);
    EXPECT_NEAR(arc->flightTime, 1.0f, 1e-5f);
}

TEST_F(ArcingBulletTest, AShotLandsExactlyOnAStillTargetAtTheFlightTime) {
    Box("Target", {20, 0, 0}, {1, 2, 1}, enemy);
    ArcingBullet* arc = Launch<ArcingBullet>(arcTemplate, Shot({0, 0, 0}, {20, 0, 0}, 40.0f));
    const double time = FlyUntilPooled(arc, 2.0);
    ASSERT_GT(time, 0.0);
    // Arrival can be noticed only when a frame runs, so the time may differ from 0.475 seconds by
    // one frame of a sixtieth.
    EXPECT_NEAR(time, 19.0 / 40.0, 1.0 / 60.0 + 1e-6);
    // The count is asserted before the element is read, since indexing an empty vector would be
    // undefined.
    ASSERT_EQ(detonations.size(), 1u);
    EXPECT_EQ(detonations[0], Vector3(20, 0, 0));
}

TEST_F(ArcingBulletTest, AShotPastItsAimPointDetonatesWhereItsPathMeetsSomethingHittable) {
    // Nothing at the aim point; ground a little beyond and below it.
    Box("Ground", {30, -3, 0}, {10, 1, 4}, ground);
    ArcingBullet* arc = Launch<ArcingBullet>(arcTemplate, Shot({0, 0, 0}, {20, 0, 0}, 40.0f));
    ASSERT_GT(FlyUntilPooled(arc, 3.0), 0.0);
    ASSERT_EQ(detonations.size(), 1u);
    // The ground box is centred at y = -3 and is 1 high, so its top face lies at -2.5. An x beyond
    // 20 proves that the shot flew on past its empty aim point.
    EXPECT_GT(detonations[0].x, 20.0f);
    EXPECT_NEAR(detonations[0].y, -2.5f, 0.05f);
}

TEST_F(ArcingBulletTest, AShotThatMeetsNothingReturnsToThePoolAfterItsLifeTime) {
    ArcingBullet* arc = Launch<ArcingBullet>(arcTemplate, Shot({0, 0, 0}, {20, 0, 0}, 40.0f));
    // The limit of 20 seconds is well past the expected 10, so a shot that never expired would
    // show up as a wrong time. The coarse step of 0.1 explains the tolerance of 0.11.
    const double time = FlyUntilPooled(arc, 20.0, 0.1f);
    EXPECT_NEAR(time, 10.0, 0.11);
    EXPECT_TRUE(detonations.empty());
    EXPECT_EQ(zorvik::ObjectPoolManager::GetAvailableCount(arcTemplate), 1);
}

class GrenadeTest : public projectile_test::ProjectileTest {
protected:
    void SetUp() override {
        ProjectileTest::SetUp();
        grenadeTemplate = engine::Templates::Build("Grenade", [](engine::GameObject& root) {
            // The template's own layer has to differ from the travel layer, otherwise the switch
            // back could not be seen.
            root.SetLayer(engine::Layers::NameToLayer(zorvik::Constants::Layers::TransparentFX));
            auto* grenade = root.AddComponent<GrenadeProjectile>();
            // The rigid body and the trail are handed to the grenade here, and the test later
            // reads the trail through that field.
            grenade->rigidbody = root.AddComponent<engine::Rigidbody>();
            root.AddComponent<engine::SphereCollider>()->SetRadius(0.2f);
            grenade->trailRenderer = root.AddComponent<engine::TrailRenderer>();
        });
    }
    engine::GameObject* grenadeTemplate = nullptr;
};

TEST_F(GrenadeTest, AGrenadeFliesOnTheTravelLayerThenCollidesFullyAndDetonatesOnItsTimer) {
    const int ownLayer = grenadeTemplate->GetLayer();
    GrenadeProjectile* grenade = Launch<GrenadeProjectile>(grenadeTemplate, Shot({0, 0, 0}, {10, 0, 0}, 1.0f));
    EXPECT_EQ(grenade->GetGameObject()->GetLayer(), zorvik::LayerManager::bulletTravelLayer);
    EXPECT_EQ(grenade->trailRenderer->PositionCount(), 1);
    const float step = 0.05f;
    // A negative value means that the switch has not been seen yet. It makes the loop record the
    // first such frame and no later one, and it fails the check at the end if the switch never
    // comes.
    double onOwnLayerAt = -1.0;
    const double start = engine::Time::GameTime();
    bool passedAim = false;
    // The cap of 3 seconds keeps the loop finite should the timer not fire at 2.
    while (!grenade->IsDestroyed() && engine::Time::GameTime() - start < 3.0) {
        RunFrame(step);
        if (onOwnLayerAt < 0.0 && grenade->GetGameObject()->GetLayer() == ownLayer)
            onOwnLayerAt = engine::Time::GameTime() - start;
        // Thirty steps of 0.05 add up to 1.5 seconds, and the small tolerance absorbs the rounding
        // of the summed steps. The grenade passes its aim at that moment but does not go off
        // there.
        if (std::abs(engine::Time::GameTime() - start - 1.5) < 1e-4)
            passedAim = Vector3::Distance(grenade->GetTransform()->GetPosition(), {10, 0, 0}) < 0.3f;
    }
    EXPECT_NEAR(onOwnLayerAt, 1.2, step + 1e-4);
    EXPECT_TRUE(passedAim);
    EXPECT_NEAR(engine::Time::GameTime() - start, 2.0, step + 1e-4);
    EXPECT_EQ(detonations.size(), 1u);
}

TEST_F(GrenadeTest, TouchingAnAutoAimTargetOrAComboPropDetonatesAtOnceButGroundDoesNot) {
    const struct {
        const char* name;
        int layer;
        bool detonates;
    } cases[] = {{"enemy", enemy, true}, {"prop", props, true}, {"ground", ground, false}};
    for (const auto& c : cases) {
        // Tall enough that the lob cannot pass over it.
        engine::GameObject* wall = Box(c.name, {3, 0, 0}, {1, 20, 4}, c.layer);
        detonations.clear();
        GrenadeProjectile* grenade = Launch<GrenadeProjectile>(grenadeTemplate, Shot({0, 0, 0}, {10, 0, 0}, 1.0f));
        // A grenade that covers 10 units in 1.5 seconds reaches the wall's near face at x = 2.5
        // after about 0.4 seconds. The 0.6 seconds stay well short of the 2 second timer, so a
        // detonation here comes from contact.
        RunSeconds(0.6, 0.02f);
        EXPECT_EQ(!detonations.empty(), c.detonates) << c.name;
        EXPECT_EQ(grenade->IsDestroyed(), c.detonates) << c.name;
        // The wall is centred at x = 3, so a smaller x places the contact on the side the grenade
        // came from.
        if (c.detonates && !detonations.empty()) {
            EXPECT_LT(detonations[0].x, 3.0f) << c.name;
        }
        // The ground case leaves its grenade alive. It and the wall have to go before the next
        // case, or that case's grenade could meet them.
        grenade->DestroyMe();
        engine::GameObject::DestroyImmediate(wall);
        RunFrame();
    }
}

}  // namespace
