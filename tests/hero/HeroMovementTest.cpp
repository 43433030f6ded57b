/*
 * Runs a rig-built hero through simulated frames to check running, following a spline, late jumps,
 * pushing loose bodies and touch swipes, and calls the spline searches directly. RunningHero lays
 * a floor, spawns the hero, enters Run and lets some frames pass, so tests that use it start with
 * a hero already in motion. The swipe tests add an input manager and the jump and roll components
 * on top, then play touches frame by frame and count the resulting events.
 */
#include <vector>

#include "core/runtime/InputManager.h"
#include "core/runtime/LayerManager.h"
#include "engine/input/Screen.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "engine/spline/Spline.h"
#include "engine/time/Time.h"
#include "hero/HeroActiveJump.h"
#include "hero/HeroActiveRoll.h"
#include "hero/HeroRig.h"
#include "levels/SplineExtentions.h"
#include "support/EngineTest.h"

namespace {

using hero_test::HeroRig;
using zorvik::Hero;
using S = zorvik::HeroAnimationStates;

class HeroMovementTest : public testing_support::EngineTest {
protected:
    // The base set-up comes first because rig.State creates engine objects. The record is filled
    // in before rig.Make(), since a hero's animator runs its own records and a later change to
    // `run` would not reach it.
    void SetUp() override {
        EngineTest::SetUp();
        run = rig.State(S::Run);
        run->gameplayState = zorvik::HeroGamePlayState::RunNGun;
        run->movementSpeed = zorvik::HeroSpeedState::Run;
        run->heroActionState = zorvik::HeroActionState::Jump;
    }

    // A running hero standing on a long floor, placed by the level.
    Hero* RunningHero() {
        floor = engine::GameObject::Create("Floor");
        // The box is 1 high and centred at -0.5, so its top lies at y = 0 under the hero's feet.
        // It spans x from -50 to 150, which leaves 150 units of runway ahead of the origin.
        floor->GetTransform()->SetPosition({50.0f, -0.5f, 0.0f});
        floor->AddComponent<engine::BoxCollider>()->SetSize({200.0f, 1.0f, 10.0f});
        Hero* hero = rig.Make();
        hero->Spawn();
        hero->TriggerAnimationState(S::Run, 0.0f, 0.0f);
        RunFrames(10);
        return hero;
    }

    HeroRig rig;
    zorvik::HeroMovementStateParameters* run = nullptr;
    engine::GameObject* floor = nullptr;
};

TEST_F(HeroMovementTest, WithoutASplineTheHeroRunsAlongXAndAPauseHoldsIt) {
    Hero* hero = RunningHero();
    // Measured after the settling frames, because the hero has already moved during them.
    const float x = hero->GetTransform()->GetPosition().x;
    RunSeconds(1.0);
    EXPECT_NEAR(hero->GetTransform()->GetPosition().x - x, 5.0f, 0.3f) << "run speed along +x";
    EXPECT_TRUE(hero->Grounded());

    engine::Time::SetTimeScale(0.0f);
    const engine::Vector3 held = hero->GetTransform()->GetPosition();
    RunFrames(10);
    EXPECT_EQ(hero->GetTransform()->GetPosition(), held);
}

TEST_F(HeroMovementTest, TheHeroFollowsItsSplineAndStopsAtTheEnd) {
    Hero* hero = RunningHero();
    engine::GameObject* path = engine::GameObject::Create("Path");
    auto* spline = path->AddComponent<engine::Spline>();
    spline->AddNode({0.0f, 0.0f, 0.0f});
    spline->AddNode({0.0f, 0.0f, 10.0f});
    hero->SetFollowSpline(spline);
    // Four seconds at run speed 5 would cover 20 units, twice the path's length, so a position
    // short of 10 shows that the hero stopped and was not merely still on its way.
    RunSeconds(4.0);
    const engine::Vector3 at = hero->GetTransform()->GetPosition();
    EXPECT_NEAR(at.x, 0.0f, 0.3f);
    EXPECT_GT(at.z, 8.0f);
    EXPECT_LT(at.z, 9.0f) << "stopped where the look-ahead passes the spline's end";
    EXPECT_GT(hero->GetTransform()->Forward().z, 0.9f) << "facing along the tangent";

    auto* stub = engine::GameObject::Create("Stub")->AddComponent<engine::Spline>();
    stub->AddNode({0.0f, 0.0f, 0.0f});
    stub->AddNode({0.0f, 0.0f, 0.001f});
    hero->SetFollowSpline(stub);
    RunFrames(3);
    EXPECT_TRUE(Logged("too short to follow"));
}

TEST_F(HeroMovementTest, CoyoteTimeAcceptsAJumpForPointTwoSecondsAfterLeavingTheGround) {
    Hero* hero = RunningHero();
    int jumps = 0;
    hero->onJump.Add(nullptr, [&jumps] { ++jumps; });
    // Off the ledge: the floor goes away and the hero falls.
    engine::Object::DestroyImmediate(floor);
    // Inside the 0.2 second window, so the jump is accepted although the hero is no longer
    // grounded.
    RunSeconds(0.15);
    EXPECT_FALSE(hero->Grounded());
    EXPECT_TRUE(hero->TryJump()) << "0.15 s after leaving the ground";
    RunFrame();
    EXPECT_EQ(jumps, 1);
    RunSeconds(0.25);
    EXPECT_FALSE(hero->TryJump()) << "0.25 s after: refused";

    hero->NonInteractable = true;
    hero->isKinematic = true;
    EXPECT_FALSE(hero->TryJump());
    EXPECT_FALSE(hero->TryRoll());
}

TEST_F(HeroMovementTest, TheSameColliderCountsOnceAndLooseBodiesArePushed) {
    Hero* hero = rig.Make();
    engine::GameObject* wall = engine::GameObject::Create("Wall");
    wall->AddComponent<engine::BoxCollider>();
    engine::GameObject* crate = engine::GameObject::Create("Crate");
    crate->AddComponent<engine::BoxCollider>();
    auto* body = crate->AddComponent<engine::Rigidbody>();
    engine::ControllerColliderHit hit;
    hit.controller = rig.characterController;
    hit.collider = crate->GetComponent<engine::Collider>();
    // The push drops the vertical part and doubles the rest: (1, -0.2, 0.5) becomes (2, 0, 1).
    hit.moveDirection = engine::Vector3(1.0f, -0.2f, 0.5f);
    hero->OnControllerColliderHit(hit);
    EXPECT_EQ(body->GetVelocity(), engine::Vector3(2.0f, 0.0f, 1.0f)) << "pushed at push power 2";
    // Zeroed so that a second push from the repeated contact would show.
    body->SetVelocity(engine::Vector3::Zero());
    hero->OnControllerColliderHit(hit);
    EXPECT_EQ(body->GetVelocity(), engine::Vector3::Zero()) << "the same collider again is no new contact";

    // Touching the wall in between makes the crate a new contact again. Without it the repeat rule
    // would already prevent a push, and the downward move below would prove nothing.
    hit.collider = wall->GetComponent<engine::Collider>();
    hero->OnControllerColliderHit(hit);
    hit.collider = crate->GetComponent<engine::Collider>();
    hit.moveDirection = engine::Vector3(0.0f, -0.5f, 0.0f);
    hero->OnControllerColliderHit(hit);
    EXPECT_EQ(body->GetVelocity(), engine::Vector3::Zero()) << "a move pointing down pushes nothing";
    // The contact is still recorded even though it pushed nothing.
    EXPECT_EQ(hero->lastHeroHitCollider.Get(), hit.collider);
}

TEST_F(HeroMovementTest, AutoJumpPositionsToggleWithinPointThree) {
    Hero* hero = rig.Make();
    hero->RegisterAutoJumpPosition({4.0f, 3.0f, 0.0f});
    ASSERT_EQ(hero->autoJumpPositions.size(), 1u);
    EXPECT_EQ(hero->autoJumpPositions[0], engine::Vector3(4.0f, 0.0f, 0.0f));
    // Height is dropped before comparing, so the distance is 0.2 despite the 9, which is within
    // 0.3 of the stored point.
    hero->RegisterAutoJumpPosition({4.2f, 9.0f, 0.0f});
    EXPECT_TRUE(hero->autoJumpPositions.empty()) << "a second death at the same place removes it";
}

TEST_F(HeroMovementTest, SplineSearchesSampleCoarseToFineAndNeverReachOne) {
    auto* spline = engine::GameObject::Create("Line")->AddComponent<engine::Spline>();
    spline->AddNode({0.0f, 0.0f, 0.0f});
    spline->AddNode({10.0f, 0.0f, 0.0f});
    // The line is 10 long, so x = 3.33 lies at 0.333 and the height of 1 does not matter. Samples
    // at multiples of 0.1 alone would give 0.3, outside the tolerance, so the finer passes are
    // needed.
    const float mid = zorvik::SplineExtentions::GetClosestPointParamOptimised(*spline, {3.33f, 1.0f, 0.0f}, 2, 0.0f, 1.0f, 0.1f);
    EXPECT_NEAR(mid, 0.333f, 0.002f);
    const float beyond = zorvik::SplineExtentions::GetClosestPointParamOptimised(*spline, {20.0f, 0.0f, 0.0f}, 2, 0.0f, 1.0f, 0.1f);
    EXPECT_LT(beyond, 1.0f);
    EXPECT_GT(beyond, 0.9f);
    // The range runs from 1 to 1 and holds no sample. The 0 returned is also the parameter of the
    // spline's start, so callers cannot tell the two apart by the value.
    EXPECT_EQ(zorvik::SplineExtentions::GetClosestPointParamOptimised(*spline, {3.0f, 0.0f, 0.0f}, 0, 1.0f, 1.0f, 0.1f), 0.0f)
        << "no sample, no answer";
    // Points straight down at x = 7 and crosses the line there, hence 0.7.
    const engine::Ray down{{7.0f, 5.0f, 0.0f}, {0.0f, -1.0f, 0.0f}};
    EXPECT_NEAR(zorvik::SplineExtentions::GetClosestPointParamToRayOptimised(*spline, down, 1, 0.0f, 1.0f, 0.1f), 0.7f, 0.01f);
}

// Swipes, at 160 dpi: 0.2 inch is 32 pixels.
class HeroSwipeTest : public HeroMovementTest {
protected:
    void SetUp() override {
        HeroMovementTest::SetUp();
        engine::GameObject::Create("InputManager")->AddComponent<zorvik::InputManager>();
        engine::Screen::SetDpi(160.0f);
        run->heroActionState = zorvik::HeroActionState::Disabled;  // swipes are judged on release
    }

    Hero* SwipingHero() {
        Hero* hero = RunningHero();
        rig.object->AddComponent<zorvik::HeroActiveJump>();
        rig.object->AddComponent<zorvik::HeroActiveRoll>();
        // Both listeners capture the fixture, so the counts add up over the swipes of one test.
        hero->onJump.Add(nullptr, [this] { ++jumps; });
        hero->onRoll.Add(nullptr, [this] { ++rolls; });
        return hero;
    }

    // A straight swipe of `pixels` (up for positive), released after `seconds`.
    void Swipe(float pixels, float seconds) {
        const engine::Vector2 start{200.0f, 200.0f};
        TouchDown(0, start);
        RunFrame();
        // At least one move is made, which also keeps the divisions below from dividing by zero.
        // Swipe(40, 0.1) gives 6 frames of about 6.7 pixels, 0.25 inch in total at 160 dpi.
        const int frames = std::max(1, static_cast<int>(seconds * 60.0f));
        for (int i = 1; i <= frames; ++i) {
            const engine::Vector2 at{start.x, start.y + pixels * static_cast<float>(i) / static_cast<float>(frames)};
            TouchMove(0, at, {0.0f, pixels / static_cast<float>(frames)});
            RunFrame();
        }
        TouchUp(0, {start.x, start.y + pixels});
        RunFrames(3);
    }

    int jumps = 0;
    int rolls = 0;
};

TEST_F(HeroSwipeTest, AQuickSwipeUpJumpsAndASlowOneDoesNot) {
    Hero* hero = SwipingHero();
    Swipe(40.0f, 0.1f);
    EXPECT_EQ(jumps, 1) << "0.25 inch within 0.3 s";
    // Gives the hero time to land, so that the next refusal comes from the slow swipe and not from
    // being in the air.
    RunSeconds(1.5);
    Swipe(40.0f, 0.5f);
    EXPECT_EQ(jumps, 1) << "too slow";
    Swipe(16.0f, 0.1f);
    EXPECT_EQ(jumps, 1) << "0.1 inch is too short";
    EXPECT_FALSE(zorvik::HeroActiveJump::Processing());
    (void)hero;
}

TEST_F(HeroSwipeTest, AScreenWithoutDensityIsJudgedAtOneHundredSixtyDpi) {
    SwipingHero();
    // Replaces the density from SetUp. Both sides of the limit are then tried: 16 pixels must
    // still count as 0.1 inch and 40 as 0.25.
    engine::Screen::SetDpi(0.0f);
    Swipe(16.0f, 0.1f);
    EXPECT_EQ(jumps, 0);
    Swipe(40.0f, 0.1f);
    EXPECT_EQ(jumps, 1);
}

// The same judgement downwards rolls the hero, once a touch and only where the state allows it.
TEST_F(HeroSwipeTest, AQuickSwipeDownRollsAndOnlyWhereTheStateAllowsIt) {
    Hero* hero = SwipingHero();
    Swipe(-40.0f, 0.1f);
    EXPECT_EQ(rolls, 1);
    EXPECT_EQ(jumps, 0) << "down is no jump";
    RunSeconds(1.5);
    Swipe(-16.0f, 0.1f);
    EXPECT_EQ(rolls, 1) << "0.1 inch is too short";
    Swipe(-40.0f, 0.5f);
    EXPECT_EQ(rolls, 1) << "too slow";
    Swipe(40.0f, 0.1f);
    EXPECT_EQ(rolls, 1) << "up is no roll";
    // The upward swipe just before can make the hero jump, so it gets time to come down before the
    // roll is tried.
    RunSeconds(1.5);
    hero->CanRoll(false);
    Swipe(-40.0f, 0.1f);
    EXPECT_EQ(rolls, 1) << "a state that forbids rolling";
    EXPECT_FALSE(zorvik::HeroActiveRoll::Processing());
}

}  // namespace
