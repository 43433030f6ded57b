/*
 * Checks whether world points count as inside a camera's viewport, with and without a buffer
 * around it, and how far outside they lie. Test points are made by turning chosen viewport
 * coordinates into world positions with the same camera, so the expected answer follows from the
 * coordinates. The second test turns the camera and mirrors points through its eye, which
 * separates a correct projection from a point that is really in front. Orthographic cameras and
 * null cameras have expectations of their own.
 */
#include "core/util/CameraExtensions.h"
#include "engine/math/Quaternion.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "support/EngineTest.h"

namespace {

using zorvik::CameraExtensions;
using CameraExtensionsTest = testing_support::EngineTest;

TEST_F(CameraExtensionsTest, ViewportTestsAndOutsideFactor) {
    auto* camera = engine::GameObject::Create("Camera")->AddComponent<engine::Camera>();
    camera->GetTransform()->SetPosition(engine::Vector3(4, 1, -10));
    // A depth of 10 from a camera at z = -10 looking along z puts these points on the world plane
    // z = 0.
    const auto at = [&](float x, float y) { return camera->ViewportToWorldPoint(engine::Vector3(x, y, 10)); };
    struct Case {
        float x, y;
        bool inside;
        // The buffer widens both sides of an axis: x may run from -0.2 to 1.2 and y from -0.1 to
        // 1.1. So x = 1.15 passes, while y = -0.15 does not.
        bool insideWithBuffer;  // buffer (0.2, 0.1)
        // The factor is the largest signed distance past an edge, max(-x, x - 1, -y, y - 1),
        // negative while inside. For (0.2, 0.9) the four values are -0.2, -0.8, -0.9 and -0.1,
        // giving -0.1. On the edge itself it is 0, and that point still counts as inside.
        float factor;
    } cases[] = {
        {0.5f, 0.5f, true, true, -0.5f}, {1.0f, 0.5f, true, true, 0.0f},   {1.5f, 0.5f, false, false, 0.5f},
        {1.15f, 0.5f, false, true, 0.15f}, {0.5f, -0.15f, false, false, 0.15f}, {0.2f, 0.9f, true, true, -0.1f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << ", " << c.y);
        const engine::Vector3 point = at(c.x, c.y);
        EXPECT_EQ(CameraExtensions::WorldPointInViewport(camera, point), c.inside);
        EXPECT_EQ(CameraExtensions::WorldPointInViewport(camera, point, engine::Vector2(0.2f, 0.1f)), c.insideWithBuffer);
        EXPECT_NEAR(CameraExtensions::OutsideViewportFactor(camera, point), c.factor, 1e-4f);
    }
    // Depth plays no part in front of the camera: the centre far beyond the far plane still counts as inside.
    EXPECT_TRUE(CameraExtensions::WorldPointInViewport(camera, camera->ViewportToWorldPoint(engine::Vector3(0.5f, 0.5f, 5000))));

    // Without a camera a point is out of view however large the buffer, and the factor is a fixed
    // 1, which also reads as outside.
    EXPECT_FALSE(CameraExtensions::WorldPointInViewport(nullptr, engine::Vector3()));
    EXPECT_FALSE(CameraExtensions::WorldPointInViewport(nullptr, engine::Vector3(), engine::Vector2(5, 5)));
    EXPECT_EQ(CameraExtensions::OutsideViewportFactor(nullptr, engine::Vector3()), 1.0f);
}

TEST_F(CameraExtensionsTest, APointBehindAPerspectiveCameraIsNeverInView) {
    auto* camera = engine::GameObject::Create("Camera")->AddComponent<engine::Camera>();
    engine::Transform* transform = camera->GetTransform();
    transform->SetPosition(engine::Vector3(4, 1, -10));
    // Turned, so that behind means the camera's own depth and not the world's z.
    transform->SetRotation(engine::Quaternion::Euler(20, 35, 0));
    const engine::Vector3 eye = transform->GetPosition();
    const engine::Vector2 buffer(0.2f, 0.1f);
    const engine::Vector3 viewports[] = {{0.5f, 0.5f, 10}, {0.2f, 0.9f, 10}, {0.95f, 0.1f, 0.5f}, {0.5f, 0.5f, 5000}};
    for (const engine::Vector3& viewport : viewports) {
        SCOPED_TRACE(testing::Message() << viewport.x << ", " << viewport.y << ", " << viewport.z);
        const engine::Vector3 ahead = camera->ViewportToWorldPoint(viewport);
        // Reflects the point through the eye, so its offset from the camera changes sign on every
        // axis. The perspective divide cancels the two signs, which is why x and y come out the
        // same and only depth tells the points apart.
        const engine::Vector3 mirrored = eye * 2.0f - ahead;
        EXPECT_TRUE(CameraExtensions::WorldPointInViewport(camera, ahead));
        EXPECT_TRUE(CameraExtensions::WorldPointInViewport(camera, ahead, buffer));
        // Mirrored through the eye it projects onto the very same viewport point; it must not count.
        const engine::Vector3 projected = camera->WorldToViewportPoint(mirrored);
        EXPECT_NEAR(projected.x, viewport.x, 1e-3f);
        EXPECT_NEAR(projected.y, viewport.y, 1e-3f);
        EXPECT_FALSE(CameraExtensions::WorldPointInViewport(camera, mirrored));
        EXPECT_FALSE(CameraExtensions::WorldPointInViewport(camera, mirrored, buffer));
    }
    // Depth is exactly 0 here, so the test for being in front has to be strict.
    EXPECT_FALSE(CameraExtensions::WorldPointInViewport(camera, eye)) << "on the camera's own plane";

    // An orthographic view does not flip what lies behind it; depth stays out of its test.
    camera->orthographic = true;
    // The centre is used because its mirror image stays at the centre. An off-centre point would
    // land on the opposite side in an orthographic view, for example (0.2, 0.9) at (0.8, 0.1).
    EXPECT_TRUE(CameraExtensions::WorldPointInViewport(camera, eye * 2.0f - camera->ViewportToWorldPoint(viewports[0])));
}

}  // namespace
