/*
 * Checks what a render pass tells objects, how world bounds are worked out and how trails age.
 * Watcher components on cameras and boxes append lines to one shared list, so a test can compare
 * the exact order of a frame's callbacks. RunFrame drives the pass: cameras run in order of depth,
 * and each reports the enabled renderers that lie in its layer mask and its view. Visibility and
 * bounds are then read from the renderers themselves, also after the camera, the mesh or the
 * filter has changed.
 */
#include <algorithm>
#include <string>
#include <vector>

#include "engine/render/Camera.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderPass.h"
#include "engine/render/TrailRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/World.h"
#include "support/EngineTest.h"

namespace {

using engine::Camera;
using engine::GameObject;
using engine::Vector3;

// Shared by the watchers in a test and emptied in SetUp, as it would otherwise carry lines over
// from the test before.
std::vector<std::string> calls;

class Watcher : public engine::Behaviour {
public:
    std::string label;
    void OnWillRenderObject(Camera* camera) override { calls.push_back(label + " seen by " + camera->GetGameObject()->GetName()); }
    void OnPreRender() override { calls.push_back(label + " pre"); }
    void OnPostRender() override { calls.push_back(label + " post"); }
};

class RenderPassTest : public testing_support::EngineTest {
protected:
    // The base set-up must run first: it resets the engine, and a mesh made before that would be
    // lost with the other assets.
    void SetUp() override {
        EngineTest::SetUp();
        calls.clear();
        cube = engine::World::CreateAsset<engine::Mesh>("Cube");
        // Two opposite corners are enough here, since culling and bounds need just the extent: one
        // unit along every axis, centred on the origin.
        cube->SetVertices({{-0.5f, -0.5f, -0.5f}, {0.5f, 0.5f, 0.5f}});
    }

    // The mask holds one bit per layer, so 1u << 5 sees layer 5 alone and ~0u sees them all. A
    // lower depth renders earlier.
    Camera* MakeCamera(const std::string& name, float depth, uint32_t mask) {
        GameObject* go = GameObject::Create(name);
        auto* camera = go->AddComponent<Camera>();
        camera->depth = depth;
        camera->cullingMask = mask;
        go->AddComponent<Watcher>()->label = name;
        return camera;
    }

    engine::MeshRenderer* MakeBox(const std::string& name, const Vector3& position, int layer) {
        GameObject* go = GameObject::Create(name);
        go->SetLayer(layer);
        go->GetTransform()->SetPosition(position);
        go->AddComponent<engine::MeshFilter>()->SetSharedMesh(cube);
        go->AddComponent<Watcher>()->label = name;
        return go->AddComponent<engine::MeshRenderer>();
    }

    engine::Mesh* cube = nullptr;
};

TEST_F(RenderPassTest, CamerasTellOnlyWhatTheirMaskAndViewHoldOncePerFrame) {
    MakeCamera("World", 0, 1u << 0);
    MakeCamera("Hud", 5, 1u << 5);
    // Ground is the box the World camera should report. Behind, FarAway, OffToTheSide and Hidden
    // share its layer, and each fails for one reason: behind the camera, too distant, outside the
    // sides of the view, or switched off. Button is in layer 5, so only Hud may report it.
    engine::MeshRenderer* ground = MakeBox("Ground", {0, 0, 10}, 0);
    MakeBox("Button", {1, 0, 10}, 5);
    MakeBox("Behind", {0, 0, -10}, 0);
    MakeBox("FarAway", {0, 0, 5000}, 0);
    MakeBox("OffToTheSide", {500, 0, 10}, 0);
    MakeBox("Hidden", {0, 0, 10}, 0)->SetEnabled(false);
    // A second renderer on an object still tells it once per camera.
    ground->GetGameObject()->AddComponent<engine::MeshRenderer>();

    RunFrame();
    EXPECT_EQ(calls, (std::vector<std::string>{"World pre", "Ground seen by World", "World post", "Hud pre",
                                               "Button seen by Hud", "Hud post"}));
    EXPECT_TRUE(ground->IsVisible());

    calls.clear();
    ground->GetTransform()->SetPosition({0, 0, -10});
    RunFrame();
    EXPECT_FALSE(ground->IsVisible());
    // The first frame gave six lines; without Ground's there are five, the pre and post of both
    // cameras and Button's.
    EXPECT_EQ(calls.size(), 5u);
}

TEST_F(RenderPassTest, WorldBoundsFollowTheTransformAndTheMesh) {
    engine::MeshRenderer* box = MakeBox("Box", {10, 0, 0}, 0);
    // The unit cube scaled by (2, 4, 1) and turned 90 degrees about y has its x and z extents
    // swapped, giving a world size of (1, 4, 2).
    box->GetTransform()->SetLocalScale({2, 4, 1});
    box->GetTransform()->SetEulerAngles({0, 90, 0});
    const engine::Bounds b = box->GetBounds();
    EXPECT_NEAR(b.center.x, 10.0f, 1e-4f);
    EXPECT_NEAR(b.Size().x, 1.0f, 1e-4f);  // the z extent turned onto x
    EXPECT_NEAR(b.Size().y, 4.0f, 1e-4f);
    EXPECT_NEAR(b.Size().z, 2.0f, 1e-4f);
}

TEST_F(RenderPassTest, TrailKeepsRecentPositionsOnGameTime) {
    GameObject* go = GameObject::Create("Bullet");
    auto* trail = go->AddComponent<engine::TrailRenderer>();
    trail->time = 0.5f;
    for (int i = 0; i < 60; ++i) {
        // The object moves one unit a frame, so a point's x tells which frame recorded it, and the
        // newest must be 59.
        go->GetTransform()->SetPosition({static_cast<float>(i), 0, 0});
        RunFrame(1.0f / 60.0f);
    }
    // Half a second of points at 60 frames a second.
    EXPECT_NEAR(trail->PositionCount(), 30, 1);
    EXPECT_FLOAT_EQ(trail->GetPosition(trail->PositionCount() - 1).x, 59.0f);
    trail->Clear();
    EXPECT_EQ(trail->PositionCount(), 0);
}

TEST_F(RenderPassTest, ClonedRenderersAndCamerasTakePartToo) {
    MakeCamera("World", 0, ~0u);
    engine::MeshRenderer* box = MakeBox("Box", {0, 0, 10}, 0);
    engine::Instantiate(box->GetGameObject());
    RunFrame();
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "Box seen by World"), 2);
}

}  // namespace

namespace {

// What a pass keeps between frames (the camera's view, a renderer's filter) follows what changed.
TEST_F(RenderPassTest, AMovedCameraAndAChangedFilterAreSeenAtTheNextPass) {
    Camera* camera = MakeCamera("World", 0, ~0u);
    engine::MeshRenderer* box = MakeBox("Box", {0, 0, 10}, 0);
    RunFrame();
    ASSERT_TRUE(box->IsVisible());

    // The box stays still while the camera first turns its back on it and then moves past it to z
    // = 20. A view kept from an earlier frame would still report the box as visible.
    camera->GetTransform()->SetEulerAngles({0, 180, 0});
    RunFrame();
    EXPECT_FALSE(box->IsVisible());
    camera->GetTransform()->SetEulerAngles({0, 0, 0});
    camera->GetTransform()->SetPosition({0, 0, 20});
    RunFrame();
    EXPECT_FALSE(box->IsVisible());
    camera->GetTransform()->SetPosition({0, 0, 0});
    RunFrame();
    EXPECT_TRUE(box->IsVisible());

    engine::Mesh* wide = engine::World::CreateAsset<engine::Mesh>("Wide");
    wide->SetVertices({{-4, -1, -1}, {4, 1, 1}});
    // No frame runs from here on, so GetBounds itself must notice each change: no filter gives
    // size 0, the wide mesh 4 - (-4) = 8, and the cube 1. DestroyImmediate is needed because
    // Destroy would leave the old filter in place until the end of the frame.
    engine::Object::DestroyImmediate(box->GetComponent<engine::MeshFilter>());
    EXPECT_NEAR(box->GetBounds().Size().x, 0.0f, 1e-6f);
    box->GetGameObject()->AddComponent<engine::MeshFilter>()->SetSharedMesh(wide);
    EXPECT_NEAR(box->GetBounds().Size().x, 8.0f, 1e-4f);
    box->GetComponent<engine::MeshFilter>()->SetSharedMesh(cube);
    EXPECT_NEAR(box->GetBounds().Size().x, 1.0f, 1e-4f);
}

}  // namespace
