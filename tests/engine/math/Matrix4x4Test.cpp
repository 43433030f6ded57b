/*
 * Checks the engine's 4x4 matrices by composing, inverting and projecting with results worked out
 * by hand. Near compares whole matrices, while points sent through a matrix and back judge an
 * inverse by its effect. Poses built from translation, rotation and scale get a table of their
 * own, because they must invert at very different sizes and still give the zero matrix when flat.
 */
#include <algorithm>
#include <cmath>

#include "engine/math/Matrix4x4.h"
#include "support/EngineTest.h"

namespace {

using engine::Matrix4x4;
using engine::Quaternion;
using engine::Vector3;
using Matrix4x4Test = testing_support::EngineTest;

// The comparison is strict, so a tolerance of 0 demands equal elements.
bool Near(const Matrix4x4& a, const Matrix4x4& b, float tolerance) {
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j)
            if (std::fabs(a(i, j) - b(i, j)) > tolerance) return false;
    return true;
}

TEST_F(Matrix4x4Test, InverseUndoesTrs) {
    const Matrix4x4 trs = Matrix4x4::TRS({1, -2, 3}, Quaternion::Euler(10, 70, -30), {2, 0.5f, 3});
    const Matrix4x4 inverse = trs.Inverse();
    EXPECT_TRUE(Near(trs * inverse, Matrix4x4::Identity(), 1e-5f));
    EXPECT_TRUE(Near(inverse * trs, Matrix4x4::Identity(), 1e-5f));
    const Vector3 p{4, 5, 6};
    const Vector3 back = inverse.MultiplyPoint3x4(trs.MultiplyPoint3x4(p));
    EXPECT_NEAR(back.x, p.x, 1e-4f);
    EXPECT_NEAR(back.y, p.y, 1e-4f);
    EXPECT_NEAR(back.z, p.z, 1e-4f);
    // A rotation has determinant 1 and a translation adds nothing, so only the scales count: 2 *
    // 0.5 * 3 = 3, and 1/3 for the inverse.
    EXPECT_NEAR(trs.Determinant(), 3.0f, 1e-4f);
    EXPECT_NEAR(inverse.Determinant(), 1.0f / 3.0f, 1e-5f);
}

TEST_F(Matrix4x4Test, SingularMatrixInvertsToZero) {
    const Matrix4x4 flat = Matrix4x4::Scale({1, 0, 1});
    EXPECT_FLOAT_EQ(flat.Determinant(), 0.0f);
    EXPECT_TRUE(Near(flat.Inverse(), Matrix4x4::Zero(), 0.0f));
}

TEST_F(Matrix4x4Test, TrsAppliesScaleThenRotationThenTranslation) {
    const Matrix4x4 trs = Matrix4x4::TRS({0, 0, 10}, Quaternion::FromYaw(90), {2, 2, 2});
    // Forward (0, 0, 1) is scaled to (0, 0, 2), turned to (2, 0, 0) and moved to (2, 0, 10).
    // MultiplyVector below leaves out the move.
    EXPECT_EQ(trs.MultiplyPoint3x4(Vector3::Forward()), Vector3(2, 0, 10));
    EXPECT_EQ(trs.MultiplyVector(Vector3::Forward()), Vector3(2, 0, 0));
    // Indices are row, then column, so the translation sits in column 3.
    EXPECT_FLOAT_EQ(trs(0, 3), 0.0f);
    EXPECT_FLOAT_EQ(trs(2, 3), 10.0f);
}

TEST_F(Matrix4x4Test, PerspectiveMapsNearAndFarToClipEnds) {
    const Matrix4x4 p = Matrix4x4::Perspective(60, 16.0f / 9.0f, 0.3f, 1000);
    // Depth grows along +z, and clip depth runs from -1 at the near plane to 1 at the far one.
    EXPECT_NEAR(p.MultiplyPoint({0, 0, 0.3f}).z, -1.0f, 1e-4f);
    EXPECT_NEAR(p.MultiplyPoint({0, 0, 1000}).z, 1.0f, 1e-4f);
    const Matrix4x4 o = Matrix4x4::Ortho(-2, 2, -1, 1, 0, 10);
    EXPECT_EQ(o.MultiplyPoint({2, 1, 10}), Vector3(1, 1, 1));
}

}  // namespace

namespace {

// Poses take a shorter road than other matrices; small, large and near-flat ones must still invert.
TEST_F(Matrix4x4Test, PosesOfEveryScaleInvert) {
    struct Case {
        Vector3 scale;
        Vector3 at;
    };
    const Case cases[] = {{{1, 1, 1}, {0, 0, 0}},      {{0.01f, 0.01f, 0.01f}, {1, 2, 3}}, {{0.001f, 1, 1}, {5, 0, 0}},
                          {{250, 1, 1}, {-40, 7, 1}},  {{1, 1, 1}, {1e5f, -3e4f, 2}},     {{2, 0.5f, 3}, {0, -9, 0}}};
    for (const Case& c : cases) {
        const Matrix4x4 pose = Matrix4x4::TRS(c.at, Quaternion::Euler(30, -50, 10), c.scale);
        const Matrix4x4 inverse = pose.Inverse();
        const Vector3 p{0.25f, -2, 4};
        const Vector3 back = inverse.MultiplyPoint3x4(pose.MultiplyPoint3x4(p));
        // Floats carry the point out to the translation and back, losing what a float of that size
        // cannot hold at the smallest scale.
        const float smallest = std::min({c.scale.x, c.scale.y, c.scale.z});
        // The second case lies 3.74 from the origin at scale 0.01 and gets 1e-4 + 4.8e-7 * 3.74 /
        // 0.01, about 2.8e-4. The fifth, some 104,400 away at scale 1, gets about 0.05.
        const float tolerance = 1e-4f + 4.0f * 1.2e-7f * c.at.Magnitude() / smallest;
        EXPECT_NEAR(back.x, p.x, tolerance) << c.scale.x << " " << c.at.x;
        EXPECT_NEAR(back.y, p.y, tolerance) << c.scale.x << " " << c.at.x;
        EXPECT_NEAR(back.z, p.z, tolerance) << c.scale.x << " " << c.at.x;
        EXPECT_FLOAT_EQ(inverse(3, 3), 1.0f);
    }
    // Flat in one axis: no inverse, whichever road.
    EXPECT_TRUE(Near(Matrix4x4::TRS({1, 2, 3}, Quaternion::Euler(0, 40, 0), {1, 0, 1}).Inverse(), Matrix4x4::Zero(), 0.0f));
}

}  // namespace
