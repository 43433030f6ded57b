// Explosive props: the kill hook, the chain delay, the chain gate and its callout, the rewritten
// record with its fresh shot id, and the contact detonation.
#include "combat/ChainReaction.h"

#include <vector>

#include "WarheadFixture.h"
#include "combat/ExplosionWarhead.h"
#include "core/runtime/ObjectPoolManager.h"
#include "engine/physics/BoxCollider.h"
#include "engine/scene/Templates.h"
#include "screens/Callout.h"

namespace {

using engine::Vector3;
using zorvik::ChainReaction;
using zorvik::ImpactType;
using zorvik::WeaponProjectileInfo;

// Shoots explosive barrels and checks when their shared warhead goes off and with which record.
// Barrel() builds a target with a ChainReaction on it, ShootWith() delivers a hit straight to its
// Shootable, and the warhead's onDetonate handler stores the record of that blast in links. The
// tests then run time forward and read links: its size tells how many blasts there have been, its
// order which came first.
class ChainReactionTest : public warhead_test::WarheadTest {
protected:
    void SetUp() override {
        WarheadTest::SetUp();
        engine::GameObject::Create("Pools")->AddComponent<zorvik::ObjectPoolManager>();
        blast = engine::GameObject::Create("Blast")->AddComponent<zorvik::ExplosionWarhead>();
        blast->radius = 5.0f;
        blast->onDetonate.Add(nullptr, [this](const WeaponProjectileInfo& shot, const Vector3&, const engine::Quaternion&) {
            links.push_back(shot);
        });
        // This is the template that Barrel() hands to the props, not a callout on show, so
        // Callouts() has to leave it out of its count.
        callout = engine::Templates::Build("ChainCallout", [](engine::GameObject& root) { root.AddComponent<zorvik::Callout>(); })
                      ->GetComponent<zorvik::Callout>();
    }

    // A barrel of 10 hit points whose blast does 10.
    ChainReaction* Barrel(const Vector3& at, float hitPoints = 10.0f) {
        Target& target = MakeTarget(at, hitPoints);
        auto* chain = target.shootable->GetGameObject()->AddComponent<ChainReaction>();
        chain->Shootable = target.shootable;
        chain->warhead = blast;
        chain->chainReactionCallout = callout;
        // Armed as a scene arms it: with its references set.
        chain->GetGameObject()->SetActive(false);
        // Switching off and on runs the component's enabling code again, now with the shootable,
        // warhead and callout in place. AddComponent came before they were set.
        chain->GetGameObject()->SetActive(true);
        return chain;
    }

    // One bullet's record, with its own shot id.
    static WeaponProjectileInfo Bullet(float damage) {
        WeaponProjectileInfo shot;
        shot.Initialise();
        shot.damage = damage;
        shot.shotRay = engine::Ray({0, 0, 0}, {0, 0, 1});
        return shot;
    }

    // Calls Impact directly without a ray cast, so a barrel in front does not shield the target.
    // The type is Bullet, which the tests rely on for a kill that skips the chain delay.
    static zorvik::ImpactResult ShootWith(zorvik::Shootable& target, const WeaponProjectileInfo& shot) {
        zorvik::ImpactInfo hit = zorvik::ImpactInfo::GetDefault();
        hit.type = ImpactType::Bullet;
        hit.point = target.GetTransform()->GetPosition();
        hit.weaponProjectileInfo = shot;
        return target.Impact(hit);
    }
    // Makes a new record on each call. To hit two targets with one and the same bullet, build it
    // once with Bullet() and use the other overload.
    static zorvik::ImpactResult ShootWith(zorvik::Shootable& target, float damage) { return ShootWith(target, Bullet(damage)); }

    size_t Callouts() const {
        size_t count = 0;
        for (zorvik::Callout* shown : engine::GameObject::FindObjectsOfType<zorvik::Callout>())
            if (shown != callout) ++count;
        return count;
    }

    zorvik::ExplosionWarhead* blast = nullptr;
    zorvik::Callout* callout = nullptr;
    std::vector<WeaponProjectileInfo> links;
};

TEST_F(ChainReactionTest, ABulletKillExplodesAtOnceAndItsBlastSetsTheNextBarrelOffHalfASecondLater) {
    ChainReaction* first = Barrel({0, 0, 3});
    ChainReaction* second = Barrel({0, 0, 6});
    int raised = 0;
    second->onChainReaction.Add(nullptr, [&raised] { ++raised; });

    ShootWith(*first->Shootable, 10.0f);
    ASSERT_EQ(links.size(), 1u) << "a bullet kill goes off in the same frame";
    EXPECT_EQ(links[0].chainReaction, 1);
    EXPECT_EQ(links[0].weaponId, zorvik::WeaponId::BarrelExplosion);
    EXPECT_EQ(links[0].impactType, ImpactType::Explosion);
    EXPECT_EQ(Callouts(), 0u) << "the first link shows no chain";
    EXPECT_FALSE(first->GetGameObject()->ActiveSelf());
    // The barrels stand 3 apart and the blast radius is 5, so the second one dies inside the
    // ShootWith() call above, while its own explosion is still to come.
    EXPECT_FALSE(second->Health()->IsAlive());

    // 0.45 s is just short of the half-second delay; the further 0.1 s makes 0.55 s, just past it.
    RunSeconds(0.45f);
    EXPECT_EQ(links.size(), 1u) << "a blast kill waits the chain delay";
    RunSeconds(0.1f);
    ASSERT_EQ(links.size(), 2u);
    EXPECT_EQ(links[1].chainReaction, 2);
    EXPECT_EQ(Callouts(), 1u);
    EXPECT_EQ(raised, 1);
}

TEST_F(ChainReactionTest, EachBlastAndTheKillingBulletAllHurtWhatTheyReach) {
    // The enemy stands in both blasts and behind the first barrel on the bullet's line.
    ChainReaction* first = Barrel({0, 0, 3});
    Barrel({0, 0, 6});
    // About 2.12 from either barrel (1.5 sideways and 1.5 along z), well inside the radius of 5.
    Target& enemy = MakeTarget({1.5f, 0, 4.5f}, 100.0f);

    const WeaponProjectileInfo bullet = Bullet(10.0f);
    ShootWith(*first->Shootable, bullet);
    ShootWith(*enemy.shootable, bullet);
    EXPECT_FLOAT_EQ(enemy.health->CurrentHealth(), 80.0f) << "the first blast and the bullet that set it off";
    RunSeconds(0.6f);
    EXPECT_FLOAT_EQ(enemy.health->CurrentHealth(), 70.0f) << "the second blast too";
    ASSERT_EQ(links.size(), 2u);
    // The bullet and the two blasts have to count as three shots, so a blast may not pass on the
    // id of the shot that caused it.
    EXPECT_NE(links[0].projectileId, bullet.projectileId);
    EXPECT_NE(links[1].projectileId, links[0].projectileId);
}

TEST_F(ChainReactionTest, OnlyKillsSetItOffAndThePropCanRefuseChainKills) {
    ChainReaction* barrel = Barrel({0, 0, 3}, 20.0f);
    ShootWith(*barrel->Shootable, 10.0f);
    RunSeconds(1.0f);
    EXPECT_TRUE(links.empty()) << "a hit that leaves it alive";

    ChainReaction* refuses = Barrel({10, 0, 3});
    refuses->canBeTriggeredFromChainReacted = false;
    int raised = 0;
    refuses->onChainReaction.Add(nullptr, [&raised] { ++raised; });
    // A count of 1 makes the prop look as if a first link had killed it, so DetonateNow() can be
    // tried without a second explosion.
    refuses->projectileInfo.chainReaction = 1;
    refuses->DetonateNow();
    EXPECT_TRUE(links.empty());
    EXPECT_TRUE(refuses->GetGameObject()->ActiveSelf());
    EXPECT_EQ(raised, 0);

    // The refusal must leave the prop armed, and the count of 1 written above must not block a
    // direct kill.
    ShootWith(*refuses->Shootable, 10.0f);
    EXPECT_EQ(links.size(), 1u) << "a direct shot still sets it off";
}

TEST_F(ChainReactionTest, TheMinimumDelayHoldsBackEvenABulletKill) {
    ChainReaction* barrel = Barrel({0, 0, 3});
    barrel->minDelay = 0.3f;
    ShootWith(*barrel->Shootable, 10.0f);
    // Checked at 0.25 s and again at 0.35 s, on either side of the 0.3 s minimum.
    RunSeconds(0.25f);
    EXPECT_TRUE(links.empty());
    RunSeconds(0.1f);
    EXPECT_EQ(links.size(), 1u);
}

TEST_F(ChainReactionTest, WithContactDetonationAKilledPropGoesOffWhenItNextTouchesSomething) {
    Box("Ground", {0, -0.5f, 3}, {10, 1, 10});
    ChainReaction* barrel = Barrel({0, 3, 3});
    barrel->detonateOnImpact = true;
    ShootWith(*barrel->Shootable, 10.0f);
    RunSeconds(0.1f);
    EXPECT_TRUE(barrel->readyToDetonate);
    EXPECT_TRUE(links.empty()) << "it hangs in the air";

    // The body must stop being kinematic before gravity can move it. With gravity near 9.8, a fall
    // of 3 units takes about 0.78 s, so 1.5 s is ample.
    barrel->Shootable->Rigidbody->SetIsKinematic(false);
    barrel->Shootable->Rigidbody->SetUseGravity(true);
    RunSeconds(1.5f);
    EXPECT_EQ(links.size(), 1u) << "it falls onto the ground and goes off";

    // Switched on again, a prop is armed afresh.
    barrel->GetGameObject()->SetActive(true);
    EXPECT_FALSE(barrel->readyToDetonate);
}

TEST_F(ChainReactionTest, AHealthOfItsOwnIsTheOneThatArmsIt) {
    ChainReaction* barrel = Barrel({0, 0, 3});
    Target& core = MakeTarget({10, 0, 3}, 5.0f);
    barrel->health = core.health;
    // The component is already armed with the shootable's health, so it has to be disabled and
    // enabled to take up the new one.
    barrel->SetEnabled(false);
    barrel->SetEnabled(true);
    EXPECT_EQ(barrel->Health(), core.health);

    ShootWith(*barrel->Shootable, 10.0f);
    EXPECT_TRUE(links.empty()) << "the shootable's own death is not the one it follows";
    ShootWith(*core.shootable, 10.0f);
    EXPECT_EQ(links.size(), 1u);
}

}  // namespace
