/*
 * Checks what an award callout pays into the combo and score counters, how it is placed before the
 * camera, and how it behaves when pooled or filmed. Some tests call PayOut or Place directly; the
 * pooled one lets frames run so the callout pays by itself. The counters keep their totals in
 * static members, so amounts build up from one callout to the next within a test and the order of
 * the payouts matters.
 */
#include "screens/Callout.h"

#include "core/runtime/LayerManager.h"
#include "core/runtime/ObjectPoolManager.h"
#include "core/startup/DebugTarloZorvik.h"
#include "core/save/StatCounter.h"
#include "engine/math/Quaternion.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Templates.h"
#include "engine/scene/Transform.h"
#include "missions/ComboCounter.h"
#include "missions/ScoreCounter.h"
#include "screens/CalloutManager.h"
#include "support/EngineTest.h"

namespace {

using zorvik::Callout;
using zorvik::ComboCounter;
using zorvik::ScoreCounter;

class CalloutTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::GameObject::Create("HUD")->AddComponent<ScoreCounter>();
        engine::GameObject::Create("Combo")->AddComponent<ComboCounter>();
        // Length of a full combo timer; a hit sets the timer back to this value.
        ComboCounter::duration = 4.0f;
        camera = engine::GameObject::Create("Camera")->AddComponent<engine::Camera>();
        RunFrame();
    }

    Callout* Make() {
        auto* callout = engine::GameObject::Create("Callout")->AddComponent<Callout>();
        callout->cam = camera;
        return callout;
    }

    engine::Camera* camera = nullptr;
};

TEST_F(CalloutTest, PayoutFollowsTheTemplateInOrder) {
    Callout* callout = Make();
    callout->damageAddition = 50;
    callout->forceExtendCombo = true;
    callout->comboExtensionScalar = 0.1f;
    ComboCounter::AddHit(1.0f);
    // Lowers the timer from its full 4 s so that a refill can be told from a timer that was never
    // touched. The damage is 1 from the hit plus 50 from the callout.
    ComboCounter::comboTimer = 1.0f;
    callout->PayOut();
    // Hits refill the whole timer; the forced extension is skipped.
    EXPECT_FLOAT_EQ(ComboCounter::damage->FloatValue(), 51.0f);
    EXPECT_FLOAT_EQ(ComboCounter::comboTimer, 4.0f);

    // Works on the combo left by the first payout. Its 51 damage is tallied at a multiplier of 3,
    // that is 1 plus the 2 added here, so one delayed addition of 153 is queued. The multiplier
    // must be raised before the tally for this to hold.
    Callout* tally = Make();
    tally->multiplierAddition = 2;
    tally->scoreAddition = 100;
    tally->forceTallyCombo = true;
    tally->PayOut();
    EXPECT_FLOAT_EQ(ScoreCounter::animatedScore, 70.0f);
    EXPECT_FALSE(ComboCounter::IsComboActive());
    ASSERT_EQ(ScoreCounter::delayedScoreAdditions.size(), 1u);
    EXPECT_FLOAT_EQ(ScoreCounter::delayedScoreAdditions[0], 51.0f * 3.0f);

    ComboCounter::AddHit(10.0f);
    Callout* both = Make();
    // Cancelling goes before tallying: the combo ends and its 10 damage never reaches the score,
    // so the queue still holds just the one earlier entry.
    both->cancelCombo = true;
    both->forceTallyCombo = true;
    both->PayOut();
    EXPECT_FALSE(ComboCounter::IsComboActive());
    EXPECT_TRUE(ScoreCounter::delayedScoreAdditions.size() == 1u);
}

TEST_F(CalloutTest, PlacementKeepsOneOnScreenSize) {
    Callout* callout = Make();
    engine::Transform* part = engine::GameObject::Create("Label")->GetTransform();
    part->SetParent(callout->GetTransform(), false);
    callout->distanceScaleTransforms.emplace_back(part);
    camera->fieldOfView = 56.0f;
    callout->GetTransform()->SetPosition(engine::Vector3(0.0f, 0.0f, 80.0f));
    // Place moves the callout itself back to z 0 and puts the listed part at the old distance of
    // 80, scaled to 5.2 to suit that distance and the 56 degree field of view.
    callout->Place();
    EXPECT_NEAR(part->GetLocalScale().x, 5.2f, 1e-4f);
    EXPECT_NEAR(part->GetPosition().z, 80.0f, 1e-3f);
    EXPECT_NEAR(callout->GetTransform()->GetPosition().z, 0.0f, 1e-4f);
}

TEST_F(CalloutTest, APooledCalloutPaysAgainEachTimeItReappears) {
    engine::GameObject::Create("Pools")->AddComponent<zorvik::ObjectPoolManager>();
    engine::GameObject* award = engine::Templates::Build("Award", [](engine::GameObject& root) {
        root.AddComponent<Callout>()->damageAddition = 5;
    });
    for (int i = 0; i < 2; ++i) {
        engine::GameObject* shown = zorvik::ObjectPoolManager::InstantiatePooled(award, engine::Vector3(0, 0, 10),
                                                                                 engine::Quaternion::Identity());
        // This frame gives the callout time to pay before it goes back to the pool. Two
        // appearances at 5 damage each make the 10 checked below; paying only on first creation
        // would leave 5.
        RunFrame();
        zorvik::ObjectPoolManager::DestroyPooled(shown);
        RunFrame();
    }
    EXPECT_FLOAT_EQ(ComboCounter::damage->FloatValue(), 10.0f);
}

TEST_F(CalloutTest, InCinematicModeACalloutIsCreatedOnTheDisabledLayer) {
    auto* debug = engine::GameObject::Create("Debug")->AddComponent<zorvik::DebugTarloZorvik>();
    RunFrame();
    const int disabled = zorvik::LayerManager::GetDisabledLayer();
    // Made before cinematic mode is switched on, as the contrast to the filmed one below.
    engine::GameObject* shown = Make()->GetGameObject();
    EXPECT_NE(shown->GetLayer(), disabled);

    zorvik::DebugTarloZorvik::ToggleCinematicMode();
    ASSERT_TRUE(zorvik::DebugTarloZorvik::CinematicMode());
    engine::GameObject* award = engine::Templates::Build("FilmedAward", [](engine::GameObject& root) {
        root.AddComponent<Callout>();
        // The child is there to show that the layer change reaches the whole hierarchy and not
        // just the root.
        engine::GameObject::Create("Label")->GetTransform()->SetParent(root.GetTransform(), false);
    });
    engine::GameObject* filmed = engine::Instantiate(award);
    filmed->SetActive(true);
    RunFrame();
    EXPECT_EQ(filmed->GetLayer(), disabled);
    ASSERT_EQ(filmed->GetTransform()->GetChildCount(), 1);
    EXPECT_EQ(filmed->GetTransform()->GetChild(0)->GetGameObject()->GetLayer(), disabled);
    engine::Object::DestroyImmediate(debug->GetGameObject());
}

TEST_F(CalloutTest, AccessorsGiveNothingWithoutAManager) {
    EXPECT_TRUE(zorvik::CalloutManager::MultiKillCallouts().empty());
    EXPECT_EQ(zorvik::CalloutManager::QuickDrawCallout(), nullptr);
}

}  // namespace
