/*
 * Checks how a pickup answers a touch, a cancelled touch and the passing of time. SetUp builds the
 * shared scene and a blinker template, MakePickup adds a wired pickup to it, and the tests then
 * call the input handlers directly or let time run. They read the outcome from the hero's armour
 * controller, the processed flag of the input data and the active flag of the pickup's object,
 * which goes off when the pickup is recycled.
 */
#include "enemies/Pickup.h"

#include "audiofx/RendererExtra.h"
#include "core/runtime/ObjectPoolManager.h"
#include "core/runtime/RecycleObject.h"
#include "core/util/ProxyCurve.h"
#include "enemies/ArmourPickup.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/TagsAndLayers.h"
#include "engine/scene/Templates.h"
#include "engine/scene/Transform.h"
#include "hero/Hero.h"
#include "hero/HeroArmourController.h"
#include "missions/TutorialManager.h"
#include "support/EngineTest.h"
#include "support/HeroDressing.h"
#include "ui/input/UIElementInputData.h"
#include "ui/widgets/Blinker.h"

namespace {

using zorvik::Pickup;

// Used by both the blink curve and the waits of the expiry test, so the two stay in step when the
// value changes.
constexpr float kLifetime = 3.0f;

// An armour pickup 60 units in front of the main camera, with a three-second blink and a recycler
// that simply switches it off; a hero who has lost his helmet.
class PickupTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::Layers::SetName(9, "Disabled");
        engine::GameObject::Create("Pools")->AddComponent<zorvik::ObjectPoolManager>();
        engine::GameObject* camera = engine::GameObject::Create("Main");
        camera->SetTag("MainCamera");
        camera->AddComponent<engine::Camera>();
        engine::GameObject* heroObject = engine::GameObject::Create("Hero");
        armour = heroObject->AddComponent<zorvik::HeroArmourController>();
        testing_support::DressInKevlarAndHelmet(*heroObject->AddComponent<zorvik::Hero>(), *armour);
        armour->SetArmourLevel(2);
        blinkTemplate = engine::Templates::Build("PickupBlink", [](engine::GameObject& root) {
            auto* blinker = root.AddComponent<zorvik::Blinker>();
            auto* curve = root.AddComponent<zorvik::ProxyCurve>();
            // Falls from 1 at time 0 to 0 at kLifetime; the length of this curve is what the
            // expiry test measures.
            curve->curve = engine::AnimationCurve::Linear(0.0f, 1.0f, kLifetime, 0.0f);
            blinker->blink = curve;
        });
        RunFrame();
    }

    Pickup* MakePickup() {
        engine::GameObject* object = engine::GameObject::Create("ArmourPickup");
        // Kept inactive while the components are added and wired, so that activation at the end
        // finds the extra, the recycler and the blinker already set.
        object->SetActive(false);
        object->GetTransform()->SetPosition({0.0f, 0.0f, 60.0f});
        object->AddComponent<engine::MeshRenderer>();
        auto* extra = object->AddComponent<zorvik::RendererExtra>();
        auto* recycler = object->AddComponent<zorvik::RecycleObject>();
        recycler->pooled = false;
        recycler->recycleWhen = zorvik::RecycleWhen::Custom;
        auto* pickup = object->AddComponent<Pickup>();
        pickup->rendererExtra = extra;
        pickup->recycler = recycler;
        pickup->timeoutBlinker = blinkTemplate->GetComponent<zorvik::Blinker>();
        object->AddComponent<zorvik::ArmourPickup>();
        object->SetActive(true);
        return pickup;
    }

    zorvik::HeroArmourController* armour = nullptr;
    engine::GameObject* blinkTemplate = nullptr;
};

TEST_F(PickupTest, ATapGivesTheRewardOnTouchDownAndTheLiftRecyclesIt) {
    Pickup* pickup = MakePickup();
    // No frame has run since activation, so the scale for the distance must be set by the
    // activation itself.
    EXPECT_NEAR(pickup->GetTransform()->GetLocalScale().x, 2.6f, 1e-4f) << "1.3 x 60 / 30";
    zorvik::UIElementInputData touch;
    pickup->OnInputDown(&touch);
    EXPECT_TRUE(touch.processed);
    EXPECT_TRUE(armour->FullArmour()) << "the helmet is back";
    EXPECT_FALSE(pickup->visible);
    EXPECT_TRUE(pickup->GetGameObject()->ActiveSelf()) << "still held";
    // A fresh data object, because the processed flag of the first one is already true and would
    // hide a lift that went unhandled.
    zorvik::UIElementInputData lift;
    pickup->OnInputUp(&lift);
    EXPECT_TRUE(lift.processed);
    EXPECT_FALSE(pickup->GetGameObject()->ActiveSelf());
    EXPECT_TRUE(pickup->visible) << "its visibility is restored for the next spawn";
}

TEST_F(PickupTest, ATouchWhileTheHeroIsDeadIsIgnoredButItsEndStillRecycles) {
    Pickup* pickup = MakePickup();
    armour->IsAlive(false);
    zorvik::UIElementInputData touch;
    pickup->OnInputDown(&touch);
    EXPECT_FALSE(touch.processed);
    EXPECT_FALSE(armour->IsAlive()) << "no reward";
    // The touch was refused, yet its cancellation must still take the pickup away.
    pickup->OnInputCanceled(&touch);
    EXPECT_FALSE(pickup->GetGameObject()->ActiveSelf());
}

TEST_F(PickupTest, AnUntouchedPickupExpiresAfterItsBlinkButNeverInATutorialLevel) {
    Pickup* pickup = MakePickup();
    // Runs to 2.8 s, just short of the three-second blink; the next 0.3 s reaches 3.1 s and
    // crosses its end.
    RunSeconds(kLifetime - 0.2f, 0.05f);
    EXPECT_TRUE(pickup->GetGameObject()->ActiveSelf());
    RunSeconds(0.3f, 0.05f);
    EXPECT_FALSE(pickup->GetGameObject()->ActiveSelf());

    // The section is made active before the second pickup exists, so the pickup spends its whole
    // life in the tutorial; nine seconds is three full lifetimes.
    zorvik::TutorialManager::TutorialSectionActive(true);
    Pickup* tutorial = MakePickup();
    RunSeconds(kLifetime * 3.0f, 0.05f);
    EXPECT_TRUE(tutorial->GetGameObject()->ActiveSelf());
}

}  // namespace
