// The weapon models that follow their weapon: the belt that moves per shot, the barrel that spins
// with the warm-up, the fire animation, the bow, its arrow and string, and the cannon's chicken.
#include <cmath>

#include "ProjectileFixture.h"
#include "combat/BowAlignment.h"
#include "combat/BowArrowAlignment.h"
#include "combat/BowString.h"
#include "combat/Bullet.h"
#include "combat/ChickenCannonLoading.h"
#include "combat/Weapon.h"
#include "combat/WeaponAnimation.h"
#include "combat/WeaponRotateTransform.h"
#include "combat/WeaponTextureScroll.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/animation/AnimatorHash.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/World.h"
#include "hero/Hero.h"

namespace {

using engine::Vector3;
using zorvik::Weapon;

// Fixture that builds each weapon switched off, lets the test wire up one visual, and then drives
// everything by hand: the test makes the trigger calls, RunFrame moves the engine on, and Step
// adds the weapon's late update. SetUp must have made bulletTemplate before MakeWeapon runs, since
// MakeWeapon reads its Projectile component without a null check.
class WeaponVisualsTest : public projectile_test::ProjectileTest {
protected:
    void SetUp() override {
        ProjectileTest::SetUp();
        bulletTemplate = Template<zorvik::Bullet>("Bullet");
    }

    // An inactive weapon at the origin firing bullets; the caller adds its visual and activates it.
    Weapon* MakeWeapon(engine::GameObject*& object) {
        object = engine::GameObject::Create("Weapon");
        // Switched off before any component goes on, so that a visual wakes up after the test has
        // filled in its weapon, renderer and transform fields.
        object->SetActive(false);
        auto* weapon = object->AddComponent<Weapon>();
        weapon->projectile = bulletTemplate->GetComponent<zorvik::Projectile>();
        weapon->warhead = warhead;
        weapon->reloadWarning = false;
        return weapon;
    }

    static engine::GameObject* Part(engine::GameObject& parent, const char* name, const Vector3& at = {}) {
        engine::GameObject* made = engine::GameObject::Create(name);
        made->GetTransform()->SetParent(parent.GetTransform(), false);
        // Set after parenting, so that the position is an offset from the parent.
        made->GetTransform()->SetLocalPosition(at);
        return made;
    }

    // Aim and Target agree: the ray runs from the origin along +z, and the target point lies 30
    // units along it.
    static engine::Ray Aim() { return engine::Ray({0, 0, 0}, {0, 0, 1}); }
    static zorvik::TargetingInfo Target() { return zorvik::TargetingInfo({0, 0, 30}, nullptr, false); }
    // The engine's frame comes first, then the weapon's late update for that same frame.
    static void Step(Weapon& weapon) {
        RunFrame();
        weapon.WeaponLateUpdate();
    }

    engine::GameObject* bulletTemplate = nullptr;
};

TEST_F(WeaponVisualsTest, TheBeltScrollsAWidthPerSecondOfFireAndStopsWithTheLastShot) {
    engine::GameObject* object = nullptr;
    Weapon* gun = MakeWeapon(object);
    gun->bulletsPerSecond = 10.0f;
    // Far more rounds than the ten or so fired here, so running dry cannot cut the second of fire
    // short.
    gun->ammoMax = 100;
    auto* belt = object->AddComponent<zorvik::WeaponTextureScroll>();
    belt->weapon = gun;
    belt->scrollPerBullet = 0.1f;
    auto* renderer = object->AddComponent<engine::MeshRenderer>();
    // A material of the belt's own; the scroll is read back from it at the end of the test.
    renderer->SetSharedMaterial(engine::World::CreateAsset<engine::Material>("Belt"));
    belt->weaponRenderer = renderer;
    object->SetActive(true);

    gun->OnTriggerPressed(Aim(), Target());
    Step(*gun);
    // Starts at 1 because the press above had the first frame: 1 + 59 makes 60 frames, one second
    // of fire.
    for (int frame = 1; frame < 60; ++frame) {
        gun->OnTriggerHeld(Aim(), Target());
        Step(*gun);
    }
    gun->OnTriggerReleased(Aim(), Target());
    // Ten shots at 0.1 each make 1.0. The tolerance allows one shot more or less, so 0.9 to 1.1
    // passes.
    EXPECT_NEAR(belt->bulletValueTarget, 1.0f, 0.11f) << "about ten shots";
    EXPECT_GE(belt->bulletValue, 0.9f) << "close to a full width";
    // bulletValue moves towards bulletValueTarget, which jumps by scrollPerBullet with each shot,
    // so the gap must stay within one jump.
    EXPECT_LE(belt->bulletValueTarget - belt->bulletValue, 0.1f + 1e-4f) << "no more than the last shot's step behind";
    // Time for bulletValue to catch up with the trigger up; the exact match below also needs the
    // target to have stopped moving.
    RunFrames(10);
    EXPECT_FLOAT_EQ(belt->bulletValue, belt->bulletValueTarget) << "it stops where the shots put it";
    const float offset = renderer->GetSharedMaterial()->GetMainTextureOffset().x;
    // The material gets just the fraction of the scroll: a value of 1.1 widths shows as an offset
    // of 0.1.
    EXPECT_NEAR(offset, std::fmod(belt->bulletValue, 1.0f), 1e-5f);
}

TEST_F(WeaponVisualsTest, ABarrelSpinsWithTheWarmUpOrAlwaysWithoutOne) {
    for (const bool warms : {true, false}) {
        SCOPED_TRACE(warms);
        engine::GameObject* object = nullptr;
        Weapon* gun = MakeWeapon(object);
        gun->warmUpDuration = warms ? 0.5f : 0.0f;
        engine::GameObject* barrel = Part(*object, "Barrel");
        auto* spin = object->AddComponent<zorvik::WeaponRotateTransform>();
        spin->weapon = gun;
        spin->rotationTransform = barrel->GetTransform();
        // At 60 frames a second this is one degree a frame, so six frames turn the barrel by 6
        // degrees.
        spin->rotateSpeed = {0.0f, 0.0f, 60.0f};
        object->SetActive(true);

        RunFrames(6);
        const float cold = barrel->GetTransform()->GetLocalEulerAngles().z;
        EXPECT_NEAR(cold, warms ? 0.0f : 6.0f, 0.01f) << "still when cold, or at full speed at once without a warm-up";

        // Set straight to full warmth rather than by holding a trigger. The case without a warm-up
        // is expected to keep its speed.
        gun->warmUp = 1.0f;
        // Taken as a difference because the two cases start apart: the barrel with a warm-up goes
        // from 0 to 6 degrees, the other from 6 to 12.
        const float before = barrel->GetTransform()->GetLocalEulerAngles().z;
        RunFrames(6);
        EXPECT_NEAR(barrel->GetTransform()->GetLocalEulerAngles().z - before, 6.0f, 0.01f) << "60 degrees a second warm";
    }
}

TEST_F(WeaponVisualsTest, EveryLaunchPlaysTheModelsFireState) {
    engine::GameObject* object = nullptr;
    Weapon* gun = MakeWeapon(object);
    auto* controller = engine::AnimatorController::Create("GunController");
    controller->AddState("Idle", engine::AnimationClip::Create("Idle", 1.0f, true));
    controller->AddState("Fire", engine::AnimationClip::Create("Fire", 0.5f));
    auto* animator = object->AddComponent<engine::Animator>();
    animator->SetController(controller);
    auto* animation = object->AddComponent<zorvik::WeaponAnimation>();
    animation->weapon = gun;
    animation->animator = animator;
    object->SetActive(true);
    RunFrame();
    // Shows that Fire is not the state the animator begins in, so the check after the shot can
    // pass only if the launch changed it.
    EXPECT_FALSE(animator->GetCurrentAnimatorStateInfo(0).IsName("Fire"));

    gun->OnTriggerPressed(Aim(), Target());
    Step(*gun);
    // One more frame after the launch, so that the animator has entered the state before it is
    // read.
    RunFrame();
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Fire"));
}

TEST_F(WeaponVisualsTest, TheBowStringSnapsBackTheFrameTheTriggerIsReleasedAndTheBowFollowsTheArrow) {
    // The hero has to be there before the bow is activated: the test never assigns
    // alignment->hero, and expects it to be found by the time SetActive returns.
    engine::GameObject* heroObject = engine::GameObject::Create("Hero");
    heroObject->SetActive(false);
    zorvik::Hero* hero = heroObject->AddComponent<zorvik::Hero>();
    heroObject->SetActive(true);

    engine::GameObject* object = nullptr;
    Weapon* bow = MakeWeapon(object);
    // With this trigger type the press draws the bow and the release looses the arrow, so the
    // string can be checked in both states.
    bow->triggerType = zorvik::TriggerType::TriggerReleased;
    engine::GameObject* model = Part(*object, "Bow");
    engine::GameObject* hand = Part(*object, "DrawHand", {0.0f, 0.0f, -0.5f});
    engine::GameObject* arrow = Part(*hand, "Arrow");
    engine::GameObject* arrowEnd = Part(*arrow, "ArrowEnd", {0.0f, 0.0f, -0.2f});
    // String and Rest sit half a unit above and below the model's origin, one unit apart, which is
    // why the string's z scale is 1 at rest.
    engine::GameObject* string = Part(*model, "String", {0.0f, 0.5f, 0.0f});
    engine::GameObject* rest = Part(*model, "Rest", {0.0f, -0.5f, 0.0f});
    // Arrow, then bow, then string: each follows the one before in the same frame.
    auto* arrowAlignment = object->AddComponent<zorvik::BowArrowAlignment>();
    arrowAlignment->arrow = arrow->GetTransform();
    arrowAlignment->bow = model->GetTransform();
    auto* alignment = object->AddComponent<zorvik::BowAlignment>();
    alignment->weapon = bow;
    alignment->bow = model->GetTransform();
    alignment->arrow = arrow->GetTransform();
    auto* snap = object->AddComponent<zorvik::BowString>();
    snap->bow = bow;
    snap->bowString = string->GetTransform();
    snap->arrorEnd = arrowEnd->GetTransform();
    snap->defaultPoint = rest->GetTransform();
    object->SetActive(true);
    EXPECT_EQ(alignment->hero.Get(), hero);

    // The draw hand off to one side: the arrow points back at the bow, and the bow along the arrow.
    hand->GetTransform()->SetLocalPosition({0.3f, 0.0f, -0.5f});
    bow->OnTriggerPressed(Aim(), Target());
    RunFrame();
    // The arrow's end lies 0.2 behind an arrow at (0.3, 0, -0.5) that points at the origin, so
    // near (0.40, 0, -0.67). From the string at (0, 0.5, 0) that is about 0.93.
    const Vector3 toEnd = arrowEnd->GetTransform()->GetPosition() - string->GetTransform()->GetPosition();
    EXPECT_NEAR(string->GetTransform()->GetLocalScale().z, toEnd.Magnitude(), 1e-3f);
    // A dot product above 0.999 means the two directions are within about 2.6 degrees of each
    // other.
    EXPECT_GT(Vector3::Dot(string->GetTransform()->Forward(), toEnd.Normalized()), 0.999f);
    const Vector3 toBow = (model->GetTransform()->GetPosition() - arrow->GetTransform()->GetPosition()).Normalized();
    EXPECT_GT(Vector3::Dot(arrow->GetTransform()->Forward(), toBow), 0.999f);
    EXPECT_GT(Vector3::Dot(model->GetTransform()->Forward(), arrow->GetTransform()->Forward()), 0.999f);

    bow->OnTriggerReleased(Aim(), Target());
    RunFrame();
    EXPECT_NEAR(string->GetTransform()->GetLocalScale().z, 1.0f, 1e-3f) << "at rest, a unit apart";
    EXPECT_EQ(model->GetTransform()->GetLocalRotation(), engine::Quaternion::Identity()) << "the bow's rest pose";

    // A collapsed parent leaves the string as it is.
    model->GetTransform()->SetLocalScale({0.0f, 1.0f, 1.0f});
    bow->OnTriggerPressed(Aim(), Target());
    RunFrame();
    // The 1 left by the release has to survive. Stretching to the drawn arrow again would give
    // about 0.93, well outside the tolerance.
    EXPECT_NEAR(string->GetTransform()->GetLocalScale().z, 1.0f, 1e-3f);
}

TEST_F(WeaponVisualsTest, TheCannonShowsItsChickenFromTheStartOfAReloadToItsEndOrCancel) {
    engine::GameObject* object = nullptr;
    Weapon* cannon = MakeWeapon(object);
    engine::GameObject* chicken = Part(*object, "Chicken");
    auto* loading = object->AddComponent<zorvik::ChickenCannonLoading>();
    loading->weapon = cannon;
    // The loader is given the renderer, but what the checks below read is the active flag of the
    // renderer's object, so the chicken needs an object apart from the weapon's.
    loading->loadingChickenRenderer = chicken->AddComponent<engine::MeshRenderer>();
    object->SetActive(true);
    // The chicken is created active; this frame lets the loader hide it before any reload.
    RunFrame();
    EXPECT_FALSE(chicken->ActiveSelf());
    cannon->StartReload();
    // No frame runs between the call and the check, so the chicken must appear within StartReload
    // itself.
    EXPECT_TRUE(chicken->ActiveSelf());
    cannon->EndReload();
    EXPECT_FALSE(chicken->ActiveSelf());
    // A second reload, to show that cancelling hides the chicken just as finishing does.
    cannon->StartReload();
    cannon->CancelReload();
    EXPECT_FALSE(chicken->ActiveSelf());
}

}  // namespace
