/*
 * Checks the scene queries: rays, sphere casts and overlaps against boxes and spheres at known
 * places. Each test builds its colliders through the fixture's helpers, asks at once, mostly
 * without running a frame, and compares the collider, distance and normal with values worked out
 * from the sizes. Changes to transforms, layers and switches must therefore reach the next query
 * by themselves.
 */
#include <array>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/scene/GameObject.h"
#include "support/EngineTest.h"

namespace {

using engine::Vector3;

class PhysicsTest : public testing_support::EngineTest {
protected:
    // Without further arguments this is a unit cube, so its near face lies 0.5 before its centre
    // in the distances below.
    static engine::BoxCollider* Box(const Vector3& at, const Vector3& size = Vector3::One(), const char* name = "box") {
        engine::GameObject* go = engine::GameObject::Create(name);
        go->GetTransform()->SetPosition(at);
        auto* box = go->AddComponent<engine::BoxCollider>();
        box->SetSize(size);
        return box;
    }
    static engine::SphereCollider* Sphere(const Vector3& at, float radius) {
        engine::GameObject* go = engine::GameObject::Create("sphere");
        go->GetTransform()->SetPosition(at);
        auto* sphere = go->AddComponent<engine::SphereCollider>();
        sphere->SetRadius(radius);
        return sphere;
    }
    // Fills every entry with a distance no hit can have, so a test can tell the entries a query
    // wrote from those it left alone.
    static std::array<engine::RaycastHit, 10> StaleBuffer() {
        std::array<engine::RaycastHit, 10> buffer;
        for (engine::RaycastHit& h : buffer) h.distance = -7.0f;
        return buffer;
    }
};

TEST_F(PhysicsTest, RayAtSphereReportsDistanceToItsSurface) {
    engine::SphereCollider* sphere = Sphere({0, 0, 5}, 0.5f);
    engine::RaycastHit hit;
    ASSERT_TRUE(engine::Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit));
    EXPECT_NEAR(hit.distance, 4.5f, 1e-3f);
    EXPECT_TRUE(hit.point == Vector3(0, 0, 4.5f)) << hit.point.z;
    EXPECT_NEAR(hit.normal.z, -1.0f, 1e-3f);
    EXPECT_EQ(hit.collider, sphere);
    EXPECT_EQ(hit.transform, sphere->GetTransform());
    EXPECT_EQ(hit.rigidbody, nullptr);
    // The surface is 4.5 away, so a ray limited to 4.4 ends just short of it. The limit applies to
    // the surface and not to the sphere's centre.
    EXPECT_FALSE(engine::Physics::Raycast({0, 0, 0}, {0, 0, 1}, 4.4f));
    EXPECT_FALSE(engine::Physics::Raycast({0, 0, 0}, {0, 0, -1}));
}

TEST_F(PhysicsTest, AllHitsComeNearestFirstTiesInCreationOrderAndLeaveTheRestOfTheBuffer) {
    // The farthest box is made first, so plain creation order would give a wrong result. The twin
    // shares its place with near and can be ordered only by creation.
    engine::BoxCollider* far = Box({0, 0, 10});
    engine::BoxCollider* near = Box({0, 0, 3});
    engine::BoxCollider* middle = Box({0, 0, 6});
    engine::BoxCollider* twin = Box({0, 0, 3});
    auto buffer = StaleBuffer();
    ASSERT_EQ(engine::Physics::RaycastAll({0, 0, 0}, {0, 0, 1}, buffer), 4);
    const engine::Collider* expected[] = {near, twin, middle, far};
    for (int i = 0; i < 4; ++i) EXPECT_EQ(buffer[i].collider, expected[i]) << i;
    // Near faces lie 0.5 before the centres: 3 - 0.5 = 2.5 for the first hit and 10 - 0.5 = 9.5
    // for the last.
    EXPECT_NEAR(buffer[0].distance, 2.5f, 1e-3f);
    EXPECT_NEAR(buffer[3].distance, 9.5f, 1e-3f);
    for (int i = 4; i < 10; ++i) EXPECT_EQ(buffer[i].distance, -7.0f) << i;

    // With room for two of four hits, the nearest two must be kept. Stopping at the first two
    // found would let the far box in.
    std::array<engine::RaycastHit, 2> small;
    ASSERT_EQ(engine::Physics::RaycastAll({0, 0, 0}, {0, 0, 1}, small), 2);
    EXPECT_EQ(small[1].collider, twin);
}

TEST_F(PhysicsTest, SphereCastAllFillsTheSharedBuffer) {
    engine::BoxCollider* a = Box({0, 0, 3});
    // It spans x from 0.3 to 1.3, so a thin ray along z would miss it, but a sphere of radius 0.5
    // touches it.
    engine::BoxCollider* b = Box({0.8f, 0, 6});  // off the centre line, inside the swept radius
    Box({3, 0, 6});                             // out of reach
    auto buffer = StaleBuffer();
    ASSERT_EQ(engine::Physics::SphereCastAll({0, 0, 0}, 0.5f, {0, 0, 1}, buffer, 20.0f), 2);
    EXPECT_EQ(buffer[0].collider, a);
    // The distance is how far the sphere's centre travels: the face at 2.5 less the radius of 0.5
    // gives 2.0.
    EXPECT_NEAR(buffer[0].distance, 2.0f, 1e-2f);
    EXPECT_EQ(buffer[1].collider, b);
    EXPECT_EQ(buffer[2].distance, -7.0f);

    engine::RaycastHit hit;
    ASSERT_TRUE(engine::Physics::SphereCast({0, 10, 3}, 0.2f, {0, -1, 0}, hit, 100.0f));
    EXPECT_EQ(hit.collider, a);
    // From y = 10 down to the box's top at 0.5, less the radius of 0.2, leaves 9.3.
    EXPECT_NEAR(hit.distance, 9.3f, 1e-2f);
    EXPECT_NEAR(hit.normal.y, 1.0f, 1e-2f);
}

TEST_F(PhysicsTest, LayerMaskExcludesAndLayerChangesCountAtOnce) {
    engine::BoxCollider* box = Box({0, 0, 3});
    box->GetGameObject()->SetLayer(8);
    // A mask has one bit per layer. The inverted mask takes in all layers but 8, and the plain one
    // below takes in only 8.
    EXPECT_FALSE(engine::Physics::Raycast({0, 0, 0}, {0, 0, 1}, engine::Physics::Infinity, ~(1u << 8)));
    EXPECT_TRUE(engine::Physics::Raycast({0, 0, 0}, {0, 0, 1}, engine::Physics::Infinity, 1u << 8));
    // No frame runs after the change, so the next queries must already see layer 9. The overlap
    // that asks for layer 8 comes back empty.
    box->GetGameObject()->SetLayer(9);
    EXPECT_TRUE(engine::Physics::Raycast({0, 0, 0}, {0, 0, 1}, engine::Physics::Infinity, ~(1u << 8)));
    EXPECT_TRUE(engine::Physics::OverlapSphere({0, 0, 3}, 1.0f, 1u << 8).empty());
}

TEST_F(PhysicsTest, StartInsideHitsComeFirstAtDistanceZero) {
    engine::BoxCollider* around = Box({0, 0, 0}, {2, 2, 2});
    engine::BoxCollider* ahead = Box({0, 0, 5});
    auto buffer = StaleBuffer();
    ASSERT_EQ(engine::Physics::RaycastAll({0, 0, 0}, {0, 0, 1}, buffer), 2);
    EXPECT_EQ(buffer[0].collider, around);
    // Starting inside has no surface to measure to, so the hit is given distance 0, the start
    // itself as its point and the reversed ray direction as its normal.
    EXPECT_EQ(buffer[0].distance, 0.0f);
    EXPECT_TRUE(buffer[0].point == Vector3::Zero());
    EXPECT_TRUE(buffer[0].normal == Vector3(0, 0, -1));
    EXPECT_EQ(buffer[1].collider, ahead);
    EXPECT_NEAR(buffer[1].distance, 4.5f, 1e-3f);

    engine::RaycastHit hit;
    // The sphere reaches from z = 4.3 to 5.3 and already overlaps the box whose face is at 4.5.
    // The larger box ends at z = 1, behind the start, and is not reported.
    ASSERT_TRUE(engine::Physics::SphereCast({0, 0, 4.8f}, 0.5f, {0, 0, 1}, hit));
    EXPECT_EQ(hit.collider, ahead);
    EXPECT_EQ(hit.distance, 0.0f);
}

TEST_F(PhysicsTest, TriggersAreReportedUnlessSwitchedOff) {
    engine::BoxCollider* trigger = Box({0, 0, 3});
    trigger->SetIsTrigger(true);
    engine::BoxCollider* solid = Box({0, 0, 6});
    engine::RaycastHit hit;
    ASSERT_TRUE(engine::Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit));
    EXPECT_EQ(hit.collider, trigger);
    // One switch for all queries: the ray goes on to the solid box behind, and the overlap at the
    // trigger's place finds nothing.
    engine::Physics::SetQueriesHitTriggers(false);
    ASSERT_TRUE(engine::Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit));
    EXPECT_EQ(hit.collider, solid);
    EXPECT_EQ(engine::Physics::OverlapSphere({0, 0, 3}, 0.2f).size(), 0u);
}

TEST_F(PhysicsTest, MovedScaledOrSwitchedOffCollidersAreSeenAsTheyAreNow) {
    engine::BoxCollider* box = Box({0, 0, 3});
    engine::RaycastHit hit;
    box->GetTransform()->SetPosition({0, 0, 8});
    ASSERT_TRUE(engine::Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit));
    // Each distance follows from the present shape: 8 - 0.5 = 7.5, then at scale 4 the half depth
    // is 2, giving 6.0. Below, a depth of 0.5 times 4 has a half of 1, giving 7.0.
    EXPECT_NEAR(hit.distance, 7.5f, 1e-3f);
    box->GetTransform()->SetLocalScale({4, 4, 4});
    ASSERT_TRUE(engine::Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit));
    EXPECT_NEAR(hit.distance, 6.0f, 1e-3f);
    box->SetSize({1, 1, 0.5f});
    ASSERT_TRUE(engine::Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit));
    EXPECT_NEAR(hit.distance, 7.0f, 1e-3f);

    // The collider's own switch and the object's active state hide it separately, and turning each
    // back on must restore it.
    box->SetEnabled(false);
    EXPECT_FALSE(engine::Physics::Raycast({0, 0, 0}, {0, 0, 1}));
    box->SetEnabled(true);
    box->GetGameObject()->SetActive(false);
    EXPECT_FALSE(engine::Physics::Raycast({0, 0, 0}, {0, 0, 1}));
    box->GetGameObject()->SetActive(true);
    EXPECT_TRUE(engine::Physics::Raycast({0, 0, 0}, {0, 0, 1}));
    engine::Object::Destroy(box->GetGameObject());
    // Destroy is followed by a frame before the query, unlike the changes above, which count at
    // once.
    RunFrame();
    EXPECT_FALSE(engine::Physics::Raycast({0, 0, 0}, {0, 0, 1}));
}

TEST_F(PhysicsTest, OverlapSphereListsCollidersInCreationOrder) {
    engine::BoxCollider* a = Box({1, 0, 0});
    engine::SphereCollider* b = Sphere({-1, 0, 0}, 0.5f);
    Box({5, 0, 0});
    // Both reach into the sphere of radius 1: the box begins at x = 0.5 and the small sphere ends
    // at x = -0.5. Both are equally near, so the order rests on creation.
    EXPECT_EQ(engine::Physics::OverlapSphere({0, 0, 0}, 1.0f), (std::vector<engine::Collider*>{a, b}));
    std::array<engine::Collider*, 1> one{};
    // The return value is the number written, so it is capped at the buffer's size although two
    // colliders overlap.
    EXPECT_EQ(engine::Physics::OverlapSphereNonAlloc({0, 0, 0}, 1.0f, one), 1);
    EXPECT_EQ(one[0], a);
}

TEST_F(PhysicsTest, HitsOnABodyNameTheColliderAndTheBody) {
    engine::BoxCollider* box = Box({0, 0, 4});
    auto* body = box->GetGameObject()->AddComponent<engine::Rigidbody>();
    body->SetIsKinematic(true);
    engine::GameObject* child = engine::GameObject::Create("child");
    child->GetTransform()->SetParent(box->GetTransform());
    // The child sits at y = 2 in the world, above the box's top at 0.5, so a ray at that height
    // can meet only the sphere.
    child->GetTransform()->SetLocalPosition({0, 2, 0});
    auto* sphere = child->AddComponent<engine::SphereCollider>();
    engine::RaycastHit hit;
    ASSERT_TRUE(engine::Physics::Raycast({0, 2, 0}, {0, 0, 1}, hit));
    EXPECT_EQ(hit.collider, sphere);
    // The body is found on the parent, while the hit's transform is that of the collider's own
    // object. Code that wants the body's object must go through rigidbody.
    EXPECT_EQ(hit.rigidbody, body);
    EXPECT_EQ(hit.transform, child->GetTransform());
    ASSERT_TRUE(engine::Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit));
    EXPECT_EQ(hit.collider, box);
    EXPECT_EQ(sphere->AttachedRigidbody(), body);
}

TEST_F(PhysicsTest, BoundsAndClosestPoint) {
    engine::BoxCollider* box = Box({2, 0, 0}, {2, 2, 2});
    EXPECT_TRUE(box->BoundsMin() == Vector3(1, -1, -1));
    EXPECT_TRUE(box->BoundsMax() == Vector3(3, 1, 1));
    EXPECT_TRUE(box->ClosestPoint({10, 0.5f, 0}) == Vector3(3, 0.5f, 0));
    // A point already inside is returned unchanged and is not moved to the surface.
    EXPECT_TRUE(box->ClosestPoint({2, 0, 0}) == Vector3(2, 0, 0));
    engine::SphereCollider* sphere = Sphere({0, 5, 0}, 1.0f);
    // From the origin towards the centre at y = 5, the surface of radius 1 is met at y = 4.
    EXPECT_TRUE(sphere->ClosestPoint({0, 0, 0}) == Vector3(0, 4, 0));
    EXPECT_TRUE(sphere->BoundsCenter() == Vector3(0, 5, 0));
}

}  // namespace

namespace {

// A query brings along only what moved since the last one: a body's own object, a child collider of
// a body, and bodies that joined in between.
TEST_F(PhysicsTest, MovedBodiesAndTheirChildCollidersAreSeenWhereTheyAreNow) {
    for (int i = 0; i < 20; ++i) Box({-10.0f + i, 0, 30});  // bystanders that stay put
    engine::BoxCollider* box = Box({0, 0, 4});
    box->GetGameObject()->AddComponent<engine::Rigidbody>()->SetIsKinematic(true);
    engine::GameObject* child = engine::GameObject::Create("child");
    child->GetTransform()->SetParent(box->GetTransform());
    child->GetTransform()->SetLocalPosition({0, 2, 0});
    auto* sphere = child->AddComponent<engine::SphereCollider>();
    engine::RaycastHit hit;
    // This first query brings the scene up to date, so what follows tests later changes and not
    // the first reading.
    ASSERT_TRUE(engine::Physics::Raycast({0, 2, 0}, {0, 0, 1}, hit));
    EXPECT_EQ(hit.collider, sphere);

    box->GetTransform()->SetPosition({0, 0, 8});
    ASSERT_TRUE(engine::Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit));
    EXPECT_EQ(hit.collider, box);
    EXPECT_NEAR(hit.distance, 7.5f, 1e-3f);
    // Only the parent was moved. The sphere must follow it to z = 8, and with a radius of 0.5 it
    // is met at 7.5.
    ASSERT_TRUE(engine::Physics::Raycast({0, 2, 0}, {0, 0, 1}, hit));
    EXPECT_EQ(hit.collider, sphere);
    EXPECT_NEAR(hit.distance, 7.5f, 1e-3f);

    // Now the child moves alone while its body stays put. The ray at the old height must miss, and
    // the one at y = 4 must hit.
    child->GetTransform()->SetLocalPosition({0, 4, 0});
    EXPECT_FALSE(engine::Physics::Raycast({0, 2, 0}, {0, 0, 1}, 20.0f));
    ASSERT_TRUE(engine::Physics::Raycast({0, 4, 0}, {0, 0, 1}, hit));
    EXPECT_EQ(hit.collider, sphere);

    // Added after several queries have run, so the body must join what they already track. Moving
    // it from z = 5 to 9 then puts its face at 8.5.
    engine::BoxCollider* late = Box({3, 0, 5});
    late->GetGameObject()->AddComponent<engine::Rigidbody>()->SetIsKinematic(true);
    ASSERT_TRUE(engine::Physics::Raycast({3, 0, 0}, {0, 0, 1}, hit));
    EXPECT_EQ(hit.collider, late);
    late->GetTransform()->SetPosition({3, 0, 9});
    ASSERT_TRUE(engine::Physics::Raycast({3, 0, 0}, {0, 0, 1}, hit));
    EXPECT_NEAR(hit.distance, 8.5f, 1e-3f);
}

}  // namespace
