/*
 * Checks boxes, rays, planes and 2D rectangles at their edges, where the types differ: box faces
 * count as inside and touching, while a rectangle's maximum edges do not. Ray distances are in
 * world units, because a ray normalises its direction.
 */
#include "engine/math/Bounds.h"
#include "engine/math/Plane.h"
#include "engine/math/Ray.h"
#include "engine/math/Rect.h"
#include "support/EngineTest.h"

namespace {

using engine::Bounds;
using engine::Ray;
using engine::Vector2;
using engine::Vector3;
using BoundsTest = testing_support::EngineTest;

TEST_F(BoundsTest, GrowsToIncludePointsAndBoxes) {
    // The second argument is the full size, so a size of 2 reaches 1 to each side of the centre.
    Bounds b({0, 0, 0}, {2, 2, 2});
    EXPECT_EQ(b.Min(), Vector3(-1, -1, -1));
    EXPECT_EQ(b.Max(), Vector3(1, 1, 1));
    b.Encapsulate(Vector3(3, 0, 0));
    EXPECT_EQ(b.Min(), Vector3(-1, -1, -1));
    EXPECT_EQ(b.Max(), Vector3(3, 1, 1));
    EXPECT_EQ(b.center, Vector3(1, 0, 0));
    // This box spans 4.5 to 5.5 in y, so only the top moves.
    b.Encapsulate(Bounds({0, 5, 0}, {1, 1, 1}));
    EXPECT_EQ(b.Max(), Vector3(3, 5.5f, 1));
    // Expand adds to the full size, not to each side: 4, 6.5 and 2 become 6, 8.5 and 4.
    b.Expand(2);
    EXPECT_EQ(b.Size(), Vector3(6, 8.5f, 4));
}

TEST_F(BoundsTest, ContainsClosestPointAndIntersects) {
    const Bounds b({0, 0, 0}, {2, 2, 2});
    EXPECT_TRUE(b.Contains({1, 1, 1})) << "faces count as inside";
    EXPECT_FALSE(b.Contains({1.01f, 0, 0}));
    // Each axis is clamped by itself: 5 to 1, 0.5 kept, -3 to -1.
    EXPECT_EQ(b.ClosestPoint({5, 0.5f, -3}), Vector3(1, 0.5f, -1));
    EXPECT_EQ(b.ClosestPoint({0.5f, 0, 0}), Vector3(0.5f, 0, 0));
    EXPECT_FLOAT_EQ(b.SqrDistance({3, 0, 0}), 4.0f);
    EXPECT_TRUE(b.Intersects(Bounds({2, 0, 0}, {2, 2, 2}))) << "touching faces";
    EXPECT_FALSE(b.Intersects(Bounds({2.5f, 0, 0}, {2, 2, 2})));
}

TEST_F(BoundsTest, RaysHitBoxesAndPlanes) {
    const Bounds b({0, 0, 5}, {2, 2, 2});
    float distance = -1;
    // The near face is at z = 4. The distance is 4 and not 4 / 3 although the direction was given
    // with length 3.
    EXPECT_TRUE(b.IntersectRay(Ray({0, 0, 0}, {0, 0, 3}), distance));
    EXPECT_FLOAT_EQ(distance, 4.0f);
    EXPECT_FALSE(b.IntersectRay(Ray({0, 0, 0}, Vector3::Back())));
    EXPECT_FALSE(b.IntersectRay(Ray({0, 3, 0}, Vector3::Forward())));
    // A ray that starts inside hits at distance 0.
    EXPECT_TRUE(b.IntersectRay(Ray({0, 0, 5}, Vector3::Up()), distance));
    EXPECT_FLOAT_EQ(distance, 0.0f);

    const Ray ray({0, 10, 0}, {0, -2, 0});
    EXPECT_EQ(ray.direction, Vector3::Down());
    EXPECT_EQ(ray.GetPoint(4), Vector3(0, 6, 0));
    const engine::Plane ground(Vector3::Up(), Vector3(0, 1, 0));
    EXPECT_FLOAT_EQ(ground.GetDistanceToPoint({3, 4, 5}), 3.0f);
    float enter = 0;
    EXPECT_TRUE(ground.Raycast(ray, enter));
    EXPECT_FLOAT_EQ(enter, 9.0f);
    // A miss still sets the distance: 0 for a parallel ray, negative when the plane lies behind,
    // so a caller can tell them apart.
    EXPECT_FALSE(ground.Raycast(Ray({0, 10, 0}, Vector3::Right()), enter));
    EXPECT_EQ(enter, 0.0f);
    EXPECT_FALSE(ground.Raycast(Ray({0, 10, 0}, Vector3::Up()), enter));
    EXPECT_LT(enter, 0.0f);
}

TEST_F(BoundsTest, RectEdgesAndContainment) {
    engine::Rect r(1, 2, 3, 4);
    EXPECT_EQ(r.XMax(), 4.0f);
    EXPECT_EQ(r.YMax(), 6.0f);
    EXPECT_EQ(r.Center(), Vector2(2.5f, 4));
    EXPECT_TRUE(r.Contains({1, 2}));
    EXPECT_FALSE(r.Contains({4, 2})) << "the maximum edge is outside";
    // Moving the left edge keeps the right one at 4, so the width grows from 3 to 4.
    r.SetXMin(0);
    EXPECT_EQ(r.width, 4.0f);
    EXPECT_EQ(r.XMax(), 4.0f);
    EXPECT_TRUE(r.Overlaps(engine::Rect::MinMaxRect(3, 5, 9, 9)));
    EXPECT_FALSE(r.Overlaps(engine::Rect::MinMaxRect(4, 0, 9, 9)));
    EXPECT_EQ(r.PointToNormalized({2, 4}), Vector2(0.5f, 0.5f));
}

}  // namespace
