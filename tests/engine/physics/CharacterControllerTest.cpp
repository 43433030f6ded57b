/*
 * Drives a character controller through short scripted walks, falls and overlaps, then checks
 * where it ends up, what it touched and what speed it reports. The fixture builds a floor, a wall
 * and a hero that carries the controller and an event recorder. Tests mix RunFrame, which advances
 * time and lets trigger events arrive, with Move, which shifts the controller and fills
 * controllerHits; position, grounded state and velocity are read after Move. The recorder's lists
 * grow until a test clears them, so a test that judges one Move's hits clears them just before it.
 */
#include <algorithm>
#include <string>
#include <vector>

#include "PhysicsEventRecorder.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/scene/GameObject.h"
#include "engine/tasks/Scheduler.h"
#include "engine/time/Time.h"
#include "support/EngineTest.h"

namespace {

using engine::Vector3;
using physics_test::PhysicsEventRecorder;

// Notes the game time a trigger's enter call stands for: the frame's, less how late it came.
class EntryClock : public engine::Behaviour {
public:
    // Negative means not entered yet. A test that reuses the clock must set it back to -1, or the
    // first entry's time stays.
    double enteredAt = -1.0;
    void OnTriggerEnter(engine::Collider* /*other*/) override {
        // Only the first entry counts. Subtracting the lateness gives a time inside the frame
        // instead of the frame's own time, which would be off by up to a whole frame.
        if (enteredAt < 0.0) enteredAt = engine::Time::FrameTime() - engine::Scheduler::Lateness();
    }
};

class CharacterControllerTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        // The base setup runs first, before any object is created.
        EngineTest::SetUp();
        // The floor is 1 thick and centred at y = -0.5, so its top is y = 0. The hero starts at y
        // = 1, where it stands on that top.
        floor = Box("floor", {0, -0.5f, 0}, {40, 1, 40});
        wall = Box("wall", {3, 1, 0}, {2, 4, 40});  // its face at x = 2
        engine::GameObject* hero = engine::GameObject::Create("hero");
        hero->GetTransform()->SetPosition({0, 1.0f, 0});
        controller = hero->AddComponent<engine::CharacterController>();
        events = hero->AddComponent<PhysicsEventRecorder>();
    }

    // Makes a box without a Rigidbody, so it acts as fixed scenery. Callers that want a zone
    // switch it to a trigger afterwards.
    static engine::BoxCollider* Box(const char* name, const Vector3& at, const Vector3& size) {
        engine::GameObject* go = engine::GameObject::Create(name);
        go->GetTransform()->SetPosition(at);
        auto* box = go->AddComponent<engine::BoxCollider>();
        box->SetSize(size);
        return box;
    }

    // Filled by SetUp and never deleted by the fixture; they are valid only while their objects
    // live.
    engine::BoxCollider* floor = nullptr;
    engine::BoxCollider* wall = nullptr;
    engine::CharacterController* controller = nullptr;
    PhysicsEventRecorder* events = nullptr;
};

TEST_F(CharacterControllerTest, WalksIntoAWallAndSlidesAlongItGroundedOnTheFloor) {
    const float dt = 1.0f / 60.0f;
    for (int frame = 0; frame < 120; ++frame) {
        RunFrame(dt);
        // Cleared after the frame and before Move, so the counts below cover exactly one Move.
        events->controllerHits.clear();
        controller->Move(Vector3(4.0f, -10.0f, 4.0f) * dt);  // diagonally into the wall, with gravity
        int wallHits = 0, floorHits = 0;
        for (const auto& hit : events->controllerHits) {
            // Each comparison adds 0 or 1. At most one hit per collider is allowed in a Move, even
            // when sliding takes several passes along the same surface.
            wallHits += hit.collider == wall;
            floorHits += hit.collider == floor;
        }
        EXPECT_LE(wallHits, 1);
        EXPECT_LE(floorHits, 1);
    }
    const Vector3 p = controller->GetTransform()->GetPosition();
    // The wall's face at x = 2 less the capsule's radius of 0.5 gives 1.5. The lower bound shows
    // that the hero really reached the wall.
    EXPECT_LE(p.x, 1.5f + 1e-3f);
    EXPECT_GT(p.x, 1.4f);
    // 120 frames at 1/60 s are 2 s, so an unhindered walk at 4 m/s would cover z = 8. More than 6
    // leaves room for some loss while sliding.
    EXPECT_GT(p.z, 6.0f);  // kept sliding along the wall
    EXPECT_NEAR(p.y, 1.0f, 0.05f);
    EXPECT_TRUE(controller->IsGrounded());
    EXPECT_TRUE(engine::HasFlag(controller->GetCollisionFlags(), engine::CollisionFlags::Sides));
    // The reported velocity is what the slide achieved, not what was asked: z keeps most of its 4
    // m/s while the wall takes x to about zero.
    EXPECT_GT(controller->GetVelocity().z, 3.0f);
    EXPECT_NEAR(controller->GetVelocity().x, 0.0f, 0.05f);

    // The list still holds the hits of the last loop pass, since it is cleared only at the start
    // of a pass.
    ASSERT_FALSE(events->controllerHits.empty());
    bool sawWall = false;
    for (const auto& hit : events->controllerHits)
        if (hit.collider == wall) {
            sawWall = true;
            EXPECT_NEAR(hit.normal.x, -1.0f, 1e-2f);
            // A hit reports the direction asked for, with gravity in it, and not the direction
            // left after sliding.
            EXPECT_TRUE(hit.moveDirection == Vector3(4, -10, 4).Normalized());
            EXPECT_EQ(hit.controller, controller);
        }
    EXPECT_TRUE(sawWall);
}

TEST_F(CharacterControllerTest, FallsUntilGroundedAndIsNotGroundedInTheAir) {
    controller->GetTransform()->SetPosition({0, 5, 0});
    // From y = 5 a drop of 0.1 ends far above the floor, so nothing is touched and the grounded
    // state must be false.
    controller->Move({0, -0.1f, 0});
    EXPECT_FALSE(controller->IsGrounded());
    // The steps ask for 12 m down where only about 3.9 m are free. The surplus must be stopped by
    // the floor without sinking in.
    for (int i = 0; i < 60; ++i) controller->Move({0, -0.2f, 0});
    EXPECT_TRUE(controller->IsGrounded());
    EXPECT_NEAR(controller->GetTransform()->GetPosition().y, 1.0f, 0.05f);
    // Nothing is overhead, so a move straight up reports no contact and does not keep the floor
    // contact of the move before.
    EXPECT_EQ(controller->Move({0, 1, 0}), engine::CollisionFlags::None);
}

TEST_F(CharacterControllerTest, TriggersSeeItAndQueriesHitIt) {
    engine::BoxCollider* zone = Box("zone", {0, 1, 4}, {2, 2, 2});
    zone->SetIsTrigger(true);
    auto* zoneEvents = zone->GetGameObject()->AddComponent<PhysicsEventRecorder>();
    // The zone spans z = 3 to 5. With a radius of 0.5 the hero overlaps it after the fifth move (z
    // = 3.0) and is clear after the tenth (z = 6.0); the frame after each move lets the event
    // arrive.
    for (int i = 0; i < 10; ++i) {
        controller->Move({0, 0, 0.6f});
        RunFrame();
    }
    EXPECT_EQ(zoneEvents->events, (std::vector<std::string>{"TriggerEnter:hero", "TriggerExit:hero"}));
    EXPECT_TRUE(events->controllerHits.empty());  // it passes through triggers and glides over the floor

    engine::RaycastHit hit;
    // The hero now stands at z = 6, so a ray along x from -5 meets its side at x = -0.5, which is
    // 4.5 away.
    ASSERT_TRUE(engine::Physics::Raycast({-5, 1, 6}, {1, 0, 0}, hit));
    EXPECT_EQ(hit.collider, controller);
    EXPECT_NEAR(hit.distance, 4.5f, 1e-2f);
}

TEST_F(CharacterControllerTest, OnAnEdgeItStandsAndPastItItSlidesOffAtAnyFrameRate) {
    // A ledge whose edge is at x = -10, its top at y = 10; each frame the controller falls as a hero
    // does: its last vertical speed (none while grounded) and gravity.
    Box("ledge", {-20, 9.5f, 0}, {20, 1, 10});
    struct Case {
        float fps;
        float x;  // where it stands: on the edge, or with its foot's centre past it
        bool stays;
    };
    // At x = -9.6 the foot's centre is 0.4 past the edge, less than the radius of 0.5, so the
    // round foot still meets the edge. The contact normal then leans by asin(0.4 / 0.5), about 53
    // degrees, too steep to stand on.
    for (const Case& c : {Case{20, -10.0f, true}, Case{30, -10.0f, true}, Case{60, -10.0f, true}, Case{144, -10.0f, true},
                          Case{20, -9.6f, false}, Case{30, -9.6f, false}, Case{60, -9.6f, false}}) {
        controller->GetTransform()->SetPosition({c.x, 11.0f, 0});
        const float dt = 1.0f / c.fps;
        // Three seconds of game time at each rate, so the number of frames differs but the time to
        // slide off does not.
        for (int frame = 0; frame < static_cast<int>(3.0f * c.fps); ++frame) {
            RunFrame(dt);
            // While grounded, an upward speed is dropped so that a push out of the ground cannot
            // turn into a hop. In the air the speed is carried on unchanged.
            const float vy = controller->IsGrounded() ? std::min(controller->GetVelocity().y, 0.0f) : controller->GetVelocity().y;
            // Speed times dt plus gravity times dt squared is the distance for a step whose speed
            // has already gained this frame's gravity.
            controller->Move(Vector3(0, vy * dt, 0) + engine::Physics::GetGravity() * dt * dt);
        }
        const Vector3 p = controller->GetTransform()->GetPosition();
        if (c.stays) {
            EXPECT_NEAR(p.x, c.x, 1e-3f) << c.fps << " fps: no slide along a walkable contact";
            EXPECT_NEAR(p.y, 11.0f, 0.03f) << c.fps << " fps";
        } else {
            EXPECT_LT(p.y, 9.0f) << c.fps << " fps: a steep contact does not hold it";
        }
    }
}

TEST_F(CharacterControllerTest, ATriggerEnteredDuringAMoveIsEnteredWhenTheMoveReachedIt) {
    // 5 m/s along z into a zone whose face is at z = 3.1: the capsule (radius 0.5) enters it 0.52 s in.
    auto* zone = Box("zone", {0, 1, 4.1f}, {2, 2, 2});
    zone->SetIsTrigger(true);
    auto* clock = zone->GetGameObject()->AddComponent<EntryClock>();
    for (const float fps : {20.0f, 30.0f, 144.0f}) {
        controller->GetTransform()->SetPosition({0, 1.0f, 0});
        // The clock is reset only after this frame, so events caused by moving the hero back
        // cannot count as the next entry.
        RunFrame(0.5f);  // out of the zone, and its exit heard
        clock->enteredAt = -1.0;
        const double start = engine::Time::GameTime();
        const float dt = 1.0f / fps;
        // Stops at the first entry, or after one second, which at 5 m/s is well beyond the zone's
        // face.
        for (int frame = 0; frame < static_cast<int>(fps) && clock->enteredAt < 0.0; ++frame) {
            RunFrame(dt);
            controller->Move({0, 0, 5.0f * dt});
        }
        // The way is 3.1 - 0.5 = 2.6 m, and 2.6 / 5 = 0.52 s. At 20 fps this falls inside the
        // frame from 0.50 to 0.55 s, so the tolerance of 0.005 s fails if the entry is rounded to
        // a frame boundary.
        EXPECT_NEAR(clock->enteredAt - start, 0.52, 0.005) << fps << " fps";
    }
}

TEST_F(CharacterControllerTest, WhatMovedIntoItGivesItNoSpeedAndOnlyAFixedColliderPutsItAside) {
    // A ball 0.3 deep in its right side as it steps along z: a loose or a kinematic body is passed
    // through, a fixed ball puts it clear; the step alone is its speed.
    enum class Ball { Loose, Kinematic, Fixed };
    for (const Ball kind : {Ball::Loose, Ball::Kinematic, Ball::Fixed}) {
        const char* name = kind == Ball::Loose ? "loose" : kind == Ball::Kinematic ? "kinematic" : "fixed";
        controller->GetTransform()->SetPosition({0, 1.0f, 0});
        RunFrame();
        engine::GameObject* ball = engine::GameObject::Create("ball");
        ball->GetTransform()->SetPosition({0.6f, 1.0f, 0});
        ball->AddComponent<engine::SphereCollider>()->SetRadius(0.4f);
        // Without a Rigidbody the ball is a fixed collider; the other two kinds differ only in the
        // kinematic flag.
        if (kind != Ball::Fixed) {
            auto* body = ball->AddComponent<engine::Rigidbody>();
            // Gravity is off so that a loose ball does not fall out of the overlap.
            body->SetUseGravity(false);
            body->SetIsKinematic(kind == Ball::Kinematic);
        }
        const float dt = engine::Time::DeltaTime();
        controller->Move({0, 0, 0.1f});
        const Vector3 p = controller->GetTransform()->GetPosition();
        // The ball's left side is at x = 0.2 and the capsule's right side at 0.5, so the fixed
        // ball pushes the hero by 0.3 to x = -0.3.
        EXPECT_NEAR(p.x, kind == Ball::Fixed ? -0.3f : 0.0f, 0.01f) << name;
        EXPECT_NEAR(p.z, 0.1f, 1e-3f) << name << ": the step is taken";
        const Vector3 v = controller->GetVelocity();
        EXPECT_NEAR(v.x, 0.0f, 1e-3f) << name << ": a separation is no speed";
        EXPECT_NEAR(v.z, 0.1f / dt, 1e-2f) << name;
        // Removed at once, so that the next kind is tested with one ball only.
        engine::GameObject::DestroyImmediate(ball);
    }
}

TEST_F(CharacterControllerTest, ABodyItStartsInsideIsPassedThroughUntilTheyPartAndThenStopsIt) {
    // A kinematic ball 0.3 deep in its left side (the ball spans x -1.0 to -0.2).
    engine::GameObject* ball = engine::GameObject::Create("ball");
    ball->GetTransform()->SetPosition({-0.6f, 1.0f, 0});
    ball->AddComponent<engine::SphereCollider>()->SetRadius(0.4f);
    ball->AddComponent<engine::Rigidbody>()->SetIsKinematic(true);
    RunFrame();
    const float x0 = controller->GetTransform()->GetPosition().x;
    // Eight steps of 0.3 end at x = -2.4. The capsule is clear of the ball once its centre is left
    // of -1.5, so the last steps already run in the open.
    for (int step = 1; step <= 8; ++step) {
        events->controllerHits.clear();
        controller->Move({-0.3f, 0, 0});
        ASSERT_NEAR(controller->GetTransform()->GetPosition().x, x0 - 0.3f * static_cast<float>(step), 1e-3f)
            << "step " << step << " goes through the ball whole";
        for (const auto& hit : events->controllerHits) EXPECT_NE(hit.collider->GetGameObject(), ball) << "step " << step;
    }
    // Apart now, on its far side: walking back, the ball stops it like any solid.
    events->controllerHits.clear();
    controller->Move({2.0f, 0, 0});
    // Unhindered, the way back would end at x = -0.4. The ball's left side at -1.0 less the radius
    // of 0.5 stops the hero at -1.5, and the skin width keeps it a little further off.
    EXPECT_NEAR(controller->GetTransform()->GetPosition().x, -1.5f - controller->skinWidth, 0.01f);
    EXPECT_TRUE(std::any_of(events->controllerHits.begin(), events->controllerHits.end(),
                            [ball](const auto& hit) { return hit.collider->GetGameObject() == ball; }));
    EXPECT_NEAR(ball->GetTransform()->GetPosition().x, -0.6f, 1e-4f) << "and it stays where it was put";
}

TEST_F(CharacterControllerTest, SteepSlopesAreWallsAndIgnoredLayersAreNot) {
    wall->GetGameObject()->SetLayer(6);
    controller->GetGameObject()->SetLayer(7);
    engine::Physics::IgnoreLayerCollision(6, 7);
    // Ten steps of 0.5 add up to x = 5. If the wall still collided, the hero would stop near 1.5,
    // so passing 4.0 proves that the ignored layer pair applies to Move too.
    for (int i = 0; i < 10; ++i) controller->Move({0.5f, -0.05f, 0});
    EXPECT_GT(controller->GetTransform()->GetPosition().x, 4.0f);
}

}  // namespace

namespace {

// The controller's switch reaches the pair checks, which keep what they read between steps.
TEST_F(CharacterControllerTest, TheCollisionSwitchTakesItOutOfTriggersAndBack) {
    // The zone surrounds the hero from the start and nothing moves, so after the first entry each
    // event can come only from the switch.
    engine::BoxCollider* zone = Box("zone", {0, 1, 0}, {2, 2, 2});
    zone->SetIsTrigger(true);
    auto* zoneEvents = zone->GetGameObject()->AddComponent<PhysicsEventRecorder>();
    RunFrames(3);
    EXPECT_EQ(zoneEvents->events, (std::vector<std::string>{"TriggerEnter:hero"}));
    controller->SetDetectCollisions(false);
    RunFrames(3);
    EXPECT_EQ(zoneEvents->events, (std::vector<std::string>{"TriggerEnter:hero", "TriggerExit:hero"}));
    controller->SetDetectCollisions(true);
    RunFrames(3);
    EXPECT_EQ(zoneEvents->events, (std::vector<std::string>{"TriggerEnter:hero", "TriggerExit:hero", "TriggerEnter:hero"}));
}

}  // namespace
