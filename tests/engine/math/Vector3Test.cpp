/*
 * Fixes the conventions and edge cases of the engine's vectors with small cases that can be worked
 * by hand. Products and signed angles settle the handedness, and the stepping functions must stop
 * at their limits or at the target. Zero or nearly zero vectors must give defined results where a
 * plain formula would divide by zero.
 */
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "support/EngineTest.h"

namespace {

using engine::Vector2;
using engine::Vector3;
using Vector3Test = testing_support::EngineTest;

TEST_F(Vector3Test, CrossIsLeftHanded) {
    EXPECT_EQ(Vector3::Cross(Vector3::Right(), Vector3::Up()), Vector3::Forward());
    EXPECT_EQ(Vector3::Cross(Vector3::Up(), Vector3::Forward()), Vector3::Right());
    EXPECT_EQ(Vector3::Cross(Vector3::Forward(), Vector3::Right()), Vector3::Up());
    // The sign agrees with yaw: turning from forward to right about up is positive.
    EXPECT_FLOAT_EQ(Vector3::SignedAngle(Vector3::Forward(), Vector3::Right(), Vector3::Up()), 90.0f);
}

TEST_F(Vector3Test, NearZeroVectorsNormaliseToZero) {
    // A length of 1e-6 counts as zero, so no direction is made out of rounding noise.
    EXPECT_EQ(Vector3(1e-6f, 0, 0).Normalized(), Vector3::Zero());
    EXPECT_EQ(Vector2(0, 1e-6f).Normalized(), Vector2::Zero());
    EXPECT_FLOAT_EQ(Vector3(3, 0, 4).Normalized().Magnitude(), 1.0f);
}

TEST_F(Vector3Test, RotateTowardsTurnsAndResizesByAtMostTheLimits) {
    // Angle and length have separate limits: the 90 degrees between the two are cut to 45, and the
    // length goes from 2 towards 4 by at most 1, giving 3.
    const Vector3 step = Vector3::RotateTowards(Vector3::Forward() * 2, Vector3::Right() * 4, 3.14159265f / 4, 1);
    EXPECT_NEAR(step.Magnitude(), 3.0f, 1e-5f);
    EXPECT_NEAR(Vector3::Angle(step, Vector3::Forward()), 45.0f, 1e-3f);
    EXPECT_NEAR(step.y, 0.0f, 1e-6f);
    // Within the limits it lands on the target; a zero magnitude change keeps the length.
    EXPECT_EQ(Vector3::RotateTowards(Vector3::Forward(), Vector3::Right() * 3, 2.0f, 5.0f), Vector3::Right() * 3);
    EXPECT_NEAR(Vector3::RotateTowards(Vector3::Forward(), Vector3::Right() * 3, 0.1f, 0.0f).Magnitude(), 1.0f, 1e-5f);
    // Opposite vectors still turn.
    const Vector3 opposite = Vector3::RotateTowards(Vector3::Forward(), Vector3::Back(), 3.14159265f / 2, 0);
    // Opposite vectors span no single plane, so only the quarter turn is checked and not the side
    // it goes to.
    EXPECT_NEAR(Vector3::Dot(opposite, Vector3::Forward()), 0.0f, 1e-5f);
    // Turning 0.4363 rad towards up leaves the length alone.
    const Vector3 hat = Vector3::RotateTowards(Vector3(5, 0, 0), Vector3::Up(), 0.4363f, 0);
    EXPECT_NEAR(hat.Magnitude(), 5.0f, 1e-4f);
    // The limit is in radians and Angle answers in degrees: 0.4363 * 57.29578 is about 25.
    EXPECT_NEAR(Vector3::Angle(hat, Vector3::Right()), 0.4363f * 57.29578f, 1e-2f);
}

TEST_F(Vector3Test, MoveTowardsNeverOvershoots) {
    EXPECT_EQ(Vector3::MoveTowards({0, 0, 0}, {10, 0, 0}, 3), Vector3(3, 0, 0));
    EXPECT_EQ(Vector3::MoveTowards({0, 0, 0}, {1, 0, 0}, 3), Vector3(1, 0, 0));
    EXPECT_EQ(Vector2::MoveTowards({0, 0}, {0, 10}, 4), Vector2(0, 4));
}

TEST_F(Vector3Test, ProjectionsAnglesAndReflection) {
    // The second vector need not have unit length: the dot product 8 over the squared length 4
    // gives 2, and 2 * (0, 2, 0) is (0, 4, 0).
    EXPECT_EQ(Vector3::Project({3, 4, 5}, {0, 2, 0}), Vector3(0, 4, 0));
    EXPECT_EQ(Vector3::Project({3, 4, 5}, Vector3::Zero()), Vector3::Zero());
    EXPECT_EQ(Vector3::ProjectOnPlane({3, 4, 5}, Vector3::Up()), Vector3(3, 0, 5));
    EXPECT_FLOAT_EQ(Vector3::Angle(Vector3::Up(), {1, 1, 0}), 45.0f);
    // A zero vector has no direction, and its angle to anything is taken as 0.
    EXPECT_FLOAT_EQ(Vector3::Angle(Vector3::Zero(), Vector3::Up()), 0.0f);
    // The part along the normal is turned round: (1, -1, 0) - 2 * (-1) * (0, 1, 0) = (1, 1, 0).
    EXPECT_EQ(Vector3::Reflect({1, -1, 0}, Vector3::Up()), Vector3(1, 1, 0));
    EXPECT_EQ(Vector3::ClampMagnitude({0, 10, 0}, 2), Vector3(0, 2, 0));
    EXPECT_EQ(Vector3::Min({1, 5, 3}, {2, 4, 3}), Vector3(1, 4, 3));
    EXPECT_EQ(Vector3::Max({1, 5, 3}, {2, 4, 3}), Vector3(2, 5, 3));
    // In two dimensions counter-clockwise is positive.
    EXPECT_FLOAT_EQ(Vector2::SignedAngle(Vector2::Right(), Vector2::Up()), 90.0f);
}

TEST_F(Vector3Test, LerpClampsAndLerpUnclampedDoesNot) {
    EXPECT_EQ(Vector3::Lerp({0, 0, 0}, {2, 0, 0}, 1.5f), Vector3(2, 0, 0));
    EXPECT_EQ(Vector3::LerpUnclamped({0, 0, 0}, {2, 0, 0}, 1.5f), Vector3(3, 0, 0));
    // Slerp blends the lengths 1 and 3 to 2 while it turns. A straight blend would cut the corner
    // at (1.5, 0, 0.5), with a length of only 1.58.
    EXPECT_NEAR(Vector3::Slerp(Vector3::Forward(), Vector3::Right() * 3, 0.5f).Magnitude(), 2.0f, 1e-5f);
}

}  // namespace
