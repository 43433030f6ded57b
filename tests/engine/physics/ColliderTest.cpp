/*
 * Checks which trigger and collision callbacks arrive, in what order and on which object, and how
 * a mesh collider is hit and replaced. The fixture places a trigger zone at the origin and a
 * kinematic ball that starts outside it, each with a recorder. Tests move the ball, or change
 * layers, switches or lifetimes, then run frames one fixed step long and compare the recorded
 * lines. Those lines pile up over a test, so each later comparison repeats the earlier events.
 */
#include <string>
#include <vector>

#include "PhysicsEventRecorder.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "support/EngineTest.h"

namespace {

using engine::Vector3;
using physics_test::PhysicsEventRecorder;
using Events = std::vector<std::string>;

class ColliderTest : public testing_support::EngineTest {
protected:
    // The zone spans -1 to 1 on each axis. The ball has a radius of 0.25, so along x it overlaps
    // between about -1.25 and 1.25, and it starts clear at x = -5.
    void SetUp() override {
        EngineTest::SetUp();
        engine::GameObject* zone = engine::GameObject::Create("zone");
        trigger = zone->AddComponent<engine::BoxCollider>();
        trigger->SetSize({2, 2, 2});
        trigger->SetIsTrigger(true);
        zoneEvents = zone->AddComponent<PhysicsEventRecorder>();

        engine::GameObject* mover = engine::GameObject::Create("mover");
        mover->GetTransform()->SetPosition({-5, 0, 0});
        mover->AddComponent<engine::SphereCollider>()->SetRadius(0.25f);
        body = mover->AddComponent<engine::Rigidbody>();
        // Kinematic, so the ball stays where a test puts it and neither gravity nor contacts move
        // it.
        body->SetIsKinematic(true);
        moverEvents = mover->AddComponent<PhysicsEventRecorder>();
    }

    // Moves the kinematic body by its transform, one step at a time.
    void SweepMover(float fromX, float toX, int steps) {
        // Both ends are included, so steps + 1 positions are visited and as many frames run. The
        // number of steps must be above zero, as it is the divisor.
        for (int i = 0; i <= steps; ++i) {
            const float t = static_cast<float>(i) / static_cast<float>(steps);
            body->GetTransform()->SetPosition({fromX + (toX - fromX) * t, 0, 0});
            // A frame as long as the fixed step gives physics a step at each position; a coarser
            // frame could skip places and so lose events.
            RunFrames(1, engine::Time::FixedDeltaTime());
        }
    }

    engine::BoxCollider* trigger = nullptr;
    engine::Rigidbody* body = nullptr;
    PhysicsEventRecorder* zoneEvents = nullptr;
    PhysicsEventRecorder* moverEvents = nullptr;
};

TEST_F(ColliderTest, KinematicBodyMovedThroughATriggerEntersOnceAndExitsOnce) {
    // Steps of 0.25 leave the ball inside the zone for about ten positions, enough for more than
    // three stay calls between one entry and one exit.
    SweepMover(-5, 5, 40);
    EXPECT_EQ(zoneEvents->events, (Events{"TriggerEnter:mover", "TriggerExit:mover"}));
    EXPECT_EQ(moverEvents->events, (Events{"TriggerEnter:zone", "TriggerExit:zone"}));
    EXPECT_GT(zoneEvents->stays, 3);
}

TEST_F(ColliderTest, TriggerEventsFollowTheLayerMatrix) {
    body->GetGameObject()->SetLayer(3);
    trigger->GetGameObject()->SetLayer(4);
    engine::Physics::IgnoreLayerCollision(3, 4);
    SweepMover(-5, 0, 10);
    // The ball now rests in the middle of the zone, and the ignored pair has kept even this full
    // overlap silent.
    EXPECT_TRUE(zoneEvents->events.empty());
    engine::Physics::IgnoreLayerCollision(3, 4, false);
    // Nothing moves here: allowing the pair again is enough for the overlap to count as an entry
    // in the next step.
    RunFrames(1, engine::Time::FixedDeltaTime());
    EXPECT_EQ(zoneEvents->events, (Events{"TriggerEnter:mover"}));
    // Changing the layer while inside works the other way, and the pair that stops being allowed
    // ends with an exit.
    body->GetGameObject()->SetLayer(5);
    engine::Physics::IgnoreLayerCollision(5, 4);
    RunFrames(1, engine::Time::FixedDeltaTime());
    EXPECT_EQ(zoneEvents->events, (Events{"TriggerEnter:mover", "TriggerExit:mover"}));
}

// Hands another object a recorder the first time something enters its own trigger.
class RecorderGiver : public engine::Behaviour {
public:
    // Must be set before the first entry, because the callback uses it without a check.
    engine::GameObject* target = nullptr;
    PhysicsEventRecorder* given = nullptr;
    void OnTriggerEnter(engine::Collider* /*other*/) override {
        // The guard keeps later entries from adding a second recorder.
        if (!given) given = target->AddComponent<PhysicsEventRecorder>();
    }
};

TEST_F(ColliderTest, AListenerAddedByACallbackHearsTheLaterPairsOfTheSameStep) {
    // Two triggers, each holding a kinematic body from the start: both pairs enter in the first step,
    // the first-made pair first. Nobody listens to the second pair until the first one's call.
    auto place = [](const char* name, const Vector3& at, bool trigger) {
        engine::GameObject* go = engine::GameObject::Create(name);
        go->GetTransform()->SetPosition(at);
        go->AddComponent<engine::BoxCollider>()->SetIsTrigger(trigger);
        // Only visitors get a body: two colliders without one raise no trigger events, so each
        // pair needs it.
        if (!trigger) go->AddComponent<engine::Rigidbody>()->SetIsKinematic(true);
        return go;
    };
    engine::GameObject* first = place("first", {20, 0, 0}, true);
    place("visitor1", {20, 0, 0}, false);
    engine::GameObject* second = place("second", {30, 0, 0}, true);
    place("visitor2", {30, 0, 0}, false);
    auto* giver = first->AddComponent<RecorderGiver>();
    giver->target = second;

    RunFrames(1, engine::Time::FixedDeltaTime());
    ASSERT_NE(giver->given, nullptr);
    // The recorder did not exist when the step began, yet it hears the second pair. Listeners must
    // therefore be looked up when each call is made, not gathered before the first one.
    EXPECT_EQ(giver->given->events, (Events{"TriggerEnter:visitor2"}));
}

TEST_F(ColliderTest, StaticCollidersDoNotTriggerEachOther) {
    // The wall is left at the origin, right inside the zone, so the silence comes from both
    // lacking a body and not from distance.
    engine::GameObject* wall = engine::GameObject::Create("wall");
    wall->AddComponent<engine::BoxCollider>();
    RunFrames(3, engine::Time::FixedDeltaTime());
    EXPECT_TRUE(zoneEvents->events.empty());
}

TEST_F(ColliderTest, ObjectsDestroyedInsideATriggerLeaveWithoutCallbacks) {
    // The sweep starts at x = -1, already overlapping, so the entry is recorded before the ball is
    // destroyed.
    SweepMover(-1, 0, 2);
    ASSERT_EQ(zoneEvents->events, (Events{"TriggerEnter:mover"}));
    engine::Object::Destroy(body->GetGameObject());
    RunFrames(3, engine::Time::FixedDeltaTime());
    // The list has not changed: a destroyed object leaves no exit line behind.
    EXPECT_EQ(zoneEvents->events, (Events{"TriggerEnter:mover"}));

    // A trigger switched off and on again sees a newcomer afresh.
    engine::GameObject* other = engine::GameObject::Create("other");
    auto* kinematic = other->AddComponent<engine::Rigidbody>();
    kinematic->SetIsKinematic(true);
    other->AddComponent<engine::SphereCollider>();
    RunFrames(1, engine::Time::FixedDeltaTime());
    trigger->SetEnabled(false);
    RunFrames(1, engine::Time::FixedDeltaTime());
    trigger->SetEnabled(true);
    RunFrames(1, engine::Time::FixedDeltaTime());
    // The second entry of the newcomer shows that switching off forgets the pair. No exit line
    // stands between the two, so code that pairs entries with exits cannot rely on one here.
    EXPECT_EQ(zoneEvents->events, (Events{"TriggerEnter:mover", "TriggerEnter:other", "TriggerEnter:other"}));
}

TEST_F(ColliderTest, CallbacksThatDestroyAtOnceStopFurtherCallbacks) {
    class Destroyer : public engine::Behaviour {
    public:
        void OnTriggerEnter(engine::Collider* other) override {
            engine::Object::DestroyImmediate(other->GetGameObject());
        }
    };
    trigger->GetGameObject()->AddComponent<Destroyer>();
    // The id is taken beforehand because the callback frees the object, after which body and
    // moverEvents must not be used.
    const engine::ObjectId mover = body->GetGameObject()->GetInstanceId();
    body->GetTransform()->SetPosition(Vector3::Zero());
    RunFrames(1, engine::Time::FixedDeltaTime());
    EXPECT_FALSE(engine::Object::IsAlive(mover));  // and its own enter callback never ran on freed memory
    EXPECT_EQ(zoneEvents->events, (Events{"TriggerEnter:mover"}));
    RunFrames(2, engine::Time::FixedDeltaTime());
    // The further steps show that the destroyed ball leaves no pair behind to raise an exit or a
    // second entry.
    EXPECT_EQ(zoneEvents->events.size(), 1u);
}

TEST_F(ColliderTest, ContactsOfAChildColliderGoToTheBodysObject) {
    engine::GameObject* floor = engine::GameObject::Create("floor");
    // The floor's top is at y = -10, far below the zone, so the fall cannot stir the fixture's
    // trigger.
    floor->GetTransform()->SetPosition({0, -10.5f, 0});
    floor->AddComponent<engine::BoxCollider>()->SetSize({10, 1, 10});

    engine::GameObject* puppet = engine::GameObject::Create("puppet");
    puppet->GetTransform()->SetPosition({0, -8, 0});
    auto* puppetEvents = puppet->AddComponent<PhysicsEventRecorder>();
    puppet->AddComponent<engine::Rigidbody>();
    engine::GameObject* limb = engine::GameObject::Create("limb");
    // The limb sits at the puppet's own position. It holds the only collider, while the body is on
    // the parent.
    limb->GetTransform()->SetParent(puppet->GetTransform(), false);
    limb->AddComponent<engine::BoxCollider>();
    auto* limbEvents = limb->AddComponent<PhysicsEventRecorder>();
    RunSeconds(1.5);
    EXPECT_EQ(puppetEvents->events, (Events{"CollisionEnter:floor"}));
    EXPECT_TRUE(limbEvents->events.empty());
    // The unit box rests with its centre half a unit above y = -10, so both objects end at -9.5
    // after a fall of 1.5.
    EXPECT_NEAR(puppet->GetTransform()->GetPosition().y, -9.5f, 0.05f);
}

TEST_F(ColliderTest, MeshColliderIsHitAndReplaceable) {
    engine::GameObject* ground = engine::GameObject::Create("ground");
    ground->GetTransform()->SetPosition({0, -20, 0});
    auto* mesh = ground->AddComponent<engine::MeshCollider>();
    // Four corners form a flat square, split into two triangles. The index order makes both face
    // up, which the hit normal below confirms.
    mesh->SetMesh({{-5, 0, -5}, {5, 0, -5}, {5, 0, 5}, {-5, 0, 5}}, {0, 2, 1, 0, 3, 2});
    engine::RaycastHit hit;
    ASSERT_TRUE(engine::Physics::Raycast({0, -15, 0}, {0, -1, 0}, hit));
    EXPECT_EQ(hit.collider, mesh);
    EXPECT_NEAR(hit.distance, 5.0f, 1e-3f);
    EXPECT_NEAR(hit.normal.y, 1.0f, 1e-3f);
    EXPECT_TRUE(mesh->ClosestPoint({1, -18, 1}) == Vector3(1, -20, 1));

    mesh->SetMesh({{-5, 2, -5}, {5, 2, -5}, {5, 2, 5}, {-5, 2, 5}}, {0, 2, 1, 0, 3, 2});
    ASSERT_TRUE(engine::Physics::Raycast({0, -15, 0}, {0, -1, 0}, hit));
    // The new square lies 2 higher, at world y = -18, so the ray from -15 now travels 3 instead of
    // 5. The old shape must be gone from queries at once, with no frame in between.
    EXPECT_NEAR(hit.distance, 3.0f, 1e-3f);

    // One vertex with indices up to 2 is invalid. The call logs a message, and the former shape is
    // not kept: the ray that hit before now finds nothing.
    mesh->SetMesh({{0, 0, 0}}, {0, 1, 2});
    EXPECT_TRUE(Logged("MeshCollider"));
    EXPECT_FALSE(engine::Physics::Raycast({0, -15, 0}, {0, -1, 0}));
}

}  // namespace
