/*
 * Drives a hero built by HeroRig through aiming, firing, reloading, weapon changes and grenade
 * throws, and checks what comes out through events, hand parents and hero state. The fixture
 * prepares the input and the static layer masks, and ArmedHero adds a weapon, hands and a camera
 * for the tests that fire. Touches are injected one phase per frame, since the hero reacts when a
 * frame runs. Other tests call the hero directly, among them the targeting test, which passes its
 * own rays.
 */
#include <string>
#include <vector>

#include "combat/Weapon.h"
#include "core/runtime/InputManager.h"
#include "core/runtime/LayerManager.h"
#include "core/util/ProxyLayerMask.h"
#include "engine/input/InputInjector.h"
#include "engine/input/Screen.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Camera.h"
#include "hero/HeroActiveJump.h"
#include "hero/HeroRig.h"
#include "missions/Objective.h"
#include "screens/Callout.h"
#include "support/EngineTest.h"

namespace {

using hero_test::HeroRig;
using zorvik::Hero;
using zorvik::Weapon;
using S = zorvik::HeroAnimationStates;

constexpr int kAutoAimLayer = 10;
constexpr int kShootableLayer = 11;
// This layer is in neither of the other two masks, so a box on it can be found through the
// always-hit mask alone.
constexpr int kAlwaysHitLayer = 12;

class HeroAimingTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Without a mouse the injected touches are the pointer. The platform test turns the mouse
        // on for its last case, so each test starts by clearing it.
        engine::InputInjector::SetMousePresent(false);
        engine::GameObject::Create("InputManager")->AddComponent<zorvik::InputManager>();
        RunFrame();
        // The masks are static and belong to no hero, so they are assigned anew for each test.
        // Layer 10 is in both the auto-aim and the shootable mask: an enemy there can be picked by
        // auto-aim or hit directly, while a wall on layer 11 can be hit but not picked.
        zorvik::LayerManager::autoAimLayerMask = MaskOf({kAutoAimLayer});
        zorvik::LayerManager::heroShootableLayerMask = MaskOf({kAutoAimLayer, kShootableLayer});
        zorvik::LayerManager::autoAimAlwaysHitLayerMask = MaskOf({kAlwaysHitLayer});
        run = rig.State(S::Run);
        // The mirroring test relies on this: entering Hang has to move a one-handed weapon to the
        // other hand.
        rig.State(S::Hang)->weaponAimState = zorvik::WeaponAimState::HangSecondaryArm;
        rig.controller->AddState(1, "Aim");
        rig.controller->AddState(1, "Reload");
    }

    static zorvik::ProxyLayerMask* MaskOf(std::initializer_list<int> layers) {
        auto* mask = engine::GameObject::Create("Mask")->AddComponent<zorvik::ProxyLayerMask>();
        // Each layer sets its own bit, so layers 10 and 11 together give 1024 + 2048 = 3072.
        // Naming a layer twice changes nothing.
        for (const int layer : layers) mask->layerMask |= 1u << layer;
        return mask;
    }

    // A hero running with a one-handed weapon of `ammo` rounds, and a camera at (0, 1, -10) looking down +z.
    Hero* ArmedHero(int ammo = 5) {
        Hero* hero = rig.Make();
        hero->TriggerAnimationState(S::Run, 0.0f, 0.0f);
        weapon = MakeWeapon("Pistol", ammo);
        hero->ChangeWeapon(weapon->GetGameObject(), false);
        engine::GameObject* view = engine::GameObject::Create("View");
        // The tests never hand this camera to the hero, so the tag is what marks it as the view
        // that touch rays start from.
        view->SetTag("MainCamera");
        view->GetTransform()->SetPosition({0.0f, 1.0f, -10.0f});
        view->AddComponent<engine::Camera>();
        // The two names differ in their second letter, and the assignment below goes by it: "Wa"
        // sets leftHand and "We" sets rightHand. Correcting the spelling of the first name alone
        // would send both objects to rightHand and leave leftHand empty.
        for (const char* name : {"WaponAttatchLeft", "WeaponAttatchRight"}) {
            engine::GameObject* hand = engine::GameObject::Create(name);
            hand->GetTransform()->SetParent(rig.model->GetTransform(), false);
            (name[0] == 'W' && name[1] == 'a' ? hero->leftHand : hero->rightHand) = hand->GetTransform();
        }
        // ChangeWeapon ran before the hands were assigned, so the grip is put into its hand here.
        hero->SetWeaponHands();
        return hero;
    }

    static Weapon* MakeWeapon(const std::string& name, int ammo) {
        engine::GameObject* object = engine::GameObject::Create(name);
        // Activation comes last, once the ammunition limit and the grip are in place. A weapon
        // made this way starts with a full clip, which the reload test asserts before it begins.
        object->SetActive(false);
        auto* made = object->AddComponent<Weapon>();
        made->ammoMax = ammo;
        engine::GameObject* grip = engine::GameObject::Create(name + "Grip");
        grip->GetTransform()->SetParent(object->GetTransform(), false);
        made->primaryAttachment = grip->GetTransform();
        object->SetActive(true);
        return made;
    }

    static engine::GameObject* Box(const char* name, engine::Vector3 at, int layer) {
        engine::GameObject* box = engine::GameObject::Create(name);
        box->SetLayer(layer);
        box->GetTransform()->SetPosition(at);
        // The collider reaches half a unit to each side of the centre, so a box centred at z =
        // 10.5 is hit by a ray along z at 10.
        box->AddComponent<engine::BoxCollider>();
        box->AddComponent<zorvik::Shootable>();
        return box;
    }

    HeroRig rig;
    zorvik::HeroMovementStateParameters* run = nullptr;
    // Null until ArmedHero runs. Tests that take their hero straight from the rig have no weapon
    // here.
    Weapon* weapon = nullptr;
};

TEST_F(HeroAimingTest, ThePlatformScalarTellsPhonesFromTablets) {
    Hero* hero = rig.Make();
    struct Case {
        int height;
        float dpi;
        bool mouse;
        float scalar;
    };
    const Case cases[] = {
        {1080, 440.0f, false, 1.0f},   // 2.45 inches: a phone
        {1536, 264.0f, false, 0.75f},  // 5.8 inches: a tablet
        {1536, 0.0f, false, 1.0f},     // no density reported: a phone
        {1536, 264.0f, true, 0.5f},    // a mouse wins
    };
    // One hero serves all cases, so the scalar has to follow changes of screen and mouse instead
    // of being fixed when the hero is made. The size in inches is height divided by density, as in
    // 1536 / 264 = 5.8, and a density of 0 must not reach that division.
    for (const Case& c : cases) {
        engine::Screen::SetResolution(c.height * 2, c.height);
        engine::Screen::SetDpi(c.dpi);
        engine::InputInjector::SetMousePresent(c.mouse);
        RunFrame();
        EXPECT_EQ(hero->platformAutoAimScalar(), c.scalar) << c.height << " px at " << c.dpi;
    }
}

TEST_F(HeroAimingTest, TheAimPointIsTheDirectHitTheAutoAimPickOrFiftyFiveUnitsOut) {
    Hero* hero = rig.Make();
    // Nothing lies along this ray, so the aim point is its origin plus 55 units of its direction,
    // and no shootable is reported.
    engine::Ray sky{{0.0f, 0.0f, 0.0f}, {0.0f, 1.0f, 0.0f}};
    zorvik::TargetingInfo info = hero->GetTargetingInfo(sky, nullptr, true, nullptr);
    EXPECT_EQ(info.targetPoint, engine::Vector3(0.0f, 55.0f, 0.0f));
    EXPECT_EQ(info.targetedShootable.Get(), nullptr);

    // A plain shootable wall at 10 and an enemy just off the ray at 6: auto-aim takes the enemy,
    // keeping the aim point on the ray at the enemy's distance, and the ray turns to it.
    Box("Wall", {0.0f, 0.0f, 10.5f}, kShootableLayer);
    // Its near side is at x = 0.7, so the ray along x = 0 passes it and hits the wall. The enemy
    // can therefore be chosen by auto-aim but not by a direct hit.
    engine::GameObject* enemy = Box("Enemy", {1.2f, 0.0f, 6.0f}, kAutoAimLayer);
    engine::Ray ahead{{0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 1.0f}};
    info = hero->GetTargetingInfo(ahead, nullptr, true, nullptr);
    EXPECT_EQ(info.targetedShootable.Get(), enemy->GetComponent<zorvik::Shootable>());
    EXPECT_NEAR(info.targetPoint.x, 0.0f, 1e-4f);
    EXPECT_GT(info.targetPoint.z, 5.0f);
    EXPECT_LT(info.targetPoint.z, 7.0f);
    // The aim point stays on the ray, so turning the ray toward it leaves the direction as it was.
    // The ray is passed by reference, which is why the caller can see such a change.
    EXPECT_NEAR(ahead.direction.z, 1.0f, 1e-4f);

    // Without auto-aim the wall is the answer; an enemy farther than the wall is ignored.
    info = hero->GetTargetingInfo(ahead, nullptr, false, nullptr);
    EXPECT_NEAR(info.targetPoint.z, 10.0f, 1e-3f);
    enemy->GetTransform()->SetPosition({1.2f, 0.0f, 14.0f});
    info = hero->GetTargetingInfo(ahead, nullptr, true, nullptr);
    EXPECT_NEAR(info.targetPoint.z, 10.0f, 1e-3f) << "the pick behind the wall is farther than the hit";

    // A direct hit on the always-hit layers takes no auto-aim, and an off-axis ray is re-aimed at it.
    engine::GameObject* danger = Box("DangerShot", {0.0f, 0.0f, 3.0f}, kAlwaysHitLayer);
    // At the box's near side, z = 2.5, this ray is at x = 0.25, within the half unit that the box
    // extends, so it is a direct hit although the ray does not point at the centre.
    engine::Ray slanted{{0.0f, 0.0f, 0.0f}, engine::Vector3(0.1f, 0.0f, 1.0f).Normalized()};
    info = hero->GetTargetingInfo(slanted, nullptr, true, nullptr);
    EXPECT_EQ(info.targetedShootable.Get(), danger->GetComponent<zorvik::Shootable>());
    // The difference of two unit vectors has length 0 when they point the same way, so this
    // compares the ray with the line from its origin to the aim point.
    EXPECT_NEAR((slanted.direction - (info.targetPoint - slanted.origin).Normalized()).Magnitude(), 0.0f, 1e-4f);
}

TEST_F(HeroAimingTest, ATouchPressesHoldsAndReleasesTheTriggerAlongTheViewRay) {
    Hero* hero = ArmedHero();
    std::vector<std::string> calls;
    engine::Ray pressedRay;
    weapon->onTriggerPressed.Add(nullptr, [&](const engine::Ray& ray, const zorvik::TargetingInfo&) {
        calls.push_back("pressed");
        pressedRay = ray;
    });
    weapon->onTriggerHeld.Add(nullptr, [&](const engine::Ray&, const zorvik::TargetingInfo&) { calls.push_back("held"); });
    weapon->onTriggerReleased.Add(nullptr,
                                  [&](const engine::Ray&, const zorvik::TargetingInfo&) { calls.push_back("released"); });
    // The screen centre looks along the camera's axis, so the ray must run along +z from height 1.
    // The wider tolerance on z leaves room for a ray that starts a little in front of the camera.
    const engine::Vector2 centre{static_cast<float>(engine::Screen::Width()) * 0.5f,
                                 static_cast<float>(engine::Screen::Height()) * 0.5f};
    TouchDown(0, centre);
    RunFrame();
    // A move of zero length gives the frame a sample of a finger that is still down, which counts
    // as holding.
    TouchMove(0, centre, {0.0f, 0.0f});
    RunFrame();
    TouchUp(0, centre);
    RunFrame();
    EXPECT_EQ(calls, (std::vector<std::string>{"pressed", "held", "released"}));
    EXPECT_NEAR(pressedRay.origin.y, 1.0f, 1e-3f) << "from the view camera";
    EXPECT_NEAR(pressedRay.origin.z, -10.0f, 0.5f);
    EXPECT_NEAR(pressedRay.direction.z, 1.0f, 1e-3f);
    EXPECT_GT(hero->aimingWeight, 0.0f);
}

TEST_F(HeroAimingTest, TwoFingersOrAJudgedSwipeFireNothing) {
    ArmedHero();
    int presses = 0;
    weapon->onTriggerPressed.Add(nullptr, [&](const engine::Ray&, const zorvik::TargetingInfo&) { ++presses; });
    TouchDown(0, {100.0f, 100.0f});
    TouchDown(1, {300.0f, 100.0f});
    RunFrame();
    EXPECT_EQ(presses, 0) << "two fingers jump";
    TouchUp(0, {100.0f, 100.0f});
    TouchUp(1, {300.0f, 100.0f});
    RunFrame();

    // The flag is static, so it is set back to false below. Left on, it would keep suppressing
    // fire after this step.
    zorvik::HeroActiveJump::inputDetectionProcessing = true;
    TouchDown(0, {100.0f, 100.0f});
    RunFrame();
    EXPECT_EQ(presses, 0) << "the sample a swipe judges does not fire a held weapon";
    zorvik::HeroActiveJump::inputDetectionProcessing = false;
    TouchUp(0, {100.0f, 100.0f});
    RunFrame();

    // Counting starts again, so only a press raised with no finger on the screen could fail the
    // last expectation.
    presses = 0;
    RunFrame();
    EXPECT_EQ(presses, 0) << "no sample, no aiming";
}

TEST_F(HeroAimingTest, APendingAutomaticReloadIsDroppedWhileTheClipIsFull) {
    Hero* hero = ArmedHero();
    ASSERT_FALSE(weapon->CanReload());
    hero->triggerReload = true;
    RunFrame();
    EXPECT_FALSE(hero->triggerReload);
    EXPECT_FALSE(hero->IsReloading());

    // Two of five rounds leave room, so the same request that was dropped with five of five now
    // starts a reload.
    weapon->ammo = 2;
    hero->triggerReload = true;
    RunFrame();
    EXPECT_TRUE(weapon->Reloading()) << "with room in the clip the reload starts";
    EXPECT_TRUE(hero->isReloading);
}

TEST_F(HeroAimingTest, WeaponChangesCancelReloadsAndTheOverrideKeepsTheHands) {
    Hero* hero = ArmedHero();
    // One round of five leaves room for the reload that the weapon change has to cancel.
    weapon->ammo = 1;
    hero->StartReload();
    ASSERT_TRUE(weapon->Reloading());
    Weapon* rifle = MakeWeapon("Rifle", 30);
    std::vector<Weapon*> changes;
    hero->onChangeWeapon.Add(nullptr, [&changes](Weapon* w) { changes.push_back(w); });
    hero->ChangeWeapon(rifle->GetGameObject(), false);
    EXPECT_TRUE(hero->ReloadCancelled);
    EXPECT_FALSE(hero->IsReloading());
    EXPECT_EQ(hero->Weapon(), rifle);

    Weapon* turret = MakeWeapon("Turret", 100);
    hero->OverrideWeapon(turret->GetGameObject(), false);
    EXPECT_EQ(hero->Weapon(), turret);
    Weapon* shotgun = MakeWeapon("Shotgun", 8);
    hero->ChangeWeapon(shotgun->GetGameObject(), true);
    // The listener is added after the shotgun came in, so the count covers RemoveOverrideWeapon
    // alone.
    int animations = 0;
    hero->onChangeWeaponAnimation.Add(nullptr, [&animations](Weapon*) { ++animations; });
    EXPECT_EQ(hero->Weapon(), turret) << "a loadout change under an override replaces only the normal weapon";
    EXPECT_EQ(hero->normalWeapon.Get(), shotgun);
    hero->RemoveOverrideWeapon();
    EXPECT_EQ(hero->Weapon(), shotgun);
    EXPECT_EQ(animations, 0) << "brought back without the new-weapon animation";
    EXPECT_EQ(changes.back(), shotgun);
}

TEST_F(HeroAimingTest, AMirroredHeroHoldsAOneHandedWeaponInTheLeftHand) {
    Hero* hero = ArmedHero();
    engine::Transform* grip = weapon->primaryAttachment.Get();
    EXPECT_EQ(grip->GetParent(), hero->rightHand.Get());
    // Mirroring and hanging by the secondary arm each swap the hand, so together they cancel out:
    // right, then left, then right again. A two-handed weapon ignores the arm, so only the
    // mirroring counts and the grip ends on the left.
    hero->Mirror(true);
    EXPECT_EQ(grip->GetParent(), hero->leftHand.Get());
    hero->TriggerAnimationState(S::Hang, 0.0f, 0.0f);
    EXPECT_EQ(grip->GetParent(), hero->rightHand.Get()) << "hanging by the secondary arm swaps back";
    EXPECT_FALSE(weapon->SecondaryTriggerActive());
    weapon->triggerActivationType = zorvik::TriggerActivationType::TwoHanded;
    // Writing the trigger type does not move the grip, so the hands are worked out again here.
    hero->SetWeaponHands();
    EXPECT_EQ(grip->GetParent(), hero->leftHand.Get()) << "a two-handed weapon does not change hands for the arm";
}

TEST_F(HeroAimingTest, AThrownGrenadeRaisesItsEventsInOrder) {
    rig.State(S::GrenadeReady)->canActivateGrenade = true;
    rig.State(S::GrenadeThrow)->canActivateGrenade = true;
    Hero* hero = ArmedHero();
    Weapon* grenade = MakeWeapon("GrenadeTemplate", 1);
    // MakeWeapon returns an active object. The template is switched off so that only the instance
    // made from it takes part.
    grenade->GetGameObject()->SetActive(false);
    hero->grenadeTemplate = grenade;
    std::vector<std::string> order;
    // The event is static and carries the identifiers of other objectives as well, so the list
    // keeps just the one for the throw.
    zorvik::Objective::onObjectEvent.Add(nullptr, [&order](const std::string& id, float) {
        if (id == "HeroThrowGrenade") order.push_back(id);
    });
    hero->onGrenadeThrow.Add(nullptr, [&order] { order.push_back("throw"); });
    hero->onGrenadeDeactivated.Add(nullptr, [&order] { order.push_back("deactivated"); });
    hero->onGrenadeReleased.Add(nullptr, [&order](zorvik::Projectile*) { order.push_back("released"); });

    hero->ActivateGrenade();
    ASSERT_TRUE(hero->IsGrenadeActive());
    Weapon* inHand = hero->grenadeInstance.Get();
    EXPECT_EQ(inHand->primaryAttachment->GetParent(), hero->GetPrimaryHand());
    EXPECT_EQ(hero->ActiveWeapon(), inHand);
    // Raising the weapon's two events by hand plays the throw without waiting for the animation.
    // Firing comes before the launch, as the expected order has "released" last.
    inHand->onFire.Raise();
    inHand->onProjectileLaunched.Raise(nullptr);
    EXPECT_EQ(order, (std::vector<std::string>{"HeroThrowGrenade", "throw", "deactivated", "released"}));
    EXPECT_FALSE(hero->IsGrenadeActive());
    EXPECT_EQ(hero->CurrentState(), S::GrenadeThrow);
}

TEST_F(HeroAimingTest, AnUnarmedHeroAimsAtNothingWithoutErrors) {
    Hero* hero = rig.Make();
    // The hero is in the same running state as an armed one, so the missing weapon is what
    // differs. The frames below cover the press, the release and the time after it.
    hero->TriggerAnimationState(S::Run, 0.0f, 0.0f);
    TouchDown(0, {100.0f, 100.0f});
    RunFrame();
    TouchUp(0, {100.0f, 100.0f});
    RunFrames(3);
    EXPECT_EQ(hero->Weapon(), nullptr);
    EXPECT_TRUE(hero->WeaponHidden());
    EXPECT_FALSE(Logged("", engine::LogLevel::Error));
}

TEST_F(HeroAimingTest, OneCloseShavePerCoverAndNoneAfterHalfASecond) {
    auto* cover = rig.State(S::CoverStand);
    cover->isCoverState = true;
    Hero* hero = rig.Make();
    auto* callout = engine::GameObject::Create("CloseShave");
    callout->SetActive(false);
    hero->closeShaveCallout = callout->AddComponent<zorvik::Callout>();
    hero->TriggerAnimationState(S::CoverStand, 0.0f, 0.0f);
    // InCover is updated as frames run, so it is not yet reliable straight after the state change.
    RunFrames(2);
    ASSERT_TRUE(hero->InCover);
    hero->CheckCloseShave({1.0f, 1.0f, 0.0f});
    EXPECT_FALSE(hero->canCloseShave);
    // Puts the spent chance back by hand, so that the second check can be refused only because 0.6
    // s in cover is past the half-second limit.
    hero->canCloseShave = true;
    RunSeconds(0.6);
    hero->CheckCloseShave({1.0f, 1.0f, 0.0f});
    EXPECT_TRUE(hero->canCloseShave) << "half a second into cover is no close shave";
}

}  // namespace
