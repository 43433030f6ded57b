/*
 * Checks a white overlay that fades in and out in real time. BlendOn and BlendOff are static calls
 * that start a blend; the frames after them move the static currentValue, which shows up as the
 * material's alpha, and the renderer is off once the value is back at 0. The values belong to the
 * class, so a new blend starts from where the last one stopped.
 */
#include "ui/widgets/FlashToWhiteUI.h"

#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/time/Time.h"
#include "support/EngineTest.h"

namespace {

using zorvik::FlashToWhiteUI;

class FlashToWhiteUITest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::GameObject* object = engine::GameObject::Create("WhiteFlash");
        renderer = object->AddComponent<engine::MeshRenderer>();
        renderer->SetSharedMaterial(engine::World::CreateAsset<engine::Material>("Overlay"));
        flash = object->AddComponent<FlashToWhiteUI>();
        flash->Renderer = renderer;
        // With a linear curve the value equals the elapsed share of the duration, so the expected
        // numbers follow directly from the time run.
        flash->blendCurve = engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
        RunFrame(0.1f);
    }

    float Alpha() const { return renderer->GetMaterial()->GetColor().a; }

    engine::MeshRenderer* renderer = nullptr;
    FlashToWhiteUI* flash = nullptr;
};

TEST_F(FlashToWhiteUITest, BlendsOnInRealTimeEvenWhilePaused) {
    EXPECT_FALSE(renderer->IsEnabled());
    engine::Time::SetTimeScale(0.0f);
    FlashToWhiteUI::BlendOn(1.0f);
    RunSeconds(0.5, 0.05f);
    // The tolerance of 0.06 leaves room for one 0.05 s frame more or less.
    EXPECT_NEAR(FlashToWhiteUI::currentValue, 0.5f, 0.06f);
    EXPECT_TRUE(renderer->IsEnabled());
    EXPECT_NEAR(Alpha(), FlashToWhiteUI::currentValue, 1e-4f);
    EXPECT_FLOAT_EQ(renderer->GetMaterial()->GetColor().r, 1.0f);
    RunSeconds(0.6, 0.05f);
    EXPECT_FLOAT_EQ(FlashToWhiteUI::currentValue, 1.0f);
    EXPECT_FLOAT_EQ(Alpha(), 1.0f);
}

TEST_F(FlashToWhiteUITest, ReversingMidwayFadesBackFromTheValueReached) {
    FlashToWhiteUI::BlendOn(1.0f);
    RunSeconds(0.5, 0.05f);
    const float reached = FlashToWhiteUI::currentValue;
    FlashToWhiteUI::BlendOff(1.0f);
    EXPECT_FLOAT_EQ(FlashToWhiteUI::startValue, reached);
    RunSeconds(0.25, 0.05f);
    // A quarter of the 1 s fade leaves three quarters of the value reached: from 0.5 that is
    // 0.375. A fade that restarted from 1 would jump brighter first.
    EXPECT_NEAR(FlashToWhiteUI::currentValue, reached * 0.75f, 0.06f);
    RunSeconds(1.0, 0.05f);
    EXPECT_FLOAT_EQ(FlashToWhiteUI::currentValue, 0.0f);
    EXPECT_FALSE(renderer->IsEnabled());
}

TEST_F(FlashToWhiteUITest, ABlendOfNoTimeSetsItsTargetAtOnce) {
    // A flash that ends with an instant fade must not leave the screen white.
    for (const float duration : {0.0f, -1.0f}) {
        FlashToWhiteUI::BlendOn(0.5f);
        RunSeconds(1.0, 0.05f);
        ASSERT_FLOAT_EQ(FlashToWhiteUI::currentValue, 1.0f);
        FlashToWhiteUI::BlendOff(duration);
        RunFrame(0.05f);
        EXPECT_FLOAT_EQ(FlashToWhiteUI::currentValue, 0.0f);
        EXPECT_FALSE(renderer->IsEnabled());

        FlashToWhiteUI::BlendOn(duration);
        RunFrame(0.05f);
        EXPECT_FLOAT_EQ(FlashToWhiteUI::currentValue, 1.0f);
        EXPECT_TRUE(renderer->IsEnabled());
        // Brings the value back to 0, so that the second pass also starts with the overlay hidden.
        FlashToWhiteUI::BlendOff(duration);
        RunFrame(0.05f);
    }
}

}  // namespace
