/*
 * Tests small helpers around physics and layers: mask conversions, hit lists ordered by distance,
 * the gravity scale and the cache of objects by tag. Each test works on one helper and compares
 * against values worked out by hand.
 */
#include <vector>

#include "core/runtime/CachedUniqueTagObjectMap.h"
#include "core/runtime/LayerMaskUtility.h"
#include "core/runtime/PhysicsManager.h"
#include "core/runtime/PhysicsNoAllocHelper.h"
#include "engine/physics/Physics.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/TagsAndLayers.h"
#include "support/EngineTest.h"

namespace {

using zorvik::LayerMaskUtility;
using LayerMaskUtilityTest = testing_support::EngineTest;

TEST_F(LayerMaskUtilityTest, MasksNamesAndIndicesConvert) {
    // Bits 0 and 31 are the two ends of the mask, so the loop over the layers has to include both.
    EXPECT_EQ(LayerMaskUtility::MaskToIndcies(0x80000001u), (std::vector<int>{0, 31}));
    EXPECT_EQ(LayerMaskUtility::NamesToMask({"Default", "UI"}), (1u << 0) | (1u << 5));
    EXPECT_EQ(LayerMaskUtility::NamesToMask({"NoSuchLayer"}), 1u << 31);  // -1 AND 31
    const int disabled = engine::Layers::NameToLayer("Disabled");
    // Names come out by ascending layer, whatever the order of the bits here, and bit 30 has no
    // name and is left out.
    EXPECT_EQ(LayerMaskUtility::MaskToString((1u << 5) | (1u << disabled) | (1u << 30)), "UI, Disabled");
    // Layers 0 and 1 are the bits 0x03, and 0xFF without them is 0xFC.
    EXPECT_EQ(LayerMaskUtility::RemoveFromMask(0xFFu, std::vector<int>{0, 1}), 0xFCu);
    for (const int layer : {0, 9, 17, 31}) EXPECT_TRUE(LayerMaskUtility::Contains(0xFFFFFFFFu, layer));
    EXPECT_TRUE(LayerMaskUtility::Contains(0xFFFFFFFFu, "Whatever"));
    EXPECT_FALSE(LayerMaskUtility::Contains(1u, "UI"));
}

TEST_F(LayerMaskUtilityTest, DistanceOrderedInsertPutsTheNewHitBeforeEqualOnes) {
    struct Hit {
        float distance;
        int id;
    };
    // Three of the ten places are used; the insert moves later hits up by one, so the array needs
    // a free place, and it returns the new count.
    Hit hits[10] = {{2, 1}, {5, 2}, {9, 3}};
    EXPECT_EQ(zorvik::PhysicsNoAllocHelper::InsertDistanceOrdered(hits, 3, Hit{5, 4}), 4);
    const int order[] = {1, 4, 2, 3};
    for (int i = 0; i < 4; ++i) EXPECT_EQ(hits[i].id, order[i]);

    Hit unsorted[] = {{7, 1}, {3, 2}, {7, 3}, {1, 4}};
    zorvik::PhysicsNoAllocHelper::SortByDistance(unsorted, 4);
    // The two hits at distance 7 keep their order, 1 before 3, so the sort is stable.
    const int sorted[] = {4, 2, 1, 3};
    for (int i = 0; i < 4; ++i) EXPECT_EQ(unsorted[i].id, sorted[i]);
}

TEST_F(LayerMaskUtilityTest, GravityScaleFollowsTheGameGravity) {
    using zorvik::PhysicsManager;
    EXPECT_FLOAT_EQ(PhysicsManager::GravityScale(), 1.0f);
    // The flag makes the scale follow: the expected values fit a gravity of 18 as scale 1, so 36
    // gives 2 and 4.5 gives 0.25.
    PhysicsManager::SetGravity(engine::Vector3(0, -36, 0), true);
    EXPECT_FLOAT_EQ(PhysicsManager::GravityScale(), 2.0f);
    EXPECT_EQ(engine::Physics::GetGravity(), engine::Vector3(0, -36, 0));
    PhysicsManager::SetGravity(engine::Vector3(0, -9, 0), false);  // the world only
    EXPECT_FLOAT_EQ(PhysicsManager::GravityScale(), 2.0f);
    EXPECT_EQ(engine::Physics::GetGravity(), engine::Vector3(0, -9, 0));

    // Creating the manager applies its own gravity to the world and replaces the scale of 2 left
    // from above.
    auto* manager = engine::GameObject::Create("Physics")->AddComponent<PhysicsManager>();
    EXPECT_FLOAT_EQ(PhysicsManager::GravityScale(), 1.0f);
    EXPECT_EQ(engine::Physics::GetGravity(), manager->gravity);
    manager->gravity = engine::Vector3(0, -4.5f, 0);
    // Changing the field has no effect checked here until the reset reads it again.
    PhysicsManager::ResetGravity();
    EXPECT_FLOAT_EQ(PhysicsManager::GravityScale(), 0.25f);
    // Disabling the manager hands the world back to the engine's default gravity and the scale to
    // 1.
    manager->SetEnabled(false);
    EXPECT_EQ(engine::Physics::GetGravity(), engine::Physics::DefaultGravity());
    EXPECT_FLOAT_EQ(PhysicsManager::GravityScale(), 1.0f);
}

TEST_F(LayerMaskUtilityTest, TagCacheFindsAReplacementForADestroyedObject) {
    using zorvik::CachedUniqueTagObjectMap;
    EXPECT_EQ(CachedUniqueTagObjectMap::GetObject(""), nullptr);
    EXPECT_EQ(CachedUniqueTagObjectMap::GetObject("UICamera"), nullptr);  // a cached miss is retried
    engine::GameObject* first = engine::GameObject::Create("Camera");
    first->SetTag("UICamera");
    EXPECT_EQ(CachedUniqueTagObjectMap::GetObject("UICamera"), first);
    // Destroys the object at once, so the cache still knows a dead object when the next look-up
    // comes and has to search again.
    engine::Object::DestroyImmediate(first);
    engine::GameObject* second = engine::GameObject::Create("Camera2");
    second->SetTag("UICamera");
    EXPECT_EQ(CachedUniqueTagObjectMap::GetObject("UICamera"), second);
}

}  // namespace
