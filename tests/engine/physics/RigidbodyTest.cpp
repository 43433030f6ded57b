/*
 * Builds small scenes, advances the simulation and checks where bodies end up, how fast they move
 * and which collision callbacks their objects received. The scenes come mainly from two helpers: a
 * floor without a body whose top lies at y = 0, and a ball made of a sphere collider and a body.
 * Time moves by RunFrames, RunSeconds or a direct Physics::Simulate, and a PhysicsEventRecorder on
 * either object keeps the callbacks in order. Expected values follow from gravity of -18 along y
 * and a ball that rests with its centre at 0.5. Position thresholds are set between the resting
 * height and the depth of a free fall, so they don't depend on exact step counts.
 */
#include <algorithm>
#include <string>
#include <vector>

#include "PhysicsEventRecorder.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/FixedJoint.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "support/EngineTest.h"

namespace {

using engine::Vector3;
using physics_test::PhysicsEventRecorder;

class RigidbodyTest : public testing_support::EngineTest {
protected:
    // The box is 1 high and centred at y = -0.5, which puts its top face at y = 0; it spans -10 to
    // 10 in x and z. It gets no Rigidbody, so nothing moves it and collisions with it report a
    // null body.
    static engine::BoxCollider* Floor(int layer = 0) {
        engine::GameObject* go = engine::GameObject::Create("floor");
        go->SetLayer(layer);
        go->GetTransform()->SetPosition({0, -0.5f, 0});
        auto* box = go->AddComponent<engine::BoxCollider>();
        box->SetSize({20, 1, 20});
        return box;
    }
    // Returns the body; tests reach the collider, the transform or a recorder through its game
    // object.
    static engine::Rigidbody* Ball(const Vector3& at, int layer = 0) {
        engine::GameObject* go = engine::GameObject::Create("ball");
        go->SetLayer(layer);
        go->GetTransform()->SetPosition(at);
        go->AddComponent<engine::SphereCollider>();
        return go->AddComponent<engine::Rigidbody>();
    }
};

TEST_F(RigidbodyTest, DefaultGravityIsTheProjectValue) {
    EXPECT_TRUE(engine::Physics::GetGravity() == Vector3(0, -18, 0));
    engine::Rigidbody* ball = Ball({0, 10, 0});
    // The frame lasts exactly one fixed step, so gravity is applied once and the speed is -18
    // times that step.
    RunFrames(1, engine::Time::FixedDeltaTime());
    EXPECT_NEAR(ball->GetVelocity().y, -18.0f * engine::Time::FixedDeltaTime(), 1e-3f);
}

TEST_F(RigidbodyTest, BodyFallingOntoABoxComesToRestAndReportsTheContactOnce) {
    engine::BoxCollider* floor = Floor();
    // The ball's lowest point is 2.5 above the floor, so it lands at about sqrt(2 * 18 * 2.5) =
    // 9.5 units per second, well over the 5 asked of relativeVelocity below.
    engine::Rigidbody* ball = Ball({0, 3, 0});
    auto* recorder = ball->GetGameObject()->AddComponent<PhysicsEventRecorder>();
    auto* floorRecorder = floor->GetGameObject()->AddComponent<PhysicsEventRecorder>();
    RunSeconds(4.0);
    EXPECT_NEAR(ball->GetTransform()->GetPosition().y, 0.5f, 0.05f);
    EXPECT_LT(ball->GetVelocity().Magnitude(), 0.05f);
    // The whole list is compared, so a bounce that ended the contact and started another would
    // fail here. Steps in which the contact merely lasts are counted in the recorder's stays, not
    // in events.
    EXPECT_EQ(recorder->events, (std::vector<std::string>{"CollisionEnter:floor"}));
    EXPECT_EQ(floorRecorder->events, (std::vector<std::string>{"CollisionEnter:ball"}));
    // Must stop the test on failure, since the next line takes element 0 by reference.
    ASSERT_EQ(recorder->collisions.size(), 1u);
    const engine::Collision& hit = recorder->collisions[0];
    EXPECT_EQ(hit.collider, floor);
    EXPECT_EQ(hit.rigidbody, nullptr);
    EXPECT_GT(hit.relativeVelocity.y, 5.0f);  // the floor rushing up at the falling ball
    ASSERT_FALSE(hit.contacts.empty());
    // Each side gets the normal that points towards itself: up for the ball, down for the floor.
    EXPECT_NEAR(hit.contacts[0].normal.y, 1.0f, 1e-2f);
    EXPECT_NEAR(floorRecorder->collisions[0].contacts[0].normal.y, -1.0f, 1e-2f);
}

TEST_F(RigidbodyTest, IgnoredLayersAndPairsPassThrough) {
    struct Case {
        const char* name;
        bool ignoreLayers;
        bool ignorePair;
    };
    const Case cases[] = {{"layers", true, false}, {"pair", false, true}, {"neither", false, false}};
    // Each case on its own layers, far from the others.
    std::vector<engine::Rigidbody*> balls;
    std::vector<PhysicsEventRecorder*> recorders;
    for (int i = 0; i < 3; ++i) {
        const Case& c = cases[i];
        // Gives the pairs 9/10, 11/12 and 13/14, so the layer rule set for the first case can't
        // reach the other two.
        const int ballLayer = 9 + 2 * i, floorLayer = 10 + 2 * i;
        engine::BoxCollider* floor = Floor(floorLayer);
        floor->GetTransform()->SetPosition({100.0f * static_cast<float>(i), -0.5f, 0});
        engine::Rigidbody* ball = Ball({100.0f * static_cast<float>(i), 2, 0}, ballLayer);
        // The rule is set as ball layer, floor layer and read back at the end in the opposite
        // order, which also checks that it holds both ways.
        if (c.ignoreLayers) engine::Physics::IgnoreLayerCollision(ballLayer, floorLayer);
        if (c.ignorePair) engine::Physics::IgnoreCollision(ball->GetComponent<engine::Collider>(), floor);
        balls.push_back(ball);
        recorders.push_back(ball->GetGameObject()->AddComponent<PhysicsEventRecorder>());
    }
    RunSeconds(1.5);
    for (int i = 0; i < 3; ++i) {
        const Case& c = cases[i];
        // A free fall of 1.5 s covers about 20 units, from y = 2 to about -18, while a held ball
        // rests at 0.5. The limit of -2 tells the two apart with room to spare.
        const bool fellThrough = balls[i]->GetTransform()->GetPosition().y < -2.0f;
        EXPECT_EQ(fellThrough, c.ignoreLayers || c.ignorePair) << c.name;
        // A ball that passes through must report nothing at all, and one that is held must report
        // its contact.
        EXPECT_EQ(recorders[i]->events.empty(), fellThrough) << c.name;
        // For the "pair" case this must be false: ignoring two colliders leaves the rule for their
        // layers untouched.
        EXPECT_EQ(engine::Physics::GetIgnoreLayerCollision(10 + 2 * i, 9 + 2 * i), c.ignoreLayers) << c.name;
    }
}

// Objects that come and go (enemies, their hats) set pairs to pass through each other: the pairs of
// a destroyed collider go with it, while those of a collider that is only switched off stay.
TEST_F(RigidbodyTest, DestroyedCollidersTakeTheirIgnoredPairsWithThem) {
    // Both balls, at x = -5 and 5, are above this floor, so each would land on it without its
    // ignored pair.
    engine::BoxCollider* floor = Floor();
    engine::Rigidbody* gone = Ball({-5, 2, 0});
    engine::Rigidbody* parked = Ball({5, 2, 0});
    auto* goneCollider = gone->GetComponent<engine::Collider>();
    auto* parkedCollider = parked->GetComponent<engine::Collider>();
    engine::Physics::IgnoreCollision(goneCollider, floor);
    engine::Physics::IgnoreCollision(parkedCollider, floor);
    // The count covers the whole world, so the test relies on starting with no ignored pairs.
    ASSERT_EQ(engine::PhysicsWorld::IgnoredPairCount(), 2u);

    engine::Object::Destroy(gone->GetGameObject());
    // While inactive, the parked ball doesn't fall, so it is still above the floor when switched
    // on again.
    parked->GetGameObject()->SetActive(false);
    RunFrames(2);
    EXPECT_EQ(engine::PhysicsWorld::IgnoredPairCount(), 1u);
    parked->GetGameObject()->SetActive(true);
    EXPECT_TRUE(engine::Physics::GetIgnoreCollision(parkedCollider, floor));
    RunSeconds(1.5);
    EXPECT_LT(parked->GetTransform()->GetPosition().y, -2.0f);  // still passes through

    // This time the other half of the pair goes: the pair is dropped although the parked collider
    // is still alive.
    engine::Object::Destroy(floor->GetGameObject());
    RunFrames(1);
    EXPECT_EQ(engine::PhysicsWorld::IgnoredPairCount(), 0u);
}

TEST_F(RigidbodyTest, ForceModesChangeVelocityByMassAndStep) {
    const float dt = engine::Time::FixedDeltaTime();
    struct Case {
        engine::ForceMode mode;
        float expected;  // velocity after one step from a push of 4 on a body of mass 2
    };
    // Force is divided by the mass and spread over the step, Acceleration skips the mass, Impulse
    // skips the step and VelocityChange skips both. With a push of 4 and mass 2 that gives 2 * dt,
    // 4 * dt, 2 and 4.
    const Case cases[] = {{engine::ForceMode::Force, 4.0f / 2.0f * dt},
                          {engine::ForceMode::Acceleration, 4.0f * dt},
                          {engine::ForceMode::Impulse, 2.0f},
                          {engine::ForceMode::VelocityChange, 4.0f}};
    std::vector<engine::Rigidbody*> bodies;
    for (const Case& c : cases) {
        // Bodies stand 10 apart along x, the axis of the push, so none touches another during the
        // step.
        engine::Rigidbody* body = Ball({10.0f * static_cast<float>(bodies.size()), 0, 0});
        body->SetUseGravity(false);
        body->SetMass(2.0f);
        body->AddForce({4, 0, 0}, c.mode);
        bodies.push_back(body);
    }
    // Steps the world directly by dt, so the pushes act for exactly one step of the length the
    // table was computed with.
    engine::Physics::Simulate(dt);
    for (size_t i = 0; i < bodies.size(); ++i)
        EXPECT_NEAR(bodies[i]->GetVelocity().x, cases[i].expected, 1e-4f) << static_cast<int>(cases[i].mode);
}

TEST_F(RigidbodyTest, ForceAtAPointOffTheCentreSpinsTheBody) {
    engine::Rigidbody* body = Ball({0, 0, 0});
    body->SetUseGravity(false);
    // The push along z acts one unit along x from the centre, so it gives a torque of (1, 0, 0) x
    // (0, 0, 1) = (0, -1, 0) besides the straight motion. The limits below only ask that both
    // parts are clearly there.
    body->AddForceAtPosition({0, 0, 1}, {1, 0, 0}, engine::ForceMode::Impulse);
    engine::Physics::Simulate(engine::Time::FixedDeltaTime());
    EXPECT_GT(body->GetVelocity().z, 0.5f);
    EXPECT_GT(body->GetAngularVelocity().Magnitude(), 0.1f);
    // Clears the spin from the first push, so the 3 read below comes from the torque alone.
    body->SetAngularVelocity(Vector3::Zero());
    body->AddTorque({0, 3, 0}, engine::ForceMode::VelocityChange);
    // Read without a step in between: a VelocityChange torque shows in the velocity at once.
    EXPECT_NEAR(body->GetAngularVelocity().y, 3.0f, 1e-4f);
}

// The push falls off linearly with the distance from the explosion to the body's centre: 10 * (1 -
// 1/5) = 8 at distance 1 and 10 * (1 - 3/5) = 4 at distance 3. The sign shows it points away from
// the explosion.
TEST_F(RigidbodyTest, ExplosionPushesAwayWithFallOff) {
    engine::Rigidbody* near = Ball({1, 0, 0});
    engine::Rigidbody* far = Ball({-3, 0, 0});
    engine::Rigidbody* outside = Ball({0, 0, 8});
    for (engine::Rigidbody* b : {near, far, outside}) {
        b->SetUseGravity(false);
        b->AddExplosionForce(10.0f, Vector3::Zero(), 5.0f, 0.0f, engine::ForceMode::VelocityChange);
    }
    EXPECT_NEAR(near->GetVelocity().x, 8.0f, 1e-3f);
    EXPECT_NEAR(far->GetVelocity().x, -4.0f, 1e-3f);
    // Compared exactly, because at distance 8 with a radius of 5 the body gets no push, not just a
    // small one.
    EXPECT_TRUE(outside->GetVelocity() == Vector3::Zero());
}

TEST_F(RigidbodyTest, KinematicBodiesMoveByTransformOrMovePositionAndPushDynamicOnes) {
    Floor();
    engine::Rigidbody* pusher = Ball({-3, 0.5f, 0});
    pusher->SetIsKinematic(true);
    engine::Rigidbody* ball = Ball({0, 0.5f, 0});
    RunFrames(2, engine::Time::FixedDeltaTime());
    EXPECT_NEAR(pusher->GetTransform()->GetPosition().y, 0.5f, 1e-4f);  // no gravity on kinematic bodies
    pusher->MovePosition({-2, 0.5f, 0});
    // MovePosition only sets a target; the transform stays at -3 until the next step carries the
    // body there.
    EXPECT_NEAR(pusher->GetTransform()->GetPosition().x, -3.0f, 1e-4f);
    RunFrames(1, engine::Time::FixedDeltaTime());
    EXPECT_NEAR(pusher->GetTransform()->GetPosition().x, -2.0f, 1e-4f);
    // Forty moves of 0.1, each from where the body then is, take the pusher from x = -2 to 2. Two
    // balls touch when their centres are 1 apart, so it meets the ball at 0 on the way and drives
    // it ahead.
    for (int i = 0; i < 40; ++i) {
        pusher->MovePosition(pusher->GetPosition() + Vector3(0.1f, 0, 0));
        RunFrames(1, engine::Time::FixedDeltaTime());
    }
    EXPECT_GT(ball->GetTransform()->GetPosition().x, 1.0f);
    pusher->GetTransform()->SetPosition({10, 0.5f, 0});
    // The body still reads 2, the end of the pushes: a position written to the transform reaches
    // the body only when transforms are synced.
    EXPECT_NEAR(pusher->GetPosition().x, -2.0f + 4.0f, 1e-3f);
    engine::Physics::SyncTransforms();
    EXPECT_NEAR(pusher->GetPosition().x, 10.0f, 1e-3f);
}

TEST_F(RigidbodyTest, SleepAndWakeUp) {
    engine::Rigidbody* body = Ball({0, 5, 0});
    RunFrames(1, engine::Time::FixedDeltaTime());
    body->Sleep();
    EXPECT_TRUE(body->IsSleeping());
    RunFrames(10, engine::Time::FixedDeltaTime());
    // Gravity doesn't act on a sleeping body. The tolerance leaves room for the step it fell
    // before Sleep.
    EXPECT_NEAR(body->GetTransform()->GetPosition().y, 5.0f, 0.05f);
    body->WakeUp();
    EXPECT_FALSE(body->IsSleeping());
    RunFrames(20, engine::Time::FixedDeltaTime());
    EXPECT_LT(body->GetTransform()->GetPosition().y, 4.5f);
}

TEST_F(RigidbodyTest, CentreOfMassFollowsTheColliders) {
    engine::GameObject* go = engine::GameObject::Create("offset");
    go->GetTransform()->SetPosition({1, 0, 0});
    // The sphere's centre is offset by 2 in y from an object at x = 1, so the mass centre is (1,
    // 2, 0) while the body's position stays the object's own. Both hold without a step.
    go->AddComponent<engine::SphereCollider>()->SetCenter({0, 2, 0});
    auto* body = go->AddComponent<engine::Rigidbody>();
    EXPECT_TRUE(body->WorldCenterOfMass() == Vector3(1, 2, 0));
    EXPECT_TRUE(body->GetPosition() == Vector3(1, 0, 0));
}

TEST_F(RigidbodyTest, FixedJointHoldsUntilDestroyed) {
    engine::Rigidbody* body = Ball({0, 5, 0});
    // With no connected body set, the joint holds the ball to its place in the world. Without it,
    // half a second would drop the ball by about 2.25, as the check after Destroy shows.
    auto* joint = body->GetGameObject()->AddComponent<engine::FixedJoint>();
    RunSeconds(0.5);
    EXPECT_NEAR(body->GetTransform()->GetPosition().y, 5.0f, 0.05f);
    engine::Object::Destroy(joint);
    RunSeconds(0.5);
    EXPECT_LT(body->GetTransform()->GetPosition().y, 4.0f);

    engine::Rigidbody* anchor = Ball({3, 5, 0});
    // The anchor must be kinematic, or both bodies would fall together with the joint intact.
    anchor->SetIsKinematic(true);
    engine::Rigidbody* hanging = Ball({3, 3, 0});
    hanging->GetGameObject()->AddComponent<engine::FixedJoint>()->SetConnectedBody(anchor);
    RunSeconds(0.5);
    EXPECT_NEAR(hanging->GetTransform()->GetPosition().y, 3.0f, 0.05f);
}

TEST_F(RigidbodyTest, DestroyedBodiesLeaveTheWorldWithoutFurtherCallbacks) {
    engine::BoxCollider* floor = Floor();
    auto* floorRecorder = floor->GetGameObject()->AddComponent<PhysicsEventRecorder>();
    // Starts at its resting height, touching the floor, so the contact is reported within the
    // short run.
    engine::Rigidbody* ball = Ball({0, 0.5f, 0});
    RunSeconds(0.2);
    ASSERT_EQ(floorRecorder->events, (std::vector<std::string>{"CollisionEnter:ball"}));
    const int stays = floorRecorder->stays;
    engine::Object::Destroy(ball->GetGameObject());
    RunSeconds(0.2);
    EXPECT_EQ(floorRecorder->events.size(), 1u);
    // Destroy may let one more step see the ball, so a single extra stay is allowed. The event
    // count above must not change: the floor gets no CollisionExit for a destroyed ball.
    EXPECT_LE(floorRecorder->stays, stays + 1);
    // The sphere reaches down only to y = 0.4, clear of the floor, so a hit here could only be the
    // ball left behind.
    EXPECT_EQ(engine::Physics::OverlapSphere({0, 0.5f, 0}, 0.1f).size(), 0u);
}

}  // namespace

namespace {

// The pair checks keep what they read of each object until something they read changes: a rule for
// other layers, a layer moved onto an ignored one, a body's collision switch. Each change must count
// at the next steps, while the ball rests on the floor.
TEST_F(RigidbodyTest, RuleChangesDuringAContactCountAtTheNextStep) {
    engine::BoxCollider* floor = Floor(12);
    engine::Rigidbody* ball = Ball({0, 0.6f, 0}, 11);
    auto* recorder = ball->GetGameObject()->AddComponent<PhysicsEventRecorder>();
    RunSeconds(1.0);
    ASSERT_EQ(recorder->events, (std::vector<std::string>{"CollisionEnter:floor"}));
    // True if no exit was reported in two steps. The ball is woken first, so the contact is looked
    // at even if it had gone to sleep, and old events are cleared so only these steps count.
    const auto restsAfterAStep = [&] {
        ball->WakeUp();
        recorder->events.clear();
        RunFrames(2, engine::Time::FixedDeltaTime());
        return std::find(recorder->events.begin(), recorder->events.end(), "CollisionExit:floor") == recorder->events.end();
    };
    EXPECT_TRUE(restsAfterAStep());

    // The floor is on layer 12, so this rule doesn't touch the contact yet; it starts to matter
    // when the floor moves to 13.
    engine::Physics::IgnoreLayerCollision(11, 13);
    EXPECT_TRUE(restsAfterAStep()) << "a rule for other layers";
    floor->GetGameObject()->SetLayer(13);
    EXPECT_FALSE(restsAfterAStep()) << "the floor moved onto an ignored layer";
    floor->GetGameObject()->SetLayer(12);
    // The ball had begun to sink through the floor, so it is put back above it without speed;
    // otherwise it would start inside the box.
    ball->GetTransform()->SetPosition({0, 0.6f, 0});
    ball->SetVelocity(Vector3::Zero());
    RunFrames(2, engine::Time::FixedDeltaTime());
    EXPECT_TRUE(restsAfterAStep()) << "back on its own layer";

    // Switched off, the floor no longer holds it.
    ball->SetDetectCollisions(false);
    // Long enough for a fall of about 2.25, while a ball still held would stay near 0.5.
    RunSeconds(0.5);
    EXPECT_LT(ball->GetTransform()->GetPosition().y, -0.5f);
}

}  // namespace
