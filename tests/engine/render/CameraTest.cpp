/*
 * Checks how a camera maps points between world, viewport and screen, how its rays are built and
 * which camera counts as the main one. Viewport coordinates run from 0 to 1 across the camera's
 * own rectangle, screen coordinates are pixels, and both carry the depth along the forward axis in
 * z. The expected pixels assume a screen of 1920 by 1080, until one test resizes it.
 */
#include <cmath>

#include "engine/math/Quaternion.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderScreen.h"
#include "engine/scene/GameObject.h"
#include "support/EngineTest.h"

namespace {

using engine::Camera;
using engine::Vector3;

using CameraTest = testing_support::EngineTest;

void ExpectNear(const Vector3& a, const Vector3& b, float tolerance = 1e-3f) {
    EXPECT_NEAR(a.x, b.x, tolerance);
    EXPECT_NEAR(a.y, b.y, tolerance);
    EXPECT_NEAR(a.z, b.z, tolerance);
}

Camera* MakeCamera(const char* name = "Camera") {
    engine::GameObject* go = engine::GameObject::Create(name);
    return go->AddComponent<Camera>();
}

TEST_F(CameraTest, ProjectionsRoundTripForEveryKindOfCamera) {
    struct Case {
        const char* name;
        bool orthographic;
        float fov;
        Vector3 position;
        Vector3 euler;
        engine::Rect rect;
    };
    const Case cases[] = {
        {"default perspective", false, 60.0f, {0, 0, 0}, {0, 0, 0}, {0, 0, 1, 1}},
        {"moved and turned", false, 35.0f, {4, -2, 7}, {20, 130, 10}, {0, 0, 1, 1}},
        {"split screen half", false, 60.0f, {1, 1, -5}, {0, 30, 0}, {0.5f, 0, 0.5f, 1}},
        {"orthographic", true, 60.0f, {3, 2, -10}, {0, 0, 15}, {0, 0, 1, 1}},
        {"orthographic in a corner", true, 60.0f, {0, 0, 0}, {10, 0, 0}, {0.25f, 0.25f, 0.5f, 0.5f}},
    };
    // Given in the camera's own space, so z is the depth the viewport must report. Points may lie
    // outside the view: at a field of view of 35 the half height at depth 9 is about 2.84, so y =
    // 4 maps to a viewport y of about 1.2 and must still come back.
    const Vector3 points[] = {{0, 0, 12}, {3, -1, 20}, {-6, 4, 9}, {0.5f, 0.5f, 40}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Camera* camera = MakeCamera();
        camera->orthographic = c.orthographic;
        camera->fieldOfView = c.fov;
        camera->rect = c.rect;
        camera->GetTransform()->SetPosition(c.position);
        camera->GetTransform()->SetEulerAngles(c.euler);
        for (const Vector3& local : points) {
            const Vector3 world = camera->GetTransform()->TransformPoint(local);
            const Vector3 viewport = camera->WorldToViewportPoint(world);
            EXPECT_NEAR(viewport.z, local.z, 1e-3f);  // depth along the forward axis
            ExpectNear(camera->ViewportToWorldPoint(viewport), world);
            const Vector3 screen = camera->WorldToScreenPoint(world);
            // The way through pixels gets twice the tolerance, as coordinates in the hundreds or
            // thousands lose more float precision.
            ExpectNear(camera->ScreenToWorldPoint(screen), world, 2e-3f);
            ExpectNear(camera->ScreenToViewportPoint(screen), viewport);
        }
    }
}

TEST_F(CameraTest, ViewportEdgesFollowFieldOfViewAspectAndOrthographicSize) {
    Camera* camera = MakeCamera();
    // Half the default field of view of 60 is 30 degrees, so the top edge at depth 10 is at 10 *
    // tan(30) = 5.77. The left edge is 16/9 of that away, about 10.26.
    const float halfHeight = 10.0f * std::tan(30.0f * 3.14159265f / 180.0f);
    ExpectNear(camera->WorldToViewportPoint({0, 0, 10}), {0.5f, 0.5f, 10});
    ExpectNear(camera->WorldToViewportPoint({0, halfHeight, 10}), {0.5f, 1.0f, 10});
    ExpectNear(camera->WorldToViewportPoint({-halfHeight * 16.0f / 9.0f, 0, 10}), {0.0f, 0.5f, 10});

    camera->orthographic = true;
    camera->orthographicSize = 4.0f;
    // The orthographic size is half the height of the view and doesn't depend on depth: y = 4 is
    // the top edge at 50 just as y = -4 is the bottom edge at 1.
    ExpectNear(camera->WorldToViewportPoint({0, 4, 50}), {0.5f, 1.0f, 50});
    ExpectNear(camera->WorldToViewportPoint({0, -4, 1}), {0.5f, 0.0f, 1});

    // A camera on the left half of the screen: pixels and aspect come from its rectangle.
    camera->rect = {0, 0, 0.5f, 1};
    EXPECT_EQ(camera->PixelWidth(), 960);
    EXPECT_EQ(camera->PixelHeight(), 1080);
    EXPECT_NEAR(camera->GetAspect(), 960.0f / 1080.0f, 1e-5f);
    // The viewport's far corner is that of the camera's rectangle, so x stops at 960, the middle
    // of the screen.
    ExpectNear(camera->ViewportToScreenPoint({1, 1, 3}), {960, 1080, 3});
    camera->SetAspect(2.0f);
    EXPECT_FLOAT_EQ(camera->GetAspect(), 2.0f);
    // Drops the fixed aspect of 2, so the ratio follows the screen again: half of 800 over 600.
    camera->ResetAspect();
    engine::RenderScreen::SetSize(800, 600);
    EXPECT_NEAR(camera->GetAspect(), 400.0f / 600.0f, 1e-5f);
}

TEST_F(CameraTest, ScreenRayThroughTheCentreRunsAlongTheForwardAxis) {
    for (const bool orthographic : {false, true}) {
        Camera* camera = MakeCamera();
        camera->orthographic = orthographic;
        camera->GetTransform()->SetPosition({2, 3, 4});
        camera->GetTransform()->SetEulerAngles({25, -70, 5});
        const engine::Ray ray = camera->ScreenPointToRay({960, 540, 0});
        ExpectNear(ray.direction, camera->GetTransform()->Forward());
        // Rays start on the near plane, not at the camera's position.
        ExpectNear(ray.origin, camera->GetTransform()->GetPosition() + camera->GetTransform()->Forward() * camera->nearClipPlane);
        // Off centre, the ray passes through the point the viewport maps to at any depth.
        const Vector3 through = camera->ViewportToWorldPoint({0.2f, 0.9f, 30});
        const engine::Ray side = camera->ViewportPointToRay({0.2f, 0.9f, 0});
        const Vector3 toPoint = through - side.origin;
        // The cross product of two unit vectors is zero only when they are parallel, so the point
        // at depth 30 lies on the ray's line. It is measured from the ray's own origin because
        // orthographic rays don't share one.
        ExpectNear(Vector3::Cross(toPoint.Normalized(), side.direction), {0, 0, 0});
    }
}

TEST_F(CameraTest, MainIsTheFirstEnabledCameraTaggedMainOnAnActiveObject) {
    EXPECT_EQ(Camera::Main(), nullptr);
    Camera* ui = MakeCamera("UI");
    ui->GetGameObject()->SetTag("UICamera");
    Camera* first = MakeCamera("First");
    first->GetGameObject()->SetTag("MainCamera");
    Camera* second = MakeCamera("Second");
    second->GetGameObject()->SetTag("MainCamera");
    // Both are tagged, and the one created first wins.
    EXPECT_EQ(Camera::Main(), first);
    first->SetEnabled(false);
    EXPECT_EQ(Camera::Main(), second);
    second->GetGameObject()->SetActive(false);
    EXPECT_EQ(Camera::Main(), nullptr);
    // The list leaves out the disabled camera and the one on an inactive object; the UI camera is
    // in it but its tag keeps it from being the main one.
    EXPECT_EQ(Camera::AllCameras(), (std::vector<Camera*>{ui}));
    // Enabled again, it would be the main camera, so the null below comes from its destruction,
    // which takes effect without a frame.
    first->SetEnabled(true);
    engine::Object::DestroyImmediate(first->GetGameObject());
    EXPECT_EQ(Camera::Main(), nullptr);
}

}  // namespace
