/*
 * Checks the two effects that move the camera after its main placement: the shake, which writes a
 * local offset each frame, and the zoom, which scales the field of view and turns the node. Shakes
 * come as impulses for one frame, oneshots with a duration, and continuous ones that run until
 * ended. The tests start them, run frames of known length and compare the offset with the formula
 * or count what is still listed. An effect component that drives a continuous shake is tested
 * through the same lists.
 */
#include "hero/CameraShake.h"

#include <cmath>

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"
#include "hero/CameraZoom.h"
#include "hero/HeroCamera.h"
#include "hero/ContinuousCameraShakeEffect.h"
#include "levels/SequencedStartPodium.h"
#include "support/EngineTest.h"

namespace {

using engine::Vector3;
using zorvik::CameraShake;
using zorvik::CameraZoom;

class CameraShakeTest : public testing_support::EngineTest {
protected:
    CameraShake* MakeShake() {
        engine::GameObject* object = engine::GameObject::Create("CameraShake");
        shake = object->AddComponent<CameraShake>();
        return shake;
    }

    // The offset one impulse gives at full strength.
    static Vector3 Offset(float amplitude, float sample) {
        // The sample is a phase in whole turns. The vertical sine runs 1.7674 times as fast, so
        // the two axes do not move in step, and depth stays zero.
        const float phase = 2.0f * 3.14159265f * sample;
        return {amplitude * std::sin(phase), amplitude * std::sin(phase * 1.7674f), 0.0f};
    }

    CameraShake* shake = nullptr;
};

TEST_F(CameraShakeTest, ImpulsesBecomeOneOffsetWithoutDepthOnceTheStrengthHasRisen) {
    MakeShake();
    shake->Shake(1.0f, 0.1f);
    RunFrame();
    EXPECT_NE(shake->GetTransform()->GetLocalPosition(), Vector3::Zero()) << "the strength starts rising at once";
    RunSeconds(0.5);
    EXPECT_EQ(shake->CurrentScale(), Vector3::One()) << "about 0.35 s to reach full strength";
    // This position must be overwritten, depth included: the shake sets its offset afresh and does
    // not add to what is there.
    shake->GetTransform()->SetLocalPosition({9.0f, 9.0f, 9.0f});
    shake->Shake(1.0f, 0.1f);
    shake->Shake(0.5f, 0.3f);
    RunFrame();
    // Impulses of one frame are summed: across, sin(36°) + 0.5 * sin(108°) is about 0.588 + 0.476
    // = 1.063.
    EXPECT_EQ(shake->GetTransform()->GetLocalPosition(), Offset(1.0f, 0.1f) + Offset(0.5f, 0.3f));
    RunFrame();
    EXPECT_EQ(shake->GetTransform()->GetLocalPosition(), Vector3::Zero()) << "impulses last one frame";
}

TEST_F(CameraShakeTest, AOneSecondOneshotRampsInDecaysToZeroAndIsRemovedTheFrameAfter) {
    MakeShake();
    // The overall strength has to be full first, or its own rise would mix with the ramp measured
    // below.
    RunSeconds(0.6);
    const float start = static_cast<float>(engine::Time::GameTime());
    shake->ShakeOneshot(1.0f, 0.0f, 1.0f);  // no frequency: the phase stays put, so strength reads directly
    const float sine = std::sin(2.0f * 3.14159265f * start);
    // The strength is found by dividing by this sine, so a value near zero would make the result
    // useless.
    ASSERT_GT(std::fabs(sine), 0.05f);
    auto strength = [&] { return shake->GetTransform()->GetLocalPosition().x / sine; };

    RunFrame(0.025f);
    // One frame of 0.025 s is half of the 0.05 s ramp.
    EXPECT_NEAR(strength(), 0.5f, 1e-3f) << "half way up the ramp, before the fade";
    for (int frame = 0; frame < 19; ++frame) RunFrame(0.025f);  // 0.5 s in: the fade runs from 0.05 s to 1 s
    // f is the part of the fade that has passed, 0.45 / 0.95 or about 0.474, and the strength
    // falls with the square of the rest, to about 0.277.
    const float f = (0.5f - 0.05f) / 0.95f;
    EXPECT_NEAR(strength(), (1.0f - f) * (1.0f - f), 1e-3f);
    for (int frame = 0; frame < 20; ++frame) RunFrame(0.025f);  // 1 s in
    EXPECT_EQ(shake->OneshotCount(), 1);
    EXPECT_NEAR(shake->GetTransform()->GetLocalPosition().x, 0.0f, 1e-5f);
    RunFrame(0.01f);
    EXPECT_EQ(shake->OneshotCount(), 0);
}

TEST_F(CameraShakeTest, AContinuousShakeEndsOnlyWhileItIsStillListed) {
    MakeShake();
    RunSeconds(0.5);
    auto running = shake->StartShakeContinuous(1.0f, 2.0f);
    RunSeconds(0.2);
    EXPECT_EQ(shake->ContinuousCount(), 1);
    // An end time of -1 marks a shake that has not been ended.
    EXPECT_FLOAT_EQ(running->endTime, -1.0f);

    shake->EndContinuousShake(running, 0.0f);
    const float endedAt = running->endTime;
    // With game time stopped, the clock cannot pass the end time, so even a fade of zero leaves
    // the shake listed for this frame.
    engine::Time::SetTimeScale(0.0f);
    RunFrame();
    EXPECT_EQ(shake->ContinuousCount(), 1) << "with no game time passed it still shakes at full strength";
    engine::Time::SetTimeScale(1.0f);
    RunFrame();
    EXPECT_EQ(shake->ContinuousCount(), 0);

    shake->EndContinuousShake(running, 5.0f);
    EXPECT_FLOAT_EQ(running->endTime, endedAt) << "a removed shake is not ended again";
    // A shake that was never started here is not in the list, so its end time must stay at -1.
    auto stranger = std::make_shared<CameraShake::OneshotShake>();
    shake->EndContinuousShake(stranger, 1.0f);
    EXPECT_FLOAT_EQ(stranger->endTime, -1.0f);
    shake->EndContinuousShake(nullptr, 1.0f);
}

TEST_F(CameraShakeTest, TheContinuousEffectFollowsItsFieldsAndStopsAtThePodium) {
    MakeShake();
    shake->GetGameObject()->AddComponent<zorvik::HeroCamera>()->cameraShake = shake;
    engine::GameObject* object = engine::GameObject::Create("Rumble");
    // Inactive while it is set up, so the effect starts its shake only once the fields below are
    // filled in.
    object->SetActive(false);
    auto* effect = object->AddComponent<zorvik::ContinuousCameraShakeEffect>();
    effect->amplitude = 1.0f;
    effect->frequency = 3.0f;
    effect->fadeDuration = 0.5f;
    effect->endOnLevelEnd = true;
    object->SetActive(true);
    ASSERT_NE(effect->reference, nullptr);
    // Keeps the shake at hand, because the effect clears its own reference when it stops.
    const auto running = effect->reference;
    effect->amplitude = 2.0f;
    RunFrame();
    EXPECT_FLOAT_EQ(running->amplitude, 2.0f) << "animating the component animates the shake";

    // The event must end the shake with the effect's fade time, so it lingers for 0.5 s; the 0.6 s
    // run below outlasts that.
    zorvik::SequencedStartPodium::onEndPodiumSequenceStarted.Raise();
    EXPECT_EQ(effect->reference, nullptr);
    EXPECT_FLOAT_EQ(running->fadeDuration, 0.5f);
    EXPECT_GT(running->endTime, 0.0f);
    RunSeconds(0.6);
    EXPECT_EQ(shake->ContinuousCount(), 0);

    object->SetActive(false);
    object->SetActive(true);
    ASSERT_NE(effect->reference, nullptr) << "enabled again, it starts again";
    const auto second = effect->reference;
    object->SetActive(false);
    EXPECT_EQ(effect->reference, nullptr);
    EXPECT_GT(second->endTime, 0.0f) << "disabling stops it";
    // Raised again while the effect is disabled and holds no shake, which must do no harm.
    zorvik::SequencedStartPodium::onEndPodiumSequenceStarted.Raise();
}

TEST_F(CameraShakeTest, TheZoomBlendsInTurnsTowardItsFocusAndAFixedScopeKeepsItsPoint) {
    engine::GameObject* parent = engine::GameObject::Create("Pan");
    engine::GameObject* node = engine::GameObject::Create("Zoom");
    node->GetTransform()->SetParent(parent->GetTransform(), false);
    node->AddComponent<CameraZoom>();
    RunSeconds(0.5);
    EXPECT_FLOAT_EQ(CameraZoom::FOVScale(), 1.0f);

    const Vector3 first{10.0f, 0.0f, 10.0f};
    for (int frame = 0; frame < 20; ++frame) {
        // The target is given again every frame. From the third frame it points to the other side,
        // which the last argument, false, must keep from taking effect.
        CameraZoom::SetZoomTarget(frame < 2 ? first : Vector3{-10.0f, 0.0f, 10.0f}, 2.0f, 0.1f, false);
        RunFrame();
    }
    // A zoom of 2 halves the field of view scale.
    EXPECT_NEAR(CameraZoom::FOVScale(), 0.5f, 1e-4f);
    EXPECT_EQ(CameraZoom::zoomFocusPointTarget, first) << "a scope that cannot move keeps its first point";
    const Vector3 look = node->GetTransform()->Forward();
    // The focus is 45 degrees to the right, and at this zoom the node turns half way, to 22.5
    // degrees.
    const Vector3 halfway = Vector3::Lerp(Vector3::Forward(), first.Normalized(), 0.5f).Normalized();
    EXPECT_NEAR(Vector3::Angle(look, halfway), 0.0f, 0.5f);

    for (int frame = 0; frame < 30; ++frame) {
        CameraZoom::StopZoom();
        RunFrame();
    }
    EXPECT_FLOAT_EQ(CameraZoom::FOVScale(), 1.0f);

    for (int frame = 0; frame < 20; ++frame) {
        // Taken as a plain reciprocal, 0.5 would widen the view to a scale of 2; it has to stay at
        // 1.
        CameraZoom::SetZoomTarget(first, 0.5f, 0.1f, true);
        RunFrame();
    }
    EXPECT_FLOAT_EQ(CameraZoom::FOVScale(), 1.0f) << "a scale below 1 gives no zoom";
}

}  // namespace
