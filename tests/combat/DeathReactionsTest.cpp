// The small death reactions of props and the one-shot components of debris and blood.
#include <gtest/gtest.h>

#include "audiofx/RendererExtra.h"
#include "combat/DeathAssetSwap.h"
#include "combat/DestroyMe.h"
#include "combat/DestructibleObject.h"
#include "combat/DisableScriptOnDeath.h"
#include "combat/Health.h"
#include "combat/PoolOfBlood.h"
#include "combat/RandomAngularVelocity.h"
#include "combat/RigidbodySleep.h"
#include "core/runtime/ObjectPoolManager.h"
#include "core/util/ProxyCurve.h"
#include "engine/math/AnimationCurve.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/FixedJoint.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Templates.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "support/EngineTest.h"
#include "ui/widgets/Blinker.h"

namespace {

// Kills props and checks how their reaction components respond, then covers a few components that
// act without a death. Prop() returns an inactive object with a Health of 5 points; a test adds
// the component it is about, sets its references and activates the object, so that these are in
// place when the component wakes. A hit of 5 then kills it exactly. What must happen at once is
// checked straight after Damage(), the rest after some frames.
class DeathReactionsTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::GameObject::Create("Pools")->AddComponent<zorvik::ObjectPoolManager>();
    }

    // An inactive prop of 5 hit points; the caller adds its reaction and activates it.
    engine::GameObject* Prop(const char* name = "Prop") {
        // Each call points the health member at the new prop, so a test that makes several props
        // reaches the latest one through it.
        engine::GameObject* object = engine::GameObject::Create(name);
        object->SetActive(false);
        health = object->AddComponent<zorvik::Health>();
        health->maxHealth = 5.0f;
        return object;
    }

    static engine::Rigidbody* Body(engine::GameObject& object, bool kinematic) {
        object.AddComponent<engine::BoxCollider>();
        auto* body = object.AddComponent<engine::Rigidbody>();
        body->SetIsKinematic(kinematic);
        // Without gravity a body moves only by what the test or the component under test does to
        // it.
        body->SetUseGravity(false);
        return body;
    }

    zorvik::Health* health = nullptr;
};

TEST_F(DeathReactionsTest, AWreckBlinksOutForTheBlinksLengthThenSwitchesOff) {
    engine::GameObject* prop = Prop();
    auto* extra = prop->AddComponent<zorvik::RendererExtra>();
    extra->mainRenderer = prop->AddComponent<engine::MeshRenderer>();
    auto* destructible = prop->AddComponent<zorvik::DestructibleObject>();
    destructible->health = health;
    destructible->rendererExtra = extra;
    // The curve's last key lies at 1.5 s, and that length is what the wreck should take as its
    // delay before switching off.
    destructible->blinkoutEffect = engine::Templates::Build("BlinkOut", [](engine::GameObject& root) {
        auto* curve = root.AddComponent<zorvik::ProxyCurve>();
        curve->curve = engine::AnimationCurve::Linear(0.0f, 1.0f, 1.5f, 0.0f);
        root.AddComponent<zorvik::Blinker>()->blink = curve;
    })->GetComponent<zorvik::Blinker>();
    prop->SetActive(true);
    RunFrame();

    health->Damage(5.0f);
    // The delay is worked out from the blink curve during the death itself, as no frame has run
    // since the hit.
    EXPECT_FLOAT_EQ(destructible->disableDelay, 1.5f);
    // 1.45 s is just before the 1.5 s blink ends, and 1.55 s in all is just after it.
    RunSeconds(1.45);
    EXPECT_TRUE(prop->ActiveSelf());
    RunSeconds(0.1);
    EXPECT_FALSE(prop->ActiveSelf()) << "switched off, not destroyed";
}

TEST_F(DeathReactionsTest, ADeathBreaksTheJointAndPushesTheFreedBodyAlongTheForwardAxis) {
    engine::GameObject* anchor = engine::GameObject::Create("Anchor");
    engine::Rigidbody* anchorBody = Body(*anchor, true);
    engine::GameObject* parent = engine::GameObject::Create("Shelf");
    engine::GameObject* prop = Prop("Sign");
    prop->GetTransform()->SetParent(parent->GetTransform(), false);
    // The body starts kinematic and joined to an equally fixed anchor. To fly off it must lose the
    // joint, become dynamic and leave its parent, and the checks below take these one by one.
    engine::Rigidbody* body = Body(*prop, true);
    auto* joint = prop->AddComponent<engine::FixedJoint>();
    joint->SetConnectedBody(anchorBody);
    auto* destructible = prop->AddComponent<zorvik::DestructibleObject>();
    destructible->health = health;
    destructible->joint = joint;
    destructible->rigidbody = body;
    destructible->dynamicOnDeath = true;
    prop->SetActive(true);
    RunFrame();

    health->Damage(5.0f);
    EXPECT_FALSE(destructible->joint) << "the joint is gone at once";
    EXPECT_FALSE(body->IsKinematic());
    EXPECT_EQ(prop->GetTransform()->GetParent(), nullptr);
    // Gives the physics a step to act on the push before the velocity is read.
    RunFrame();
    // The prop was never rotated, so its forward axis is the world's +z.
    EXPECT_GT(body->GetVelocity().z, 4.0f);
}

TEST_F(DeathReactionsTest, AReactionWithNothingSetStillSwitchesItsObjectOff) {
    engine::GameObject* prop = Prop();
    prop->AddComponent<zorvik::DestructibleObject>()->health = health;
    prop->SetActive(true);
    RunFrame();
    health->Damage(5.0f);
    // With no blink effect there is no delay to wait for, so two frames are enough.
    RunFrames(2);
    EXPECT_FALSE(prop->ActiveSelf());
}

TEST_F(DeathReactionsTest, TheAssetSwapShowsTheWreckAndAResetBringsTheIntactPropBackUnlessTold) {
    // Each pass builds its own prop and pair of objects. The trace names the pass in a failure
    // message.
    for (const bool enableOnReset : {true, false}) {
        SCOPED_TRACE(enableOnReset);
        engine::GameObject* prop = Prop();
        engine::GameObject* intact = engine::GameObject::Create("Intact");
        engine::GameObject* wreck = engine::GameObject::Create("Wreck");
        auto* swap = prop->AddComponent<zorvik::DeathAssetSwap>();
        swap->health = health;
        swap->aliveObjects = {intact};
        swap->deathObjects = {wreck};
        swap->enableOnReset = enableOnReset;
        prop->SetActive(true);
        RunFrame();
        // With enableOnReset true the wreck starts hidden. With false the reset state is the wreck
        // itself, so it shows before any damage is done.
        EXPECT_EQ(wreck->ActiveSelf(), !enableOnReset) << "the reset state applies once at start";

        health->Damage(5.0f);
        EXPECT_FALSE(intact->ActiveSelf());
        EXPECT_TRUE(wreck->ActiveSelf());
        health->ResetHealth();
        // When true, the reset undoes the death: intact on, wreck off. When false, it leaves the
        // wreck standing and the intact object hidden.
        EXPECT_EQ(intact->ActiveSelf(), enableOnReset);
        EXPECT_EQ(wreck->ActiveSelf(), !enableOnReset);
    }
}

TEST_F(DeathReactionsTest, MissingReferencesAreReportedAndFoundOnTheObject) {
    engine::GameObject* prop = Prop("Barricade");
    auto* swap = prop->AddComponent<zorvik::DeathAssetSwap>();
    // A dynamic body that neither component is told about: RigidbodySleep has to find it on the
    // object before it can put it to sleep.
    engine::Rigidbody* body = Body(*prop, false);
    auto* sleep = prop->AddComponent<zorvik::RigidbodySleep>();
    prop->SetActive(true);
    RunFrame();
    EXPECT_EQ(swap->health.Get(), health);
    EXPECT_TRUE(Logged("Barricade DeathAssetSwap has no Health", engine::LogLevel::Warning));
    EXPECT_EQ(sleep->rigidbody.Get(), body);
    EXPECT_TRUE(Logged("Barricade RigidbodySleep has no rigid body", engine::LogLevel::Warning));
    EXPECT_TRUE(body->IsSleeping());
}

TEST_F(DeathReactionsTest, DeathSwitchesTheListedScriptsOffForGood) {
    engine::GameObject* prop = Prop();
    // Stands in for any script on the list; nothing of what it does matters here.
    auto* extra = prop->AddComponent<zorvik::RendererExtra>();
    auto* disable = prop->AddComponent<zorvik::DisableScriptOnDeath>();
    disable->health = health;
    disable->disableScripts = {extra};
    prop->SetActive(true);
    RunFrame();
    health->Damage(5.0f);
    EXPECT_FALSE(extra->IsEnabled());
    health->ResetHealth();
    // Reviving the health does not bring the script back, unlike the asset swap, which does react
    // to a reset.
    EXPECT_FALSE(extra->IsEnabled());
}

TEST_F(DeathReactionsTest, AnEditorOnlyObjectIsGoneTheMomentItIsCreated) {
    engine::GameObject* prop = Prop();
    engine::GameObject* marker = engine::GameObject::Create("Marker");
    // Parented to the inactive prop before DestroyMe is added, so the component cannot run until
    // the prop is activated.
    marker->GetTransform()->SetParent(prop->GetTransform(), false);
    marker->AddComponent<zorvik::DestroyMe>();
    // A Ref turns false once its object is destroyed, whereas a plain pointer would be left
    // dangling and could not be tested.
    const engine::Ref<engine::GameObject> held = marker;
    prop->SetActive(true);
    // No frame has run since the activation, so the marker must already be gone when SetActive()
    // returns.
    EXPECT_FALSE(held);
    EXPECT_EQ(prop->GetTransform()->GetChildCount(), 0);
}

TEST_F(DeathReactionsTest, EachBloodPoolGrowsItsOwnCopyAlongOneAxis) {
    engine::Material* shared = engine::World::CreateAsset<engine::Material>("Blood");
    // Both pools get the same shared material. If a pool scaled that one and not a copy, the two
    // would always show the same size.
    const auto pool = [shared] {
        engine::GameObject* object = engine::GameObject::Create("Pool");
        object->SetActive(false);
        auto* renderer = object->AddComponent<engine::MeshRenderer>();
        renderer->SetSharedMaterial(shared);
        auto* blood = object->AddComponent<zorvik::PoolOfBlood>();
        blood->renderer = renderer;
        blood->bloobScrollTime = 0.5f;
        object->SetActive(true);
        return blood;
    };
    zorvik::PoolOfBlood* first = pool();
    RunSeconds(0.5);
    // Made half a second after the first, so after one more frame it must be the smaller of the
    // two.
    zorvik::PoolOfBlood* second = pool();
    RunFrame();
    ASSERT_TRUE(first->material && second->material);
    EXPECT_NE(first->material.Get(), second->material.Get());
    EXPECT_NE(first->material.Get(), shared);
    const engine::Vector2 grown = first->material->GetMainTextureScale();
    // The growth is along y alone; x keeps its full scale.
    EXPECT_EQ(grown.x, 1.0f);
    EXPECT_GT(grown.y, 0.4f);
    EXPECT_LT(second->material->GetMainTextureScale().y, grown.y);
    // Far longer than the 0.5 s scroll time, so the growth has had time to settle at full scale.
    RunSeconds(4.0);
    EXPECT_NEAR(first->material->GetMainTextureScale().y, 1.0f, 0.01f);
}

TEST_F(DeathReactionsTest, DebrisStartsSpinningAboutARandomAxis) {
    engine::GameObject* debris = engine::GameObject::Create("Debris");
    debris->SetActive(false);
    Body(*debris, false);
    debris->AddComponent<zorvik::RandomAngularVelocity>()->maxVelocity = 10.0f;
    debris->SetActive(true);
    RunFrame();
    const float spin = debris->GetComponent<engine::Rigidbody>()->GetAngularVelocity().Magnitude();
    // The axis and speed are random, so the test can check only the limits: some spin, and at most
    // maxVelocity.
    EXPECT_GT(spin, 0.0f);
    EXPECT_LE(spin, 10.0f);
}

}  // namespace
