/*
 * Checks that the physics query helper writes its hits into shared static buffers, nearest first,
 * and returns how many entries are valid, capped at the buffer size. A second test feeds the
 * distance-ordered insert by hand. Each query overwrites the results of the one before, so the
 * tests read a buffer before making the next query.
 */
#include "core/runtime/PhysicsNoAllocHelper.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/SphereCollider.h"
#include "engine/scene/GameObject.h"
#include "support/EngineTest.h"

namespace {

using zorvik::PhysicsNoAllocHelper;
using PhysicsNoAllocHelperTest = testing_support::EngineTest;

// The position is the box's centre; a ray from the origin meets its near face half a unit earlier.
engine::BoxCollider* BoxAt(float x, int layer = 0) {
    engine::GameObject* go = engine::GameObject::Create("Box");
    go->SetLayer(layer);
    go->GetTransform()->SetPosition(engine::Vector3(x, 0, 0));
    return go->AddComponent<engine::BoxCollider>();
}

// The far box is created first, so finding the near one in slot 0 proves sorting rather than
// creation order.
TEST_F(PhysicsNoAllocHelperTest, QueriesFillTheSharedBuffersNearestFirstUpToTheirSize) {
    engine::BoxCollider* far = BoxAt(9);
    engine::BoxCollider* near = BoxAt(3);
    BoxAt(6, 4);  // masked out below
    // Bit 0 stands for layer 0; the box on layer 4 would need bit 4.
    const uint32_t defaultOnly = 1u;
    ASSERT_EQ(PhysicsNoAllocHelper::RaycastAll(engine::Vector3(), engine::Vector3(1, 0, 0), 100.0f, defaultOnly), 2);
    EXPECT_EQ(PhysicsNoAllocHelper::raycastResults[0].collider, near);
    EXPECT_EQ(PhysicsNoAllocHelper::raycastResults[1].collider, far);
    // Centre at 3 minus half the box width of 1 gives 2.5.
    EXPECT_NEAR(PhysicsNoAllocHelper::raycastResults[0].distance, 2.5f, 1e-3f);

    // No mask is given here, so reach alone excludes the box at 6: its face is at 5.5, which the
    // sphere touches after travelling 5.25, beyond the limit of 5.
    EXPECT_EQ(PhysicsNoAllocHelper::SphereCastAll(engine::Vector3(), 0.25f, engine::Vector3(1, 0, 0), 5.0f), 1);
    EXPECT_EQ(PhysicsNoAllocHelper::raycastResults[0].collider, near);

    // Twelve more boxes between 20 and 21.1 overfill both buffers, so the returned counts stop at
    // the limits.
    for (int i = 0; i < 12; ++i) BoxAt(20.0f + 0.1f * i);
    EXPECT_EQ(PhysicsNoAllocHelper::RaycastAll(engine::Vector3(), engine::Vector3(1, 0, 0)), PhysicsNoAllocHelper::maxDepth);
    EXPECT_EQ(PhysicsNoAllocHelper::OverlapSphere(engine::Vector3(20.5f, 0, 0), 2.0f), PhysicsNoAllocHelper::maxOverlaps);
    EXPECT_EQ(PhysicsNoAllocHelper::OverlapSphere(engine::Vector3(3, 0, 0), 0.1f), 1);
    EXPECT_EQ(PhysicsNoAllocHelper::overlapResults[0], near);
}

TEST_F(PhysicsNoAllocHelperTest, DistanceOrderingWorksOnTheEngineHits) {
    engine::RaycastHit hits[PhysicsNoAllocHelper::maxDepth];
    int count = 0;
    // The count goes in and the new count comes out. The list grows as 7, then 2 7, then 2 7 7
    // with the new 7 in front, then 1 2 7 7.
    for (const float d : {7.0f, 2.0f, 7.0f, 1.0f}) {
        engine::RaycastHit hit;
        hit.distance = d;
        hit.point = engine::Vector3(static_cast<float>(count), 0, 0);  // insertion order tag
        count = PhysicsNoAllocHelper::InsertDistanceOrdered(hits, count, hit);
    }
    ASSERT_EQ(count, 4);
    const float distances[] = {1, 2, 7, 7};
    const float tags[] = {3, 1, 2, 0};  // the later 7 goes before the earlier one
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(hits[i].distance, distances[i]);
        EXPECT_EQ(hits[i].point.x, tags[i]);
    }
}

}  // namespace
