// The components beside a weapon: the secondary weapon that follows the primary's trigger, the
// charge power that scales a warm-up weapon's shots, and the weapon groups of mission conditions.
#include <vector>

#include "ProjectileFixture.h"
#include "combat/Bullet.h"
#include "combat/SecondaryWeapon.h"
#include "combat/Weapon.h"
#include "combat/WeaponChargePower.h"
#include "combat/WeaponGroup.h"

namespace {

using zorvik::Weapon;
using zorvik::WeaponProjectileInfo;

// Keeps one list of launched shots per weapon, so a test can tell which of the two fired.
class WeaponCompanionsTest : public projectile_test::ProjectileTest {
protected:
    void SetUp() override {
        ProjectileTest::SetUp();
        bulletTemplate = Template<zorvik::Bullet>("Bullet");
    }

    // The listener keeps a reference to `queued`, so the list must outlive the weapon; the
    // fixture's members do. It is filled when a shot is launched, later than the trigger call that
    // puts the record in launchProjectiles.
    Weapon* AddWeapon(engine::GameObject& object, zorvik::WeaponId id, std::vector<WeaponProjectileInfo>& queued) {
        auto* weapon = object.AddComponent<Weapon>();
        weapon->weaponId = id;
        weapon->projectile = bulletTemplate->GetComponent<zorvik::Projectile>();
        weapon->warhead = warhead;
        weapon->reloadWarning = false;
        weapon->onPreLaunchedProjectile.Add(nullptr, [&queued](const WeaponProjectileInfo& r) { queued.push_back(r); });
        return weapon;
    }

    static engine::Ray Aim() { return engine::Ray({0, 1, 0}, {0, 0, 1}); }
    // A point 30 units ahead on the line of Aim(). With no target object behind it, its position
    // is the same whenever it is read, so two separately made records can be compared.
    static zorvik::TargetingInfo Target() { return zorvik::TargetingInfo({0, 1, 30}, nullptr, false); }

    engine::GameObject* bulletTemplate = nullptr;
    std::vector<WeaponProjectileInfo> primaryShots;
    std::vector<WeaponProjectileInfo> secondaryShots;
};

TEST_F(WeaponCompanionsTest, ASecondaryWeaponFollowsItsPrimarysTriggerReloadAndLateStep) {
    engine::GameObject* rifle = engine::GameObject::Create("Rifle");
    // Both weapons stay inactive until the follower knows them; the launcher is a child of the
    // rifle and wakes with it.
    rifle->SetActive(false);
    Weapon* primary = AddWeapon(*rifle, zorvik::WeaponId::M4Elite, primaryShots);
    engine::GameObject* launcherObject = engine::GameObject::Create("Launcher");
    launcherObject->GetTransform()->SetParent(rifle->GetTransform(), false);
    Weapon* launcher = AddWeapon(*launcherObject, zorvik::WeaponId::M4EliteGrenadeLauncher, secondaryShots);
    launcher->triggerType = zorvik::TriggerType::TriggerPressed;
    // With a single round, one shot shows as Ammo 0 and a refill as 1.
    launcher->ammoMax = 1;
    auto* follow = rifle->AddComponent<zorvik::SecondaryWeapon>();
    follow->primaryWeapon = primary;
    follow->secondaryWeapon = launcher;
    rifle->SetActive(true);

    // Only the primary is ever called from here on; whatever the launcher does comes through the
    // follower.
    primary->OnTriggerPressed(Aim(), Target());
    ASSERT_EQ(launcher->launchProjectiles.size(), 1u) << "the press reaches the launcher";
    EXPECT_EQ(launcher->launchProjectiles[0].shotRay.origin, Aim().origin);
    EXPECT_EQ(launcher->launchProjectiles[0].targetingInfo.GetTargetingPosition(0.0f), Target().GetTargetingPosition(0.0f));
    EXPECT_EQ(launcher->launchProjectiles[0].weaponId, zorvik::WeaponId::M4EliteGrenadeLauncher);
    EXPECT_EQ(launcher->Ammo(), 0);

    RunFrame();
    EXPECT_TRUE(secondaryShots.empty()) << "it launches only in the primary's late step";
    // Called by hand, because a passing frame alone launches nothing. The one call empties both
    // weapons' queues, the primary's own and, through the follower, the launcher's.
    primary->WeaponLateUpdate();
    EXPECT_EQ(primaryShots.size(), 1u);
    EXPECT_EQ(secondaryShots.size(), 1u);

    primary->StartReload();
    EXPECT_FALSE(launcher->Reloading()) << "only a completed reload is handed on";
    // Ending the primary's reload refills the launcher at once, though the launcher never went
    // through a reload of its own.
    primary->EndReload();
    EXPECT_EQ(launcher->Ammo(), 1);
}

TEST_F(WeaponCompanionsTest, AFullChargeTriplesTheDamageTheShotsCarryUntilTheWeaponCools) {
    engine::GameObject* object = engine::GameObject::Create("ChargeRifle");
    object->SetActive(false);
    Weapon* rifle = AddWeapon(*object, zorvik::WeaponId::Zat, primaryShots);
    rifle->baseDamage = 10.0f;
    rifle->impactForce = 4.0f;
    rifle->shotPower = 1.0f;
    // Firing on release lets the charge build up while the trigger is held, so the shot is made
    // with the full charge.
    rifle->triggerType = zorvik::TriggerType::TriggerReleased;
    rifle->warmUpDuration = 0.5f;
    rifle->coolDownDuration = 0.5f;
    auto* charge = object->AddComponent<zorvik::WeaponChargePower>();
    charge->weapon = rifle;
    // Runs straight from 1 at no charge to 3 at full charge, so a half charge would double the
    // damage, 10 to 20.
    charge->damageScalar = engine::AnimationCurve::Linear(0.0f, 1.0f, 1.0f, 3.0f);
    charge->shotPowerScalar = engine::AnimationCurve::Linear(0.0f, 1.0f, 1.0f, 2.5f);
    object->SetActive(true);

    rifle->OnTriggerPressed(Aim(), Target());
    // Enough held frames to finish the half-second warm-up. The full charge then gives 10 * 3 = 30
    // damage, and a shot power of 1 * 2.5 = 2.5 cut to 2.
    for (int frame = 0; frame < 40; ++frame) {
        RunFrame();
        rifle->OnTriggerHeld(Aim(), Target());
    }
    EXPECT_FLOAT_EQ(rifle->baseDamage, 30.0f);
    EXPECT_FLOAT_EQ(rifle->shotPower, 2.0f) << "shot power is cut to a whole number";
    EXPECT_TRUE(rifle->armourPiercing) << "a full charge pierces";
    rifle->OnTriggerReleased(Aim(), Target());
    // The queued record holds its own copy of the values. It must still read 30 although the
    // weapon's damage has already begun to fall.
    ASSERT_EQ(rifle->launchProjectiles.size(), 1u);
    EXPECT_FLOAT_EQ(rifle->launchProjectiles[0].damage, 30.0f);
    EXPECT_EQ(rifle->launchProjectiles[0].shotPower, 2);
    EXPECT_TRUE(rifle->launchProjectiles[0].armourPiercing);
    EXPECT_LT(rifle->baseDamage, 30.0f) << "the release starts the cool-down";

    // Stops partway through the cool-down on purpose. Damage between 10 and 25 means a scalar
    // between 1 and 2.5, so a charge above 0 and below 0.75.
    for (int frame = 0; frame < 15; ++frame) {
        RunFrame();
        rifle->OnTriggerIdle();
    }
    EXPECT_GT(rifle->baseDamage, 10.0f);
    EXPECT_LT(rifle->baseDamage, 25.0f);
    // Piercing belongs to the full charge alone and is lost while part of the extra damage
    // remains.
    EXPECT_FALSE(rifle->armourPiercing);
    EXPECT_FLOAT_EQ(rifle->projectileInfo.damage, rifle->baseDamage) << "the next shot carries the charge it has";
}

TEST_F(WeaponCompanionsTest, AGroupAcceptsOnlyItsOwnWeapons) {
    auto* group = engine::GameObject::Create("Rockets")->AddComponent<zorvik::WeaponGroup>();
    // The ids below include None, so an unset weapon is refused like a foreign one and does not
    // act as a wildcard.
    group->weapons = {zorvik::WeaponId::Bazooka, zorvik::WeaponId::BazookaQuad};
    EXPECT_TRUE(group->Contains(zorvik::WeaponId::Bazooka));
    EXPECT_TRUE(group->Contains(zorvik::WeaponId::BazookaQuad));
    for (const auto other : {zorvik::WeaponId::None, zorvik::WeaponId::Pistol, zorvik::WeaponId::GrenadeLauncher})
        EXPECT_FALSE(group->Contains(other));
}

}  // namespace
