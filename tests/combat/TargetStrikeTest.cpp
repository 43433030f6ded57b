// The strike power-ups: a fresh touch picks the target through the hero's aim, and the strike's
// own weapon empties its clip along a pass high above it (or from one point straight above it),
// launching every shot, then refills.
#include <cmath>
#include <vector>

#include "PowerUpFixture.h"
#include "combat/AirStrike.h"
#include "combat/Bullet.h"
#include "combat/NapalmStrike.h"
#include "combat/ThorsHammer.h"
#include "combat/Weapon.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"

namespace {

using engine::Vector3;

class TargetStrikeTest : public powerup_test::PowerUpEffectTest {
protected:
    void SetUp() override {
        PowerUpEffectTest::SetUp();
        engine::GameObject* ground = engine::GameObject::Create("Ground");
        ground->SetLayer(engine::Layers::NameToLayer(zorvik::Constants::Layers::Ground));
        ground->GetTransform()->SetPosition({0.0f, -0.5f, 0.0f});
        ground->AddComponent<engine::BoxCollider>()->SetSize({400.0f, 1.0f, 400.0f});
        camera = zorvik::HeroCamera::Instance()->aimCamera.Get();
        camera->GetTransform()->SetForward(target - camera->GetTransform()->GetPosition());
        shot = engine::Templates::Build("StrikeShot", [](engine::GameObject& root) {
                   root.AddComponent<zorvik::Bullet>();
               })->GetComponent<zorvik::Projectile>();
        RunFrame();
    }

    // The strike `S` on a slot, with a weapon of 10 rounds at 5 a second.
    template <class S>
    S* Strike() {
        return Slot<S>([this](engine::GameObject& object, S& strike) {
            engine::GameObject* weaponObject = engine::GameObject::Create("Weapon");
            weaponObject->GetTransform()->SetParent(object.GetTransform(), false);
            auto* weapon = weaponObject->AddComponent<zorvik::Weapon>();
            weapon->ammoMax = 10;
            weapon->bulletsPerSecond = 5.0f;
            weapon->automatic = true;
            weapon->reloadWarning = false;
            weapon->projectile = shot;
            engine::GameObject* muzzle = engine::GameObject::Create("Muzzle");
            muzzle->GetTransform()->SetParent(weaponObject->GetTransform(), false);
            weapon->muzzel = muzzle->GetTransform();
            weapon->onTriggerPressed.Add(nullptr,
                                         [this](const engine::Ray& ray, const zorvik::TargetingInfo&) {
                                             origins.push_back(ray.origin);
                                             direction = ray.direction;
                                         });
            weapon->onTriggerHeld.Add(nullptr, [this](const engine::Ray& ray, const zorvik::TargetingInfo&) {
                held.push_back(ray.origin);
            });
            weapon->onTriggerReleased.Add(nullptr,
                                          [this](const engine::Ray& ray, const zorvik::TargetingInfo&) {
                                              origins.push_back(ray.origin);
                                          });
            weapon->onProjectileLaunched.Add(nullptr, [this](zorvik::Projectile*) { ++launched; });
            strike.weapon = weapon;
        });
    }

    // A fresh finger on the target's picture.
    void TouchTheTarget() {
        const Vector3 at = camera->WorldToScreenPoint(target);
        TouchDown(0, {at.x, at.y});
        RunFrame();
        TouchUp(0, {at.x, at.y});
    }

    engine::Camera* camera = nullptr;
    zorvik::Projectile* shot = nullptr;
    const Vector3 target{5.0f, 0.0f, 0.0f};
    std::vector<Vector3> origins;
    std::vector<Vector3> held;
    Vector3 direction;
    int launched = 0;
};

TEST_F(TargetStrikeTest, AnAirStrikeFlyingAtTwentyPassesOverThePointShiftedByTheFallTime) {
    zorvik::AirStrike* strike = Strike<zorvik::AirStrike>();
    slot->Activate();
    RunFrames(3);
    EXPECT_TRUE(origins.empty()) << "waiting for a touch";
    TouchTheTarget();
    RunSeconds(3.0);
    ASSERT_EQ(origins.size(), 2u) << "pressed once and released once";
    // Gravity 18, height 20: the fall takes sqrt(20 / 18) s, so the centre lies 21.08 before the point above.
    ASSERT_NEAR(engine::Physics::GetGravity().Magnitude(), 18.0f, 1e-4f);
    const float fall = std::sqrt(20.0f / 18.0f);
    const Vector3 centre = target + Vector3(0.0f, 20.0f, 0.0f) - Vector3(20.0f, 0.0f, 0.0f) * fall;
    EXPECT_NEAR(fall * 20.0f, 21.08f, 0.01f);
    // Ten rounds at five a second: a pass of two seconds, twenty units either side of the centre.
    EXPECT_NEAR(Vector3::Distance(origins.front(), centre - Vector3(20, 0, 0)), 0.0f, 0.05f);
    EXPECT_NEAR(Vector3::Distance(origins.back(), centre + Vector3(20, 0, 0)), 0.0f, 0.05f);
    EXPECT_NEAR(Vector3::Dot(direction, (target - centre).Normalized()), 1.0f, 1e-4f)
        << "every shot aims from the centre";
    for (const Vector3& at : held) EXPECT_NEAR(at.y, 20.0f, 0.05f);
    EXPECT_EQ(launched, 10) << "the whole clip leaves";
    EXPECT_EQ(strike->weapon->Ammo(), 10) << "refilled for the next activation";
}

TEST_F(TargetStrikeTest, ThorsHammerFiresEveryShotFromOnePointFiftyAboveTheTarget) {
    Strike<zorvik::ThorsHammer>();
    slot->Activate();
    RunFrame();
    TouchTheTarget();
    RunSeconds(3.0);
    ASSERT_FALSE(held.empty());
    for (const Vector3& at : held)
        EXPECT_NEAR(Vector3::Distance(at, target + Vector3(0, 50, 0)), 0.0f, 0.05f);
    EXPECT_NEAR(Vector3::Distance(origins.front(), target + Vector3(0, 50, 0)), 0.0f, 0.05f);
    EXPECT_EQ(launched, 10);
}

TEST_F(TargetStrikeTest, OnlyAFreshTouchAfterTheActivationBecomesTheTarget) {
    Strike<zorvik::NapalmStrike>();
    const Vector3 at = camera->WorldToScreenPoint(target);
    // Held down from before the activation: not taken.
    TouchDown(0, {at.x, at.y});
    RunFrame();
    TouchMove(0, {at.x + 1.0f, at.y}, {1.0f, 0.0f});
    RunFrame();
    slot->Activate();
    for (int frame = 0; frame < 5; ++frame) {
        TouchMove(0, {at.x + 1.0f, at.y}, {1.0f, 0.0f});
        RunFrame();
    }
    TouchUp(0, {at.x, at.y});
    RunFrames(3);
    EXPECT_TRUE(origins.empty());
    TouchTheTarget();
    RunSeconds(3.0);
    ASSERT_EQ(origins.size(), 2u);
    // No fall-time shift: the pass is centred straight above the point.
    EXPECT_NEAR(Vector3::Distance((origins.front() + origins.back()) * 0.5f, target + Vector3(0, 20, 0)),
                0.0f, 0.05f);
}

TEST_F(TargetStrikeTest, WithoutAHeroTheStrikeEndsAndItsSlotStillRecharges) {
    Strike<zorvik::AirStrike>();
    engine::Object::DestroyImmediate(hero->GetGameObject());
    slot->Activate();
    RunFrame();
    TouchTheTarget();
    RunSeconds(3.0);
    EXPECT_TRUE(origins.empty());
    EXPECT_EQ(launched, 0);
    EXPECT_FALSE(slot->CanActivate());
    // A reset while waiting stops the strike; the stamp stays spent until the reset clears it.
    slot->Reset();
    EXPECT_TRUE(slot->CanActivate());
}

}  // namespace
