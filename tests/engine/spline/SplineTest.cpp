/*
 * Tests the spline's mapping from a parameter between 0 and 1 to positions, tangents and
 * orientations. The parameter is a share of arc length, not of the node count, and results are in
 * world space, so moving, scaling or turning the transform changes them.
 */
#include <cmath>

#include "engine/scene/GameObject.h"
#include "engine/spline/Spline.h"
#include "support/EngineTest.h"

namespace {

using engine::Quaternion;
using engine::Spline;
using engine::Vector3;

class SplineTest : public testing_support::EngineTest {
protected:
    static Spline* Make(std::initializer_list<Vector3> points) {
        auto* spline = engine::GameObject::Create("Track")->AddComponent<Spline>();
        for (const Vector3& p : points) spline->AddNode(p);
        return spline;
    }
};

void ExpectNear(const Vector3& a, const Vector3& b, float tolerance = 1e-3f) {
    EXPECT_NEAR(a.x, b.x, tolerance);
    EXPECT_NEAR(a.y, b.y, tolerance);
    EXPECT_NEAR(a.z, b.z, tolerance);
}

TEST_F(SplineTest, ParameterFollowsArcLengthAcrossUnevenSegments) {
    // Segments of length 1 and 3 make a parameter counted by nodes differ from one counted by
    // length: t = 0.5 must give x = 2, not the middle node at x = 1.
    Spline* line = Make({{0, 0, 0}, {1, 0, 0}, {4, 0, 0}});
    EXPECT_NEAR(line->Length(), 4.0f, 1e-3f);
    EXPECT_EQ(line->SegmentCount(), 2);
    for (const float t : {0.0f, 0.1f, 0.25f, 0.5f, 0.9f, 1.0f}) ExpectNear(line->GetPosition(t), {4 * t, 0, 0});
    EXPECT_NEAR(line->GetSegmentParameter(1, 0.0f), 0.25f, 1e-3f);
    // Segment 1 starts after 1 of 4 units, at 0.25. Its middle lies at 1 + 1.5 = 2.5 units, and
    // 2.5 / 4 is 0.625.
    EXPECT_NEAR(line->GetSegmentParameter(1, 0.5f), 0.625f, 1e-3f);
    ExpectNear(line->GetTangent(0.7f), {1, 0, 0});

    // A curve: equal steps of t cover equal distances.
    Spline* bend = Make({{0, 0, 0}, {5, 0, 0}, {5, 0, 5}, {10, 3, 9}});
    const float length = bend->Length();
    float travelled = 0.0f;
    for (int i = 1; i <= 200; ++i) {
        // Straight chords stand in for the arcs, so they come out slightly short on a bend; the
        // tolerances allow for that.
        const float step = Vector3::Distance(bend->GetPosition((i - 1) / 200.0f), bend->GetPosition(i / 200.0f));
        EXPECT_NEAR(step, length / 200.0f, length / 200.0f * 0.02f);
        travelled += step;
    }
    EXPECT_NEAR(travelled, length, length * 1e-3f);
}

TEST_F(SplineTest, NodesPassedThroughAndTheTransformPlacesTheCurve) {
    Spline* s = Make({{0, 0, 0}, {2, 1, 0}, {4, 0, 3}});
    ExpectNear(s->GetPosition(0.0f), s->GetNodePosition(0));
    // The two segments differ in length, so the middle node is not at 0.5 and its parameter has to
    // be asked for.
    ExpectNear(s->GetPosition(s->GetSegmentParameter(1, 0.0f)), s->GetNodePosition(1));
    ExpectNear(s->GetPosition(1.0f), s->GetNodePosition(2));
    const float before = s->Length();
    s->GetTransform()->SetPosition({10, 0, 0});
    s->GetTransform()->SetLocalScale({2, 2, 2});
    EXPECT_NEAR(s->Length(), before * 2.0f, 1e-3f);
    // The last node (4, 0, 3) is doubled and then moved by 10 along x, which gives (18, 0, 6).
    ExpectNear(s->GetPosition(1.0f), {18, 0, 6});
    // The new position is given in the spline's local space: 4 * 2 + 10 is again 18.
    s->SetNodePosition(2, {4, 0, 0});
    ExpectNear(s->GetPosition(1.0f), {18, 0, 0});
    s->SetNodePosition(7, {0, 0, 0});
    EXPECT_TRUE(Logged("out of range"));
}

TEST_F(SplineTest, OrientationFacesTheTangentOrBlendsNodeRotations) {
    Spline* s = Make({{0, 0, 0}, {0, 0, 10}});
    ExpectNear(s->GetOrientation(0.5f) * Vector3::Forward(), {0, 0, 1});
    s->rotationMode = engine::SplineRotationMode::Node;
    s->SetNodeOrientation(0, Quaternion::Identity());
    s->SetNodeOrientation(1, Quaternion::Euler(0, 0, 90));
    const Quaternion halfway = s->GetOrientation(0.5f);
    EXPECT_NEAR(Quaternion::Angle(halfway, Quaternion::Euler(0, 0, 45)), 0.0f, 0.1f);
    // Node 0 has the identity rotation, so at t = 0 only the transform's turn remains. The same
    // turn carries the local +Z tangent to world +X.
    s->GetTransform()->SetEulerAngles({0, 90, 0});
    EXPECT_NEAR(Quaternion::Angle(s->GetOrientation(0.0f), Quaternion::Euler(0, 90, 0)), 0.0f, 0.1f);
    ExpectNear(s->GetTangent(0.5f), {1, 0, 0});
}

}  // namespace
