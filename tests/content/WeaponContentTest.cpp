// The weapon templates as the hero takes them: complete parts, and a pistol that fires its tracer.
#include "audiofx/SharedParticleEmitter.h"
#include "combat/BulletTracer.h"
#include "combat/Projectile.h"
#include "combat/Warhead.h"
#include "combat/Weapon.h"
#include "core/runtime/ObjectPoolManager.h"
#include "engine/animation/AnimationClip.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Templates.h"
#include "engine/scene/Transform.h"
#include "support/EngineTest.h"

namespace {

// One test walks the weapon templates as they are stored, and the other makes a pistol from its
// template and follows a single shot from the trigger to the end of its tracer.
class WeaponContentTest : public testing_support::EngineTest {};

// Names without the "Weapons." prefix, which the loop adds; a new template is covered once its
// name is listed here.
const char* const kWeapons[] = {"Pistol", "Rifle",       "Shotgun",      "Sniper",     "Bow",    "GrenadeLauncher",
                                "Bazooka", "PlasmaRifle", "FlameThrower", "DualPistol", "Grenade",   "RayGun",
                                "LightningGun"};

TEST_F(WeaponContentTest, EveryWeaponTemplateHasItsPartsProjectileAndWarhead) {
    for (const char* name : kWeapons) {
        engine::GameObject* root = engine::Templates::Get(std::string("Weapons.") + name);
        // The name is streamed into each check because the loop shares its lines between all
        // weapons.
        ASSERT_NE(root, nullptr) << name;
        const auto* weapon = root->GetComponent<zorvik::Weapon>();
        ASSERT_NE(weapon, nullptr) << name;
        EXPECT_TRUE(weapon->primaryAttachment) << name;
        EXPECT_TRUE(weapon->secondaryAttachment) << name;
        EXPECT_TRUE(weapon->muzzel) << name;
        EXPECT_TRUE(weapon->projectile) << name;
        EXPECT_TRUE(weapon->warhead) << name;
        EXPECT_TRUE(weapon->reloadAnimation) << name;
    }
    const auto* dual = engine::Templates::Get("Weapons.DualPistol")->GetComponent<zorvik::Weapon>();
    EXPECT_TRUE(dual->dualMuzzel);
    EXPECT_TRUE(dual->dualFireParticles);
    const auto* flame = engine::Templates::Get("Weapons.FlameThrower")->GetComponent<zorvik::Weapon>();
    EXPECT_TRUE(flame->warmUpSound);
    EXPECT_GT(flame->warmUpPitch.Length(), 0);
}

TEST_F(WeaponContentTest, APistolFromItsTemplateFiresAPooledTracer) {
    // The pool manager is put in the scene before the shot, since the tracer comes from a pool.
    engine::GameObject::Create("Pools")->AddComponent<zorvik::ObjectPoolManager>();
    engine::GameObject* pistolObject = engine::Instantiate(engine::Templates::Get("Weapons.Pistol"));
    auto* pistol = pistolObject->GetComponent<zorvik::Weapon>();
    // The copy's parts are its own.
    ASSERT_TRUE(pistol->muzzel);
    EXPECT_TRUE(pistol->muzzel->IsChildOf(pistolObject->GetTransform()));
    zorvik::Projectile* launched = nullptr;
    // The callback is how the test gets hold of the projectile, so it is added before the trigger
    // is pressed.
    pistol->onProjectileLaunched.Add(nullptr, [&](zorvik::Projectile* p) { launched = p; });
    pistol->OnTriggerPressed(engine::Ray({0, 0, 0}, {0, 0, 1}), zorvik::TargetingInfo({0, 0, 30}, nullptr, false));
    // The round is gone as soon as the trigger is pressed, before a frame has run: a magazine of
    // 12 reads 11 here.
    EXPECT_EQ(pistol->Ammo(), pistol->ammoMax - 1);
    RunFrame();
    // The test drives this step by hand after the frame; only then does it ask for the launched
    // projectile.
    pistol->WeaponLateUpdate();
    ASSERT_NE(launched, nullptr);
    EXPECT_NE(dynamic_cast<zorvik::BulletTracer*>(launched), nullptr);
    EXPECT_FALSE(launched->IsDestroyed());
    // The streak outlives the hit until its tail has run in and faded.
    RunFrames(120);
    EXPECT_TRUE(launched->IsDestroyed());
}

}  // namespace
