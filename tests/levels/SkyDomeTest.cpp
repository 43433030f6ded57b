/*
 * Checks how a sky dome turns its child meshes as the camera travels sideways through the world,
 * and how the dome itself follows the camera. The fixture hangs three meshes of different depth
 * under one dome, since the turn is travel divided by depth, times the rotation speed. Travel
 * comes either from the static GlobalMovement, which scrolls the world past a still camera, or
 * from moving the camera. Tests record a mesh's yaw, run frames and compare the angle turned.
 */
#include "levels/SkyDome.h"

#include "core/runtime/GlobalSettings.h"
#include "engine/math/Quaternion.h"
#include "engine/render/Camera.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "support/EngineTest.h"

namespace {

using zorvik::GlobalSettings;

class SkyDomeTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::GameObject* eye = engine::GameObject::Create("MainCamera");
        // The dome is handed no camera; this tagged object is the one it has to follow.
        eye->SetTag("MainCamera");
        camera = eye->AddComponent<engine::Camera>();
        engine::GameObject* object = engine::GameObject::Create("Sky");
        // Inactive until the meshes are attached and the speed is set, so the dome wakes with all
        // of them in place.
        object->SetActive(false);
        near = Mesh(*object, "Near", 100.0f);
        far = Mesh(*object, "Far", 200.0f);
        flat = Mesh(*object, "Flat", 0.0f);
        dome = object->AddComponent<zorvik::SkyDome>();
        dome->rotationSpeed = 100.0f;
        object->SetActive(true);
        // Gives the dome a frame with the camera before a test records its starting yaw.
        RunFrame();
    }
    void TearDown() override {
        // The movement is static and would carry over into the next test.
        GlobalSettings::GlobalMovement = engine::Vector3::Zero();
        EngineTest::TearDown();
    }

    // A dome mesh whose bounds are `depth` deep.
    static engine::Transform* Mesh(engine::GameObject& parent, const char* name, float depth) {
        engine::GameObject* object = engine::GameObject::Create(name);
        object->GetTransform()->SetParent(parent.GetTransform(), false);
        engine::Mesh* mesh = engine::World::CreateAsset<engine::Mesh>(name);
        // Two opposite corners are enough to fix the bounds. A depth of 100 gives z from -50 to
        // 50, and 0 gives a mesh with no extent in z, where dividing by depth must be avoided.
        mesh->SetVertices({{-50.0f, 0.0f, -depth * 0.5f}, {50.0f, 50.0f, depth * 0.5f}});
        object->AddComponent<engine::MeshFilter>()->SetSharedMesh(mesh);
        object->AddComponent<engine::MeshRenderer>();
        return object->GetTransform();
    }

    static float Yaw(const engine::Transform* mesh) { return mesh->GetLocalEulerAngles().y; }
    // Measures the angle between two yaws without trouble at the wrap: from 355 to 5 is 10, not
    // 350. The result has no sign, so it does not tell the direction of the turn.
    static float Turned(float before, float after) {
        return engine::Quaternion::Angle(engine::Quaternion::Euler(0, before, 0),
                                         engine::Quaternion::Euler(0, after, 0));
    }

    engine::Camera* camera = nullptr;
    zorvik::SkyDome* dome = nullptr;
    engine::Transform* near = nullptr;
    engine::Transform* far = nullptr;
    engine::Transform* flat = nullptr;
};

TEST_F(SkyDomeTest, AStillCameraInAScrollingWorldTurnsTheDomeAsIfItTravelled) {
    const float nearBefore = Yaw(near);
    const float farBefore = Yaw(far);
    // The world moving at -10 along x is the same as the camera moving at +10.
    GlobalSettings::GlobalMovement = {-10.0f, 0.0f, 0.0f};
    RunSeconds(1.0);
    const float stillNear = Turned(nearBefore, Yaw(near));
    EXPECT_NEAR(stillNear, 10.0f / 100.0f * 100.0f, 0.1f) << "10 units of travel over a mesh 100 deep";
    // For the far mesh, 10 / 200 * 100 gives 5 degrees against the near mesh's 10.
    EXPECT_NEAR(Turned(farBefore, Yaw(far)), stillNear * 0.5f, 0.05f) << "twice as deep, half as fast";
    EXPECT_FLOAT_EQ(Yaw(flat), 0.0f) << "a mesh without depth does not turn";

    // The same travel made by the camera itself turns it the same way.
    GlobalSettings::GlobalMovement = engine::Vector3::Zero();
    const float before = Yaw(near);
    for (int frame = 0; frame < 60; ++frame) {
        // Sixty steps of a sixth of a unit add up to the same 10 units.
        camera->GetTransform()->SetPosition(camera->GetTransform()->GetPosition() +
                                            engine::Vector3{10.0f / 60.0f, 0.0f, 0.0f});
        RunFrame();
    }
    EXPECT_NEAR(Turned(before, Yaw(near)), stillNear, 0.1f);
}

TEST_F(SkyDomeTest, MotionAlongTheViewDoesNotTurnItAndTheDomeStaysAtGroundHeight) {
    const float before = Yaw(near);
    for (int frame = 0; frame < 30; ++frame) {
        // Up and forward only, with nothing sideways. After 30 frames the camera is 15 higher and
        // 30 further on.
        camera->GetTransform()->SetPosition(camera->GetTransform()->GetPosition() +
                                            engine::Vector3{0.0f, 0.5f, 1.0f});
        RunFrame();
    }
    EXPECT_NEAR(Turned(before, Yaw(near)), 0.0f, 1e-4f);
    // The height stays at 0 while z follows the camera; only followY, set below, makes the dome
    // take the camera's height as well.
    EXPECT_FLOAT_EQ(dome->GetTransform()->GetPosition().y, 0.0f);
    EXPECT_FLOAT_EQ(dome->GetTransform()->GetPosition().z, camera->GetTransform()->GetPosition().z);
    dome->followY = true;
    RunFrame();
    EXPECT_FLOAT_EQ(dome->GetTransform()->GetPosition().y, camera->GetTransform()->GetPosition().y);
}

}  // namespace
