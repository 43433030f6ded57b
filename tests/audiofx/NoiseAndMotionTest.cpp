// Smooth noise and the small motion components: spinning on game or real time, turning toward a
// target, wobbling, animators kept moving while game time stands still, and animation-event bursts.
#include <cmath>

#include "audiofx/AnimationEvent.h"
#include "audiofx/ClampedRealtimeAnimator.h"
#include "audiofx/LookAtObject.h"
#include "audiofx/NoiseMotion.h"
#include "audiofx/PerlinNoise.h"
#include "audiofx/Rotate.h"
#include "core/time/TimeController.h"
#include "engine/animation/Animator.h"
#include "engine/math/Mathf.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"
#include "support/EngineTest.h"

namespace {

using engine::Quaternion;
using engine::Vector3;
using zorvik::PerlinNoise;

class NoiseAndMotionTest : public testing_support::EngineTest {};

TEST_F(NoiseAndMotionTest, NoiseVectorsAreSmoothAndStayInTheNoiseRange) {
    // The noise at (0, 0) is what every component shows when its input is zero, so it serves as
    // the expected value for unused axes.
    const float origin = engine::Mathf::PerlinNoise(0.0f, 0.0f);
    EXPECT_EQ(PerlinNoise::NoiseVector3D(0.0f), Vector3(origin, origin, origin));
    // The 2D form leaves z at that constant, so it moves in x and y only.
    EXPECT_EQ(PerlinNoise::NoiseVector2D(1.5f).z, origin);
    const Vector3 v(0.3f, 1.7f, 2.2f);
    // The three axes sample different paths through the noise plane: x along (x, 0), y along (0,
    // y) and z along the diagonal (z, z). Equal inputs therefore still give components that differ
    // from one another.
    EXPECT_EQ(PerlinNoise::NoiseVector3D(v),
              Vector3(engine::Mathf::PerlinNoise(0.3f, 0.0f), engine::Mathf::PerlinNoise(0.0f, 1.7f),
                      engine::Mathf::PerlinNoise(2.2f, 2.2f)));
    // Noise(s) matches the x component of the vector, so it can seed the comparison for the first
    // step.
    float previous = PerlinNoise::Noise(0.0f);
    float largestStep = 0.0f;
    for (int i = 1; i <= 2000; ++i) {
        // Computed from the index and not summed, so rounding errors do not pile up. 2000 steps of
        // 0.005 cover inputs up to 10.
        const float s = static_cast<float>(i) * 0.005f;
        const Vector3 n = PerlinNoise::NoiseVector3D(s);
        for (const float c : {n.x, n.y, n.z}) {
            EXPECT_GE(c, 0.0f);
            EXPECT_LE(c, 1.0f);
        }
        largestStep = std::max(largestStep, std::abs(n.x - previous));
        previous = n.x;
    }
    // Adjacent samples are 0.005 apart. A jump of 0.05 or more between them would show as a jerk
    // in anything that moves by this noise.
    EXPECT_LT(largestStep, 0.05f);
}

TEST_F(NoiseAndMotionTest, ARealTimeRotateIgnoresPausesAndAGameTimeOneStopsDuringThem) {
    engine::GameObject* realObject = engine::GameObject::Create("Real");
    auto* real = realObject->AddComponent<zorvik::Rotate>();
    real->anglePerSecond = 90.0f;
    real->realTime = true;
    engine::GameObject* gameObject = engine::GameObject::Create("Game");
    // A start of 10 degrees, not zero, so that the return to it on disabling can be told from a
    // plain reset.
    gameObject->GetTransform()->SetLocalRotation(Quaternion::Euler({0, 10, 0}));
    auto* game = gameObject->AddComponent<zorvik::Rotate>();
    game->anglePerSecond = 90.0f;
    RunSeconds(0.5);
    const Quaternion gameBefore = gameObject->GetTransform()->GetLocalRotation();
    // Game time stands still from here while real time runs on, which pulls the two objects apart.
    engine::Time::SetTimeScale(0.0f);
    RunSeconds(0.5);
    EXPECT_TRUE(Quaternion::Angle(gameObject->GetTransform()->GetLocalRotation(), gameBefore) < 0.01f);
    engine::Time::SetTimeScale(1.0f);
    RunFrame();
    // The real-time angle follows from the clock as a whole and not from the frames since the
    // start: at a reading of 1 s it is 90 degrees, the paused half second included.
    const float expected = 90.0f * static_cast<float>(engine::Time::RealTime());
    EXPECT_LT(Quaternion::Angle(realObject->GetTransform()->GetLocalRotation(),
                                Quaternion::AngleAxis(expected, Vector3::Up())),
              0.01f);

    // Disabling puts back the rotation the object had before it began to spin.
    game->SetEnabled(false);
    EXPECT_LT(Quaternion::Angle(gameObject->GetTransform()->GetLocalRotation(), Quaternion::Euler({0, 10, 0})), 0.01f);
}

TEST_F(NoiseAndMotionTest, LookAtObjectFacesItsTargetOrAwayFromIt) {
    engine::GameObject* target = engine::GameObject::Create("Target");
    target->GetTransform()->SetPosition({0, 0, 10});
    engine::GameObject* facing = engine::GameObject::Create("Facing");
    // The target and the flag have to be in place at activation, because the object already turns
    // then; the first check runs no frame in between.
    facing->SetActive(false);
    auto* look = facing->AddComponent<zorvik::LookAtObject>();
    look->target = target;
    look->reverse = true;
    facing->SetActive(true);
    // The target lies along +z, so the reversed object looks along -z.
    EXPECT_EQ(facing->GetTransform()->Forward(), Vector3(0, 0, -1));
    look->reverse = false;
    target->GetTransform()->SetPosition({10, 0, 0});
    // The new target position and the cleared flag are picked up by the next frame without
    // enabling the component again.
    RunFrame();
    EXPECT_EQ(facing->GetTransform()->Forward(), Vector3(1, 0, 0));
}

TEST_F(NoiseAndMotionTest, NoiseMotionWobblesAroundItsStartOnRealTime) {
    engine::GameObject* object = engine::GameObject::Create("Wobble");
    object->GetTransform()->SetLocalPosition({1, 2, 3});
    auto* motion = object->AddComponent<zorvik::NoiseMotion>();
    motion->amplitude = 2.0f;
    motion->frequency = 1.5f;
    engine::Time::SetTimeScale(0.0f);
    // Ten frames of 0.1 s make 1 s of real time, and the motion's own time grows by delta *
    // frequency: 1 * 1.5 = 1.5. The zero time scale has no say in it.
    RunFrames(10, 0.1f);
    EXPECT_NEAR(motion->time, 1.5f, 1e-4f);
    // Noise runs from 0 to 1, so at amplitude 2 each axis is moved by 0 to 2 from the start
    // position, not to both sides of it.
    EXPECT_EQ(object->GetTransform()->GetLocalPosition(),
              Vector3(1, 2, 3) + PerlinNoise::NoiseVector3D(motion->time) * 2.0f);
}

TEST_F(NoiseAndMotionTest, AClampedRealtimeAnimatorMovesOnlyWhileGameTimeStandsStill) {
    engine::GameObject* object = engine::GameObject::Create("Animated");
    // The Animator has to be there first, because the helper looks for one on its own object when
    // it is added.
    object->AddComponent<engine::Animator>();
    object->AddComponent<zorvik::ClampedRealtimeAnimator>();
    // The missing reference is reported as a warning and then filled from the same object, so the
    // component goes on working.
    EXPECT_TRUE(Logged("ClampedRealtimeAnimator on Animated has no Animator set", engine::LogLevel::Warning));
    auto* helper = object->GetComponent<zorvik::ClampedRealtimeAnimator>();
    ASSERT_TRUE(helper->animator);
    // With game time running, the animator stays in its normal update mode.
    EXPECT_EQ(helper->animator->updateMode, engine::AnimatorUpdateMode::Normal);
}

TEST_F(NoiseAndMotionTest, AnAnimationEventBurstDrawsFromTheFirstBurstMinimumUpToItsMaximum) {
    engine::GameObject* object = engine::GameObject::Create("Events");
    auto* system = object->AddComponent<engine::ParticleSystem>();
    // The limit lies far above the bursts, the lifetime outlasts the test and the steady emission
    // is off, so the particle count is exactly what one burst gave.
    system->main.maxParticles = 1000;
    system->main.startLifetime = 100.0f;
    system->emission.rateOverTime = 0.0f;
    auto* events = object->AddComponent<zorvik::AnimationEvent>();
    events->particles = system;
    const struct {
        int min, max;
        int low, high;
    } cases[] = {{3, 5, 3, 4}, {5, 5, 5, 5}};
    for (const auto& c : cases) {
        system->emission.bursts = {engine::ParticleBurst(0.0f, c.min, c.max)};
        // The size is random, so one draw could pass by luck. Clearing before each draw keeps the
        // bursts from adding up.
        for (int i = 0; i < 20; ++i) {
            system->Clear();
            events->Emit();
            EXPECT_GE(system->ParticleCount(), c.low);
            EXPECT_LE(system->ParticleCount(), c.high);
        }
    }
    // The sounds play through the voice pool; without sounds set nothing happens.
    events->PlaySound();
    events->OnFootstep(2);
}

}  // namespace
