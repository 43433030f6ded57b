// The wobbling plasma shot, the flame and the bomb: their launch, flight, arrival and life time.
#include <cmath>

#include "ProjectileFixture.h"
#include "combat/Bomb.h"
#include "combat/CrazyBullet.h"
#include "combat/FlameParticles.h"
#include "combat/Shootable.h"
#include "engine/physics/SphereCollider.h"
#include "engine/time/Time.h"

namespace {

using engine::Vector3;
using zorvik::Bomb;
using zorvik::CrazyBullet;
using zorvik::FlameParticles;

// Launches pooled projectiles from templates, steps the frames until they go back to their pool,
// and checks where and how often they detonated. FlyUntilPooled gives the seconds flown, and the
// fixture gathers the blast points in detonations, which keeps growing within a test unless it is
// cleared. The bullet tests further down have a fixture of their own, with a template tuned for
// round numbers.
class FlameBombCrazyTest : public projectile_test::ProjectileTest {};

TEST_F(FlameBombCrazyTest, AFlameFliesTheTimeItsDistanceGivesAndDetonatesAtItsEnd) {
    engine::GameObject* flameTemplate = Template<FlameParticles>("Flame");
    // The speed follows from distance / flightTime, as in 52.5 / 1.15 = 45.652, and launchStep is
    // the way covered in the first 0.1 s, here 4.565. The flight time grows far less than the
    // distance: 75 times as far takes under 7 times as long.
    const struct {
        float distance;
        float flightTime;
        float speed;
        float launchStep;
    } cases[] = {{52.5f, 1.15f, 45.652f, 4.565f}, {2.0f, 0.3f, 6.667f, 0.667f}, {150.0f, 2.0f, 75.0f, 7.5f}};
    for (const auto& c : cases) {
        detonations.clear();
        FlameParticles* flame = Launch<FlameParticles>(flameTemplate, Shot({0, 0, 0}, {c.distance, 0, 0}, 1.0f));
        EXPECT_NEAR(flame->startLifeTime, c.flightTime, 1e-4f) << c.distance;
        EXPECT_NEAR(flame->speed, c.speed, 1e-2f) << c.distance;
        EXPECT_NEAR(flame->startPosition.x, c.launchStep, 1e-2f) << c.distance;
        const double time = FlyUntilPooled(flame, 3.0, 0.05f);
        // The flame may overrun its time by one 0.05 s frame, but the detonation point must not
        // drift along with it.
        EXPECT_NEAR(time, c.flightTime, 0.05 + 1e-4) << c.distance;
        ASSERT_EQ(detonations.size(), 1u) << c.distance;
        EXPECT_NEAR(detonations[0].x, c.distance, 1e-3f) << c.distance;
    }
    // Without a warhead the flame only goes back to the pool.
    detonations.clear();
    FlameParticles* bare = Launch<FlameParticles>(flameTemplate, Shot({0, 0, 0}, {10, 0, 0}, 1.0f, false));
    EXPECT_GT(FlyUntilPooled(bare, 3.0), 0.0);
    EXPECT_TRUE(detonations.empty());
}

TEST_F(FlameBombCrazyTest, AFlameDetonatesOnEachCollisionEffectSurfaceAndFliesOn) {
    Box("Pane", {10, 0, 0}, {0.1f, 4, 4}, fx);
    FlameParticles* flame = Launch<FlameParticles>(Template<FlameParticles>("Flame"), Shot({0, 0, 0}, {20, 0, 0}, 1.0f));
    FlyUntilPooled(flame, 3.0);
    ASSERT_EQ(detonations.size(), 2u);
    // The pane's near face is at x = 9.95. The blast there must not use up the flame, whose end
    // blast still follows at x = 20.
    EXPECT_LT(detonations[0].x, 10.0f);
    EXPECT_NEAR(detonations[1].x, 20.0f, 1e-3f);
}

TEST_F(FlameBombCrazyTest, ABombDetonatesOnItsFirstContactOrVanishesAfterItsLifeTime) {
    engine::GameObject* bombTemplate = engine::Templates::Build("Bomb", [](engine::GameObject& root) {
        root.SetLayer(engine::Layers::NameToLayer(zorvik::Constants::Layers::TransparentFX));
        auto* bomb = root.AddComponent<Bomb>();
        root.AddComponent<engine::SphereCollider>()->SetRadius(0.2f);
        bomb->rigidbody = root.AddComponent<engine::Rigidbody>();
    });
    // No ground exists yet, so this bomb can end by its life time alone. Ground made earlier would
    // catch it as it falls.
    Bomb* falling = Launch<Bomb>(bombTemplate, Shot({0, 0, 0}, {0, 0, 10}, 1.0f));
    EXPECT_EQ(falling->rigidbody->GetVelocity(), Vector3(0, 0, 5));
    RunSeconds(0.5, 0.02f);
    EXPECT_LT(falling->GetTransform()->Forward().y, 0.0f);
    // Half a second has already been flown, so the whole life time comes to more than 9.5 s.
    EXPECT_GT(FlyUntilPooled(falling, 11.0, 0.1f), 9.0);
    EXPECT_TRUE(detonations.empty());

    Box("Ground", {0, -2, 0}, {20, 1, 20}, ground);
    Bomb* dropped = Launch<Bomb>(bombTemplate, Shot({0, 0, 0}, {0, -1, 0}, 1.0f));
    const double time = FlyUntilPooled(dropped, 2.0, 0.02f);
    EXPECT_GT(time, 0.0);
    ASSERT_EQ(detonations.size(), 1u);
    // The ground's top is at y = -1.5 and the bomb's radius is 0.2, so its centre is near -1.3 on
    // contact.
    EXPECT_NEAR(detonations[0].y, -1.3f, 0.2f);
    // Back in the pool its body may still touch things; nothing goes off again.
    RunSeconds(0.5, 0.02f);
    EXPECT_EQ(detonations.size(), 1u);
}

class CrazyBulletTest : public projectile_test::ProjectileTest {
protected:
    void SetUp() override {
        ProjectileTest::SetUp();
        crazyTemplate = engine::Templates::Build("Crazy", [](engine::GameObject& root) {
            auto* crazy = root.AddComponent<CrazyBullet>();
            auto* sphere = root.AddComponent<engine::SphereCollider>();
            sphere->SetRadius(0.3f);
            sphere->SetIsTrigger(true);
            crazy->sphereCollider = sphere;
            // From a launch speed of 50, gaining 100 per second reaches the cap of 200 after
            // exactly 1.5 s. The straight-line test reads the speed at that moment and again one
            // frame later, to see that it stays there.
            crazy->acceleration = 100.0f;
            crazy->maxSpeed = 200.0f;
        });
    }
    engine::GameObject* crazyTemplate = nullptr;
};

TEST_F(CrazyBulletTest, WithoutSwingItAcceleratesAlongAStraightLineUntilItsLifeEnds) {
    // Nothing at the aim point: it flies on, then goes back to the pool without detonating.
    CrazyBullet* crazy = Launch<CrazyBullet>(crazyTemplate, Shot({0, 0, 0}, {0, 0, 30}, 50.0f));
    EXPECT_EQ(crazy->GetTransform()->GetPosition(), Vector3(0, 0, 1));
    RunSeconds(1.5, 0.05f);
    EXPECT_FLOAT_EQ(crazy->speed, 200.0f);
    RunFrame(0.05f);
    EXPECT_FLOAT_EQ(crazy->speed, 200.0f);
    const Vector3 at = crazy->GetTransform()->GetPosition();
    EXPECT_NEAR(at.x, 0.0f, 1e-4f);
    EXPECT_NEAR(at.y, 0.0f, 1e-4f);
    EXPECT_GT(at.z, 30.0f);
    const double left = FlyUntilPooled(crazy, 10.0, 0.05f);
    // The 1.5 s and the single 0.05 s frame above make 1.55 s already flown, so the whole life is
    // 10 s, give or take a frame.
    EXPECT_NEAR(left + 1.55, 10.0, 0.06);
    EXPECT_TRUE(detonations.empty());
}

TEST_F(CrazyBulletTest, ItDetonatesOnSomethingHittableAtItsAimPointOrBySelfDetonation) {
    engine::GameObject* wall = Box("Wall", {0, 0, 20}, {4, 4, 0.5f}, enemy);
    CrazyBullet* crazy = Launch<CrazyBullet>(crazyTemplate, Shot({0, 0, 0}, {0, 0, 19.75f}, 50.0f));
    ASSERT_GT(FlyUntilPooled(crazy, 2.0, 0.02f), 0.0);
    ASSERT_EQ(detonations.size(), 1u);
    // The aim point lies on the wall's near face, 20 - 0.25. The shot covers 1 unit or more in
    // each 0.02 s frame, so the exact stopping point depends on the steps and the tolerance is
    // wide.
    EXPECT_NEAR(detonations[0].z, 19.75f, 4.0f);
    // With the wall gone there is nothing left to hit, so the second detonation has to come from
    // selfDetonate.
    engine::GameObject::DestroyImmediate(wall);

    engine::GameObject* selfTemplate = Template<CrazyBullet>("Self", [](CrazyBullet& c) { c.selfDetonate = true; });
    CrazyBullet* self = Launch<CrazyBullet>(selfTemplate, Shot({0, 0, 0}, {0, 0, 10}, 50.0f));
    ASSERT_GT(FlyUntilPooled(self, 2.0, 0.02f), 0.0);
    ASSERT_EQ(detonations.size(), 2u);
}

TEST_F(CrazyBulletTest, AHomingShotDetonatesTheFrameItsStepReachesALiveTarget) {
    engine::GameObject* targetObject = Box("Target", {0, 0, 10}, {1, 1, 1}, ground);
    auto* shootable = targetObject->AddComponent<zorvik::Shootable>();
    zorvik::WeaponProjectileInfo shot = Shot({0, 0, 0}, {0, 0, 10}, 50.0f);
    shot.targetingInfo = zorvik::TargetingInfo({0, 0, 10}, shootable, false);
    shot.isSeeker = true;
    engine::GameObject* swinging = Template<CrazyBullet>("Swinging", [](CrazyBullet& c) {
        c.amplitude = {2, 2, 2};
    });
    CrazyBullet* crazy = Launch<CrazyBullet>(swinging, shot);
    // The swing is full only away from both ends of the path.
    RunFrames(5, 0.02f);
    EXPECT_EQ(crazy->position.x, 0.0f);
    ASSERT_GT(FlyUntilPooled(crazy, 2.0, 0.02f), 0.0);
    ASSERT_EQ(detonations.size(), 1u);
    // One 0.02 s step at a speed of 50 is 1 unit, so the shot may go off up to a step away from
    // the target; the extra 0.01 absorbs rounding. The bullet is pooled by now, not destroyed, so
    // its position can still be read.
    EXPECT_NEAR(crazy->position.z, 10.0f, 1.01f);
}

}  // namespace
