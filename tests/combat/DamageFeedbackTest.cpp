// What a hurt object shows: the flash written through the renderer's property block along its
// curve, and the smoke that runs in a health range and slows down after death.
#include <gtest/gtest.h>

#include "audiofx/SharedParticleEmitter.h"
#include "combat/DamageEffect.h"
#include "combat/DamageParticles.h"
#include "combat/Health.h"
#include "core/startup/DebugTarloZorvik.h"
#include "core/util/ProxyCurve.h"
#include "engine/io/Log.h"
#include "engine/math/AnimationCurve.h"
#include "engine/render/MaterialPropertyBlock.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "support/EngineTest.h"

namespace {

using zorvik::DamageEffect;
using zorvik::DamageParticles;

// Damages a 10-point object and checks what can be seen of it. Flashing() and Smoking() each build
// such an object while it is inactive, wire its feedback component to the Health and then activate
// it. The tests call Damage() or ResetHealth(), let frames run where time matters, and read the
// flash strength from the renderer or the state and interval of the emitter. The two builders
// share the health pointer, which refers to the object built last.
class DamageFeedbackTest : public testing_support::EngineTest {
protected:
    // A 10-point object whose renderer flashes from 1 down to 0 over 0.3 s.
    DamageEffect* Flashing(bool playWhenDead = true) {
        engine::GameObject* object = engine::GameObject::Create("Prop");
        // Kept inactive until the references are set, so that DamageEffect does not start with an
        // empty renderer, a case that has its own test below.
        object->SetActive(false);
        renderer = object->AddComponent<engine::MeshRenderer>();
        health = object->AddComponent<zorvik::Health>();
        health->maxHealth = 10.0f;
        auto* curve = object->AddComponent<zorvik::ProxyCurve>();
        curve->curve = engine::AnimationCurve::Linear(0.0f, 1.0f, 0.3f, 0.0f);
        auto* effect = object->AddComponent<DamageEffect>();
        effect->health = health;
        effect->damageAnimation = curve;
        effect->renderer = renderer;
        effect->playWhenDead = playWhenDead;
        object->SetActive(true);
        return effect;
    }

    // Reads the value back from the renderer, not from the effect, so it shows what has really
    // been handed over for drawing.
    float Strength() const {
        engine::MaterialPropertyBlock block;
        renderer->GetPropertyBlock(block);
        return block.GetFloat(DamageEffect::strengthProperty);
    }

    // Smoke on a 10-point object while its health is at half or below.
    DamageParticles* Smoking(float durationAfterDeath) {
        engine::GameObject* object = engine::GameObject::Create("Prop");
        object->SetActive(false);
        health = object->AddComponent<zorvik::Health>();
        health->maxHealth = 10.0f;
        emitter = engine::GameObject::Create("Smoke")->AddComponent<zorvik::SharedParticleEmitter>();
        // The emitter must not start by itself, or the tests could not tell that DamageParticles
        // switched it on.
        emitter->emitOnStart = emitter->emitOnEnable = false;
        emitter->emitOnUpdate = true;
        emitter->emissionInterval = 0.1f;
        auto* particles = object->AddComponent<DamageParticles>();
        particles->health = health;
        particles->particles = emitter;
        particles->emitInHealthRange = zorvik::MinMaxValue(0.0f, 0.5f);
        particles->durationAfterDeath = durationAfterDeath;
        // The slow-down after death runs from the emitter's own 0.1 s interval up to this 1 s,
        // over durationAfterDeath seconds.
        particles->endInterval = 1.0f;
        object->SetActive(true);
        RunFrame();
        return particles;
    }

    engine::MeshRenderer* renderer = nullptr;
    zorvik::Health* health = nullptr;
    zorvik::SharedParticleEmitter* emitter = nullptr;
};

TEST_F(DamageFeedbackTest, AFlashFollowsItsCurveAndEndsAtItsLastKey) {
    DamageEffect* effect = Flashing();
    EXPECT_FALSE(effect->IsEnabled()) << "nothing flashes before a hit";
    health->Damage(1.0f);
    RunFrame();
    EXPECT_GT(Strength(), 0.9f);
    RunSeconds(0.15);
    // Halfway along the curve the strength is 1 - 0.15 / 0.3 = 0.5. The tolerance of 0.1 allows
    // for about 0.03 s of frame time.
    EXPECT_NEAR(Strength(), 0.5f, 0.1f);

    // A second hit starts the curve again.
    health->Damage(1.0f);
    RunSeconds(0.2);
    // 0.2 s after the second hit the curve gives 1 - 0.2 / 0.3, about 0.33. Without a restart 0.35
    // s would have passed and the flash would be over.
    EXPECT_GT(Strength(), 0.2f);
    EXPECT_TRUE(effect->IsEnabled());
    RunSeconds(0.15);
    EXPECT_EQ(Strength(), 0.0f);
    EXPECT_FALSE(effect->IsEnabled());
}

TEST_F(DamageFeedbackTest, WithoutPlayWhenDeadOnlyTheKillingHitFlashesOnTheDeadObject) {
    DamageEffect* effect = Flashing(false);
    health->Damage(10.0f);
    EXPECT_TRUE(effect->IsEnabled()) << "the killing hit flashes through the death";
    // Longer than the 0.3 s curve, so the first flash has ended and cannot be mistaken for a new
    // one.
    RunSeconds(0.5);
    health->Damage(1.0f);
    EXPECT_FALSE(effect->IsEnabled());
}

TEST_F(DamageFeedbackTest, NothingFlashesInCinematicMode) {
    auto* debug = engine::GameObject::Create("Debug")->AddComponent<zorvik::DebugTarloZorvik>();
    // Set before the hit, since the mode has to stop the flash from starting.
    debug->cinematicMode = true;
    DamageEffect* effect = Flashing();
    RunFrame();
    health->Damage(1.0f);
    RunFrame();
    EXPECT_FALSE(effect->IsEnabled());
    EXPECT_EQ(Strength(), 0.0f);
}

TEST_F(DamageFeedbackTest, AMissingRendererIsReportedAndFoundOnTheObject) {
    engine::GameObject* object = engine::GameObject::Create("Crate");
    object->SetActive(false);
    auto* own = object->AddComponent<engine::MeshRenderer>();
    auto* effect = object->AddComponent<DamageEffect>();
    object->SetActive(true);
    EXPECT_EQ(effect->renderer.Get(), own);
    EXPECT_TRUE(Logged("Crate DamageEffect has no renderer", engine::LogLevel::Warning));
}

TEST_F(DamageFeedbackTest, SmokeRunsInItsHealthRangeAndStopsAtDeath) {
    Smoking(10.0f);
    EXPECT_FALSE(emitter->IsEnabled());
    health->Damage(4.0f);
    // The range is a share of full health with its upper end included: 6 of 10 points is outside 0
    // to 0.5, 5 of 10 is inside.
    EXPECT_FALSE(emitter->IsEnabled()) << "at 60 %";
    health->Damage(1.0f);
    EXPECT_TRUE(emitter->IsEnabled()) << "at half health";
    health->Damage(5.0f);
    // Zero health still lies in the range, so death has to switch the smoke off as a case of its
    // own.
    EXPECT_FALSE(emitter->IsEnabled()) << "death switches it off";

    // Hit again when dead, it smokes ever more slowly.
    health->Damage(1.0f);
    EXPECT_TRUE(emitter->IsEnabled());
    RunSeconds(5.0);
    // After 5 of the 10 seconds the interval is halfway from 0.1 to 1: 0.1 + 0.9 * 0.5 = 0.55.
    EXPECT_NEAR(emitter->emissionInterval, 0.55f, 0.02f);
}

TEST_F(DamageFeedbackTest, ANoTimeSlowDownEndsInTheFirstFrameAfterDeath) {
    Smoking(0.0f);
    health->Damage(10.0f);
    health->Damage(1.0f);
    RunFrame();
    // With a duration of 0 there is no time to interpolate over, so the interval must land exactly
    // on the end value.
    EXPECT_EQ(emitter->emissionInterval, 1.0f);
    EXPECT_FALSE(emitter->IsEnabled());
}

TEST_F(DamageFeedbackTest, AResetGivesTheSmokeItsOwnIntervalBack) {
    Smoking(0.0f);
    health->Damage(10.0f);
    health->Damage(1.0f);
    RunFrame();
    ASSERT_EQ(emitter->emissionInterval, 1.0f);
    health->ResetHealth();
    // The slow-down overwrites the emitter's own field, so the starting value has to be remembered
    // for the reset to restore it.
    EXPECT_EQ(emitter->emissionInterval, 0.1f);
    EXPECT_FALSE(emitter->IsEnabled()) << "whole again, out of the range";
}

}  // namespace
