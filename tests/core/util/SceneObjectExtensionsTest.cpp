/*
 * Checks the bounding box computed for an object and its children, in world space or the object's
 * own space, and the cloning of meshes. The fixture builds a crate with a rendered child and a
 * collider child, and the tests vary layer, enabled state, activity and pose to see what the box
 * takes in. Expected numbers follow from the fixture's positions, so moving a child there changes
 * them throughout. The clone test replaces the fixture's mesh data with a full triangle.
 */
#include <cmath>

#include "core/util/ProxyMesh.h"
#include "core/util/SceneObjectExtensions.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/TagsAndLayers.h"
#include "engine/scene/World.h"
#include "support/EngineTest.h"

namespace {

using zorvik::SceneObjectExtensions;
using engine::Vector3;

void ExpectNear(const Vector3& a, const Vector3& b) {
    EXPECT_NEAR(a.x, b.x, 1e-4f);
    EXPECT_NEAR(a.y, b.y, 1e-4f);
    EXPECT_NEAR(a.z, b.z, 1e-4f);
}

// A crate at (10, 0, 0) with a unit-cube renderer child at local x = 2 and a wide collider child.
class SceneObjectExtensionsTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        cube = engine::World::CreateAsset<engine::Mesh>("Cube");
        // Two opposite corners are enough to give the mesh unit bounds; no triangles are needed
        // for that.
        cube->SetVertices({Vector3(-0.5f, -0.5f, -0.5f), Vector3(0.5f, 0.5f, 0.5f)});
        crate = engine::GameObject::Create("Crate");
        crate->GetTransform()->SetPosition(Vector3(10, 0, 0));
        body = Child("Body", Vector3(2, 0, 0));
        body->AddComponent<engine::MeshFilter>()->SetSharedMesh(cube);
        renderer = body->AddComponent<engine::MeshRenderer>();
        engine::GameObject* shell = Child("Shell", Vector3(0, 0, 0));
        // The collider spans y from -3 to 3, well past the renderer, so its presence in a box is
        // easy to tell. It has no renderer of its own.
        shell->AddComponent<engine::BoxCollider>()->SetSize(Vector3(1, 6, 1));
    }

    // The parent is set before the local position, so the position is read relative to the crate.
    engine::GameObject* Child(const char* name, const Vector3& local) {
        engine::GameObject* go = engine::GameObject::Create(name);
        go->GetTransform()->SetParent(crate->GetTransform(), false);
        go->GetTransform()->SetLocalPosition(local);
        return go;
    }

    engine::Bounds World(bool colliders = false, bool disabledLayer = false) const {
        return SceneObjectExtensions::CalculateBounds(crate, engine::Space::World, Vector3(), colliders, disabledLayer);
    }

    engine::Mesh* cube = nullptr;
    engine::GameObject* crate = nullptr;
    engine::GameObject* body = nullptr;
    engine::MeshRenderer* renderer = nullptr;
};

TEST_F(SceneObjectExtensionsTest, BoundsCoverEnabledRenderersAndOptionallyColliders) {
    // The body's centre is at x = 10 + 2 = 12, and half a unit on either side gives 11.5 to 12.5.
    ExpectNear(World().Min(), Vector3(11.5f, -0.5f, -0.5f));
    ExpectNear(World().Max(), Vector3(12.5f, 0.5f, 0.5f));
    // With colliders, the shell around x = 10 pulls the minimum down to 9.5, while the renderer
    // still sets the maximum x.
    ExpectNear(World(true).Min(), Vector3(9.5f, -3, -0.5f));
    ExpectNear(World(true).Max(), Vector3(12.5f, 3, 0.5f));

    // The buffer is added on both sides of an axis, so the unit size becomes 1 + 2 * 1 = 3, 1 + 2
    // * 2 = 5 and 1 + 2 * 3 = 7 with the centre unmoved.
    const engine::Bounds buffered =
        SceneObjectExtensions::CalculateBounds(crate, engine::Space::World, Vector3(1, 2, 3), false, false);
    ExpectNear(buffered.Size(), Vector3(3, 5, 7));
    ExpectNear(buffered.center, Vector3(12, 0, 0));
}

TEST_F(SceneObjectExtensionsTest, HiddenDisabledAndInactiveRenderersAreLeftOut) {
    const Vector3 buffer(0.5f, 1, 0);
    const auto Empty = [&](engine::Space space, bool disabledLayer) {
        return SceneObjectExtensions::CalculateBounds(crate, space, buffer, false, disabledLayer);
    };
    body->SetLayer(engine::Layers::NameToLayer("Disabled"));
    // When nothing counts, the box falls back to the object's position in world space and to the
    // origin in its own space. The buffer still applies, giving a size of (1, 2, 0).
    ExpectNear(Empty(engine::Space::World, false).center, Vector3(10, 0, 0));
    ExpectNear(Empty(engine::Space::World, false).Size(), buffer * 2.0f);
    ExpectNear(Empty(engine::Space::Self, false).center, Vector3());
    ExpectNear(World(false, true).center, Vector3(12, 0, 0));  // counted when asked for

    // Restoring the layer, and later the renderer, leaves one reason for exclusion at a time.
    // Passing true for the layer argument rules the layer out as the cause.
    body->SetLayer(0);
    renderer->SetEnabled(false);
    ExpectNear(World(false, true).Size(), Vector3());
    renderer->SetEnabled(true);
    body->SetActive(false);
    ExpectNear(World(false, true).Size(), Vector3());
}

TEST_F(SceneObjectExtensionsTest, OwnSpaceBoundsIgnoreTheObjectsPoseAndScaleAndLeaveItAlone) {
    engine::Transform* t = crate->GetTransform();
    // The turn and scale put the body's centre at (10, 4, 0): local x = 2 doubles to 4 and then
    // points along y. The cube's doubled x side also stands upright, so the world box is 2 high,
    // while the box in the crate's own space keeps its unit size.
    t->SetRotation(engine::Quaternion::Euler(Vector3(0, 0, 90)));
    t->SetLocalScale(Vector3(2, 3, 4));
    const engine::Bounds world = World();
    const engine::Bounds own = SceneObjectExtensions::CalculateBounds(crate, engine::Space::Self, Vector3(), false, false);
    ExpectNear(own.center, Vector3(2, 0, 0));
    ExpectNear(own.Size(), Vector3(1, 1, 1));
    EXPECT_GT(world.Size().y, 1.5f);  // the world box does see the scale and turn
    ExpectNear(t->GetPosition(), Vector3(10, 0, 0));
    ExpectNear(t->GetLocalScale(), Vector3(2, 3, 4));
    // Measuring again also catches a changed rotation, which the position and scale checks above
    // would not notice.
    ExpectNear(World().center, world.center);
}

TEST_F(SceneObjectExtensionsTest, MeshCloneCopiesEverythingButNormals) {
    // The triangle and the per-vertex arrays below need three vertices, so the two-corner mesh is
    // replaced first.
    cube->SetVertices({Vector3(0, 0, 0), Vector3(1, 0, 0), Vector3(0, 1, 0)});
    ASSERT_TRUE(cube->SetTriangles({0, 1, 2}));
    cube->SetNormals({Vector3(0, 0, 1), Vector3(0, 0, 1), Vector3(0, 0, 1)});
    cube->SetColors({engine::Color(1, 0, 0, 1), engine::Color(0, 1, 0, 1), engine::Color(0, 0, 1, 1)});
    cube->SetUV({engine::Vector2(0, 0), engine::Vector2(1, 0), engine::Vector2(0, 1)});
    cube->SetUV2({engine::Vector2(1, 1), engine::Vector2(0, 1), engine::Vector2(1, 0)});
    cube->SetBindPoses({engine::Matrix4x4::Identity()});
    engine::BoneWeight weight;
    weight.weight[0] = 1.0f;
    cube->SetBoneWeights({weight, weight, weight});

    engine::Mesh* copy = SceneObjectExtensions::Clone(cube);
    ASSERT_NE(copy, nullptr);
    ASSERT_NE(copy, cube);
    EXPECT_EQ(copy->GetVertices(), cube->GetVertices());
    EXPECT_EQ(copy->GetTriangles(), cube->GetTriangles());
    EXPECT_EQ(copy->GetColors(), cube->GetColors());
    EXPECT_EQ(copy->GetUV(), cube->GetUV());
    EXPECT_EQ(copy->GetUV2(), cube->GetUV2());
    EXPECT_EQ(copy->GetBindPoses().size(), 1u);
    ASSERT_EQ(copy->GetBoneWeights().size(), 3u);
    EXPECT_EQ(copy->GetBoneWeights()[2].weight[0], 1.0f);
    // Normals were set on the source, so an empty list shows that the clone leaves them out. A
    // caller that needs them must supply them on the copy.
    EXPECT_TRUE(copy->GetNormals().empty());
    ExpectNear(copy->GetBounds().Max(), Vector3(1, 1, 0));
    EXPECT_EQ(SceneObjectExtensions::Clone(nullptr), nullptr);

    // A holder shares the mesh and reads null once the copy is freed.
    auto* holder = crate->AddComponent<zorvik::ProxyMesh>();
    holder->mesh = copy;
    // The holder's reference does not keep the mesh alive, so code that reads it has to allow for
    // null after the mesh is destroyed.
    engine::Object::DestroyImmediate(copy);
    EXPECT_EQ(holder->mesh.Get(), nullptr);
}

}  // namespace
