/*
 * Pins down the rotation conventions of the engine's quaternions: which way positive angles turn,
 * the order in which Euler angles apply, and how rotations convert to and from matrices, angle and
 * axis, and yaw. Most checks rotate a basis vector and compare where it lands, or measure the
 * angle between two rotations, because a quaternion and its negative describe the same turn.
 * Degenerate input, such as the zero quaternion or a look direction parallel to up, has a defined
 * result too.
 */
#include "engine/math/Matrix4x4.h"
#include "engine/math/Quaternion.h"
#include "support/EngineTest.h"

namespace {

using engine::Matrix4x4;
using engine::Quaternion;
using engine::Vector3;
using QuaternionTest = testing_support::EngineTest;

// Compares by component with a small tolerance, since the sines and cosines behind a 90 degree
// turn are rounded and seldom give exact zeros.
void ExpectNear(const Vector3& actual, const Vector3& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-5f);
    EXPECT_NEAR(actual.y, expected.y, 1e-5f);
    EXPECT_NEAR(actual.z, expected.z, 1e-5f);
}

TEST_F(QuaternionTest, PositiveAnglesTurnForwardDownAndRight) {
    ExpectNear(Quaternion::Euler(90, 0, 0) * Vector3::Forward(), Vector3::Down());
    ExpectNear(Quaternion::Euler(0, 90, 0) * Vector3::Forward(), Vector3::Right());
    ExpectNear(Quaternion::Euler(0, 0, 90) * Vector3::Up(), Vector3::Left());
}

TEST_F(QuaternionTest, EulerAppliesZThenXThenYAboutFixedAxes) {
    // Other orders would give Right and Left here.
    ExpectNear(Quaternion::Euler(90, 90, 0) * Vector3::Forward(), Vector3::Down());
    // Z goes first and takes up to left, then Y takes left to forward. With Y first, up would stay
    // put and end at left.
    ExpectNear(Quaternion::Euler(0, 90, 90) * Vector3::Up(), Vector3::Forward());
    const Quaternion q = Quaternion::Euler(20, 30, 40);
    // A product applies its rightmost factor first, so this reads Z by 40, X by 20, then Y by 30,
    // matching the x, y, z arguments 20, 30, 40 above.
    const Quaternion composed = Quaternion::AngleAxis(30, Vector3::Up()) * Quaternion::AngleAxis(20, Vector3::Right()) *
                                Quaternion::AngleAxis(40, Vector3::Forward());
    EXPECT_LT(Quaternion::Angle(q, composed), 0.01f);
}

TEST_F(QuaternionTest, EulerAnglesReadBackInZeroTo360) {
    const Vector3 cases[] = {{10, 20, 30}, {-45, 170, 5}, {80, -90, 270}, {0, 359, 0}};
    for (const Vector3& degrees : cases) {
        const Quaternion q = Quaternion::Euler(degrees);
        // The angles themselves need not match the input: -45 has to come back as something within
        // 0 to 360, and different triples can describe one rotation. So the triple is turned into
        // a quaternion again and the rotations are compared.
        const Vector3 back = q.EulerAngles();
        for (int i = 0; i < 3; ++i) {
            EXPECT_GE(back[i], 0.0f);
            EXPECT_LT(back[i], 360.0f);
        }
        EXPECT_LT(Quaternion::Angle(Quaternion::Euler(back), q), 0.05f) << degrees.x << " " << degrees.y;
    }
}

TEST_F(QuaternionTest, LookRotationPointsForwardAlongTheGivenDirection) {
    EXPECT_EQ(Quaternion::LookRotation(Vector3::Forward()), Quaternion::Identity());
    ExpectNear(Quaternion::LookRotation(Vector3::Right()) * Vector3::Forward(), Vector3::Right());
    // A quarter turn about up that takes forward to right also takes right to back, which shows
    // that no mirroring crept in.
    ExpectNear(Quaternion::LookRotation(Vector3::Right()) * Vector3::Right(), Vector3::Back());
    // The up hint only chooses the roll.
    const Quaternion rolled = Quaternion::LookRotation(Vector3::Forward(), Vector3::Right());
    // With right as the up hint, forward is unmoved and only the model's up swings over to right.
    ExpectNear(rolled * Vector3::Forward(), Vector3::Forward());
    ExpectNear(rolled * Vector3::Up(), Vector3::Right());
    const Vector3 direction = Vector3(1, 2, 3).Normalized();
    ExpectNear(Quaternion::LookRotation(direction) * Vector3::Forward(), direction);
    // Looking straight up still gives a valid rotation.
    ExpectNear(Quaternion::LookRotation(Vector3::Up()) * Vector3::Forward(), Vector3::Up());
}

TEST_F(QuaternionTest, ZeroQuaternionActsAsIdentity) {
    const Quaternion zero(0, 0, 0, 0);
    ExpectNear(zero * Vector3(1, 2, 3), Vector3(1, 2, 3));
    EXPECT_TRUE(Matrix4x4::Rotate(zero).IsIdentity());
    // Normalising cannot divide by a length of zero, so identity is the fallback.
    EXPECT_EQ(zero.Normalized(), Quaternion::Identity());
    EXPECT_FLOAT_EQ(Quaternion::Angle(zero, Quaternion::Identity()), 0.0f);
}

TEST_F(QuaternionTest, FromMatrixRecoversTheRotation) {
    const Quaternion cases[] = {Quaternion::Identity(), Quaternion::Euler(10, 20, 30), Quaternion::Euler(-80, 45, 170),
                                Quaternion::AngleAxis(179, Vector3(1, 1, 0)), Quaternion::Euler(0, 270, 0)};
    for (const Quaternion& q : cases) {
        const Quaternion back = Quaternion::FromMatrix(Matrix4x4::Rotate(q));
        // The result is given with w at or above zero. Euler(0, 270, 0) has w = cos(135 degrees),
        // about -0.71, so it may come back with all signs flipped, and only the angle between the
        // two is compared.
        EXPECT_GE(back.w, 0.0f);
        EXPECT_LT(Quaternion::Angle(back, q), 0.05f);
    }
}

TEST_F(QuaternionTest, FromMatrixKeepsPositiveSignsOnZeroDifferencesAndIgnoresScale) {
    // Half a turn about Y, written exactly: every off-diagonal difference is zero.
    const Quaternion half = Quaternion::FromMatrix(Matrix4x4::Scale({-1, 1, -1}));
    EXPECT_EQ(half.x, 0.0f);
    EXPECT_EQ(half.y, 1.0f);
    EXPECT_EQ(half.z, 0.0f);
    EXPECT_EQ(half.w, 0.0f);
    // The matrix is read as it is: a uniform scale of 2 gives w = sqrt(7) / 2.
    const Quaternion scaled = Quaternion::FromMatrix(Matrix4x4::Scale({2, 2, 2}));
    // Here 7 is 1 plus the diagonal sum 2 + 2 + 2. The result is about 1.32, so a scaled matrix
    // does not give a unit quaternion.
    EXPECT_FLOAT_EQ(scaled.w, std::sqrt(7.0f) / 2.0f);
    EXPECT_FLOAT_EQ(scaled.x, 0.0f);
}

TEST_F(QuaternionTest, YawReadsAndBuildsTheTurnAboutUp) {
    // The pitch of 30 must not leak into the yaw, and a negative yaw reads back in the 0 to 360
    // range.
    EXPECT_NEAR(Quaternion::Euler(30, 200, 0).Yaw(), 200.0f, 1e-3f);
    EXPECT_NEAR(Quaternion::FromYaw(-90).Yaw(), 270.0f, 1e-3f);
    ExpectNear(Quaternion::FromYaw(90) * Vector3::Forward(), Vector3::Right());
}

TEST_F(QuaternionTest, RotateTowardsStopsAtTheMaximumAngle) {
    const Quaternion target = Quaternion::FromYaw(90);
    // The target is 90 degrees away, so a limit of 30 stops a third of the way there, while 120 is
    // more than enough and lands on the target.
    EXPECT_NEAR(Quaternion::Angle(Quaternion::Identity(), Quaternion::RotateTowards({}, target, 30)), 30.0f, 1e-2f);
    EXPECT_EQ(Quaternion::RotateTowards({}, target, 120), target);
}

TEST_F(QuaternionTest, ToAngleAxisInvertsAngleAxis) {
    float degrees = 0;
    Vector3 axis;
    // The axis need not have unit length: (0, 3, 4) has length 5 and reads back as (0, 0.6, 0.8).
    Quaternion::AngleAxis(75, Vector3(0, 3, 4)).ToAngleAxis(degrees, axis);
    EXPECT_NEAR(degrees, 75.0f, 1e-3f);
    ExpectNear(axis, Vector3(0, 0.6f, 0.8f));
}

}  // namespace
