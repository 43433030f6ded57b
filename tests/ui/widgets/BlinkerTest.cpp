/*
 * Checks how a blink hides and shows a target model and then ends. In all but the last test,
 * Blinker::Blink starts an instance of a pooled template on a target, simulated frames advance it,
 * and the pool manager made in SetUp can count what comes back. Visibility is a shared counter: a
 * hide takes one off and a show adds one, so overlapping hiders do not cancel each other.
 */
#include "ui/widgets/Blinker.h"

#include "core/runtime/ObjectPoolManager.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/TagsAndLayers.h"
#include "engine/scene/Templates.h"
#include "engine/time/Time.h"
#include "support/EngineTest.h"

namespace {

using zorvik::Blinker;
using zorvik::ObjectPoolManager;
using zorvik::RendererExtra;

class BlinkerTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::Layers::SetName(9, "Disabled");
        engine::GameObject::Create("Pools")->AddComponent<ObjectPoolManager>();
        engine::GameObject* object = engine::GameObject::Create("Enemy");
        renderer = object->AddComponent<engine::MeshRenderer>();
        model = object->AddComponent<RendererExtra>();
        RunFrame();  // a game-time blink treats a frame without game time as a pause
    }

    // Hidden for the first half of each second, shown for the second half.
    engine::GameObject* MakeTemplate(bool loop, bool realTime) {
        return engine::Templates::Build("Blink", [&](engine::GameObject& root) {
            Blinker* blinker = root.AddComponent<Blinker>();
            zorvik::ProxyCurve* curve = root.AddComponent<zorvik::ProxyCurve>();
            // The curve is flat at 0 up to 0.49 and at 1 from 0.51, so the switch falls in a
            // narrow ramp around 0.5. The last key at 1.0 sets the length of a cycle.
            curve->curve = engine::AnimationCurve(
                {{0.0f, 0.0f, 0.0f, 0.0f}, {0.49f, 0.0f, 0.0f, 0.0f}, {0.51f, 1.0f, 0.0f, 0.0f}, {1.0f, 1.0f, 0.0f, 0.0f}});
            blinker->blink = curve;
            blinker->loop = loop;
            blinker->realTime = realTime;
        });
    }

    engine::MeshRenderer* renderer = nullptr;
    RendererExtra* model = nullptr;
};

TEST_F(BlinkerTest, AOneShotBlinkHidesAlongItsCurveThenReturnsToItsPool) {
    engine::GameObject* blinkTemplate = MakeTemplate(false, false);
    EXPECT_EQ(Blinker::Blink(nullptr, model), nullptr);
    Blinker* blinker = Blinker::Blink(blinkTemplate->GetComponent<Blinker>(), model);
    ASSERT_NE(blinker, nullptr);
    EXPECT_FLOAT_EQ(blinker->Length(), 1.0f);
    // The hide happens inside Blink, with no frame run in between: the curve starts at 0, so the
    // counter drops from 0 to -1 at once.
    EXPECT_EQ(model->visibilityCounter, -1);
    EXPECT_FALSE(renderer->IsEnabled());
    RunSeconds(0.7, 0.05f);
    EXPECT_EQ(model->visibilityCounter, 0);
    EXPECT_TRUE(blinker->IsBlinking());
    // This brings the total to 1.1 s, past the 1.0 s length, so a blinker that does not loop ends
    // and its object is deactivated and pooled.
    RunSeconds(0.4, 0.05f);
    EXPECT_FALSE(blinker->IsBlinking());
    EXPECT_FALSE(blinker->GetGameObject()->ActiveSelf());
    EXPECT_EQ(ObjectPoolManager::GetAvailableCount(blinkTemplate), 1);
}

TEST_F(BlinkerTest, EndingWhileHiddenShowsTheModelOnceAndLeavesOtherHidesAlone) {
    engine::GameObject* blinkTemplate = MakeTemplate(true, false);
    model->SetVisible(false);  // someone else hides it too
    Blinker* blinker = Blinker::Blink(blinkTemplate->GetComponent<Blinker>(), model);
    EXPECT_EQ(model->visibilityCounter, -2);
    RunSeconds(2.2, 0.05f);  // loops on: hidden again in the third cycle
    EXPECT_TRUE(blinker->IsBlinking());
    EXPECT_EQ(model->visibilityCounter, -2);
    blinker->EndBlink();
    // A second call must change nothing: the first one lifts the counter from -2 to -1, and
    // another show would give 0 and reveal a model that SetVisible(false) still hides.
    blinker->EndBlink();
    EXPECT_EQ(model->visibilityCounter, -1);
    EXPECT_FALSE(Logged("visibilityCounter > 0"));
    EXPECT_EQ(ObjectPoolManager::GetAvailableCount(blinkTemplate), 1);
}

TEST_F(BlinkerTest, APausedGameShowsGameTimeBlinkersWhileRealTimeOnesKeepBlinking) {
    engine::GameObject* otherObject = engine::GameObject::Create("Hero");
    otherObject->AddComponent<engine::MeshRenderer>();
    RendererExtra* hero = otherObject->AddComponent<RendererExtra>();
    Blinker::Blink(MakeTemplate(true, false)->GetComponent<Blinker>(), model);
    Blinker::Blink(MakeTemplate(true, true)->GetComponent<Blinker>(), hero);
    engine::Time::SetTimeScale(0.0f);
    // At time scale 0 the frame has no game time, so the first blinker gives its hide back, while
    // the real-time one is 0.05 s into its cycle and stays hidden.
    RunFrame(0.05f);
    EXPECT_EQ(model->visibilityCounter, 0);
    EXPECT_EQ(hero->visibilityCounter, -1);
    // Real time reaches 0.65 s here, in the shown half, and 1.15 s after the next run, which is
    // hidden again in the second cycle.
    RunSeconds(0.6, 0.05f);
    EXPECT_EQ(hero->visibilityCounter, 0);
    RunSeconds(0.5, 0.05f);
    EXPECT_EQ(hero->visibilityCounter, -1);
    EXPECT_EQ(model->visibilityCounter, 0);
}

TEST_F(BlinkerTest, ADeactivatedTargetEndsTheBlinkAtTheNextUpdate) {
    engine::GameObject* blinkTemplate = MakeTemplate(true, false);
    Blinker* blinker = Blinker::Blink(blinkTemplate->GetComponent<Blinker>(), model);
    // The blinker notices the inactive target in its own update, so a frame has to run before the
    // checks.
    model->GetGameObject()->SetActive(false);
    RunFrame();
    EXPECT_FALSE(blinker->IsBlinking());
    EXPECT_EQ(model->visibilityCounter, 0);
    EXPECT_EQ(ObjectPoolManager::GetAvailableCount(blinkTemplate), 1);
}

TEST_F(BlinkerTest, TheEndOfLevelReclaimEndsABlinkAndReturnsIt) {
    engine::GameObject* blinkTemplate = MakeTemplate(true, false);
    Blinker* blinker = Blinker::Blink(blinkTemplate->GetComponent<Blinker>(), model);
    RunFrame();
    // Reclaiming an instance in use must also undo its hide, or the model, which is not pooled
    // with it, would keep the -1.
    ObjectPoolManager::EndOfLevelAutoPool();
    EXPECT_FALSE(blinker->IsBlinking());
    EXPECT_EQ(model->visibilityCounter, 0);
    EXPECT_FALSE(blinker->GetGameObject()->ActiveSelf());
}

TEST_F(BlinkerTest, StartSelfTakesItsOwnModelWhenEnabled) {
    engine::GameObject* object = engine::GameObject::Create("Crate");
    // The object stays inactive until the curve and startSelf are set, because enabling it is what
    // starts the blink. The curve is 0 at both keys, so the model starts hidden.
    object->SetActive(false);
    object->AddComponent<engine::MeshRenderer>();
    RendererExtra* own = object->AddComponent<RendererExtra>();
    Blinker* blinker = object->AddComponent<Blinker>();
    zorvik::ProxyCurve* curve = object->AddComponent<zorvik::ProxyCurve>();
    curve->curve = engine::AnimationCurve({{0.0f, 0.0f}, {1.0f, 0.0f}});
    blinker->blink = curve;
    blinker->startSelf = true;
    object->SetActive(true);
    EXPECT_TRUE(blinker->IsBlinking());
    EXPECT_EQ(own->visibilityCounter, -1);
    EXPECT_TRUE(Logged("Crate Blinker", engine::LogLevel::Warning));
}

}  // namespace
