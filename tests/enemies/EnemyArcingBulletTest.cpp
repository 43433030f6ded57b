/*
 * Launches arcing shells and follows their flight: how a height cap slows the arc, where a shell
 * ends up and what happens at a hero or a wall. The first test calls the rate calculation
 * directly; the others use the shared lobbed-shot fixture, where Shell makes a projectile,
 * Launched starts it with a Record of its target and RunSeconds moves it. Outcomes are read from
 * the shell, the armour and the fixture's tallies.
 */
#include "enemies/EnemyArcingBullet.h"

#include <cmath>
#include <string>
#include <vector>

#include "enemies/LobbedShotRig.h"

namespace {

using zorvik::EnemyArcingBullet;
using zorvik::EnemyDangerGrenade;
using EnemyArcingBulletTest = lobbed_rig::LobbedShotTest;

// The table follows arc time = distance / speed and height = g * t * t / 2. For 150 units at speed
// 50, t is 3 s and the height 44.1; capped at 15, the rate is sqrt(15 / 44.1) = 0.583. Inputs that
// leave no usable height or time give 1.
TEST(EnemyArcingBulletClock, ACappedArcSlowsTheClockAndAnUncomputableRateIsOne) {
    struct Case {
        float distance, gravityY, gravityScalar, maxArcHeight, rate;
    };
    const Case cases[] = {
        {50.0f, -9.81f, 1.0f, 15.0f, 1.0f},      // 1 s arc, 4.9 high: uncapped
        {150.0f, -9.81f, 1.0f, 15.0f, 0.5829f},  // 3 s arc, 44.1 high, capped at 15
        {0.0f, -9.81f, 1.0f, 15.0f, 1.0f},       // no distance
        {150.0f, 0.0f, 1.0f, 15.0f, 1.0f},       // no gravity
        {150.0f, 9.81f, 1.0f, 15.0f, 1.0f},      // gravity pointing up
        {150.0f, -9.81f, 0.0f, 15.0f, 1.0f},     // no gravity scale
        {150.0f, -9.81f, 1.0f, -2.0f, 1.0f},     // no height to rise to
    };
    for (const Case& c : cases) {
        const float rate = EnemyArcingBullet::ArcTimeScalar(50.0f, c.distance, c.gravityY, c.gravityScalar, c.maxArcHeight);
        EXPECT_TRUE(std::isfinite(rate));
        EXPECT_NEAR(rate, c.rate, 1e-3f) << c.distance << " " << c.gravityY << " " << c.gravityScalar << " " << c.maxArcHeight;
    }
}

TEST_F(EnemyArcingBulletTest, AnArcToOneHundredFiftyUnitsAtSpeedFiftyTakesFiveSeconds) {
    struct Case {
        float distance, flight;
    };
    // The capped flight lasts 3 s / 0.5829 = 5.147 s; the short one is uncapped and keeps its 1 s.
    for (const Case c : {Case{50.0f, 1.0f}, Case{150.0f, 5.147f}}) {
        const engine::Vector3 target(c.distance, 1.0f, 0.0f);
        EnemyArcingBullet* shell = Shell({0.0f, 1.0f, 0.0f}, 50.0f, false);
        shell->Launched(Record(target, false, false));
        shell->cam = nullptr;  // the high arc leaves the test camera's view
        const double start = engine::Time::GameTime();
        RunSeconds(c.flight * 0.6);
        // At 60 percent of the flight about 40 percent of the way remains, so this catches a shell
        // that is early: for 150 units, 60 left against a limit of 45.
        EXPECT_GT(engine::Vector3::Distance(shell->GetTransform()->GetPosition(), target), c.distance * 0.3f) << c.distance;
        // The rest is worked out from the clock, so a frame overrun in the first stretch does not
        // add to the second.
        RunSeconds(start + c.flight - engine::Time::GameTime());
        EXPECT_LT(engine::Vector3::Distance(shell->GetTransform()->GetPosition(), target), 1.5f) << c.distance;
        shell->DestroyMe();
    }
}

TEST_F(EnemyArcingBulletTest, AShellLaunchedOntoItsOwnMuzzleStaysANumber) {
    EnemyArcingBullet* shell = Shell({3.0f, 1.0f, 0.0f}, 50.0f, false);
    shell->Launched(Record({3.0f, 1.0f, 0.0f}, false, false));
    // Start and target coincide, so the distance is zero; a rate that is not finite would spread
    // into the position checked below.
    EXPECT_EQ(shell->arcTimeScalar, 1.0f);
    RunSeconds(0.5);
    const engine::Vector3 at = shell->GetTransform()->GetPosition();
    EXPECT_TRUE(std::isfinite(at.x) && std::isfinite(at.y) && std::isfinite(at.z));
}

TEST_F(EnemyArcingBulletTest, ADangerShellHitsAnUnmovedHeroButNotOneInCoverAndNeverCountsADodge) {
    struct Case {
        bool inCover, hurt;
    };
    for (const Case c : {Case{false, true}, Case{true, false}}) {
        InCover(c.inCover);
        Recover();
        // Read after Recover, so the layer lost in the first case does not skew the second.
        const int layers = armour->ArmourLevel();
        proximity = 0;
        EnemyArcingBullet* shell = Shell({0.0f, 1.0f, 0.0f}, 10.0f, true);
        shell->Launched(Record(hero->GetTransform()->GetPosition(), true, true));
        RunSeconds(1.2);
        // The proximity check runs once in both cases; cover changes its verdict, not whether it
        // happens.
        EXPECT_EQ(proximity, 1) << c.inCover;
        EXPECT_EQ(lastWillImpact, c.hurt);
        EXPECT_EQ(armour->ArmourLevel(), c.hurt ? layers - 1 : layers);
        EXPECT_EQ(shell->IsDestroyed(), c.hurt) << "a miss flies on";
        EXPECT_EQ(detonations.size(), c.hurt ? 1u : 0u);
        detonations.clear();
        shell->DestroyMe();
    }
    EXPECT_EQ(Count("DodgeDanger"), 0);
}

TEST_F(EnemyArcingBulletTest, InvincibleArmourTurnsADangerShellBackWhichThenCollidesAtOnce) {
    armour->Invincible(true);
    EnemyArcingBullet* shell = Shell({0.0f, 1.0f, 0.0f}, 10.0f, true);
    shell->Launched(Record(hero->GetTransform()->GetPosition(), true, false));
    RunSeconds(1.2);
    EXPECT_TRUE(lastWillImpact);
    EXPECT_TRUE(shell->Deflected());
    EXPECT_FALSE(shell->IsDestroyed());
    // The shell set out from x = 0 towards positive x, so a negative x speed means it has turned
    // round.
    EXPECT_LT(shell->velocity.x, 0.0f) << "it flies back";
    EXPECT_EQ(shell->GetGameObject()->GetLayer(), shell->defaultLayer);
    EXPECT_EQ(Count("DeflectedDangerShot"), 1);
    EXPECT_EQ(Count("DodgeDanger"), 0);
}

TEST_F(EnemyArcingBulletTest, AWallContactEndsAShellWithOrWithoutAWarhead) {
    engine::GameObject* wall = engine::GameObject::Create("Wall");
    wall->GetTransform()->SetPosition({9.0f, 0.0f, 0.0f});
    wall->AddComponent<engine::BoxCollider>()->SetSize({1.0f, 10.0f, 4.0f});
    // The case without a warhead goes first: detonations is not cleared in this loop, so a count
    // of 1 left by the other case would fail it.
    for (const bool withWarhead : {false, true}) {
        EnemyArcingBullet* shell = Shell({0.0f, 1.0f, 0.0f}, 10.0f, false);
        // The target at x = 12 lies behind the wall, whose near face is at 9 - 0.5 = 8.5, so at
        // speed 10 the shell meets it after about 0.85 s.
        shell->Launched(Record({12.0f, 1.0f, 0.0f}, false, withWarhead));
        RunSeconds(1.0);
        EXPECT_TRUE(shell->IsDestroyed()) << withWarhead;
        EXPECT_EQ(detonations.size(), withWarhead ? 1u : 0u);
    }
}

}  // namespace
