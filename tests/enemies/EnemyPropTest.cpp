// A carried prop drops once, on the first hit that leaves its enemy at or below its fraction of
// health, jumping away from the body and up, and hangs back in place at the pooled enemy's next
// spawn; a prop without its references looks them up and says so.
#include <string>
#include <vector>

#include "combat/Health.h"
#include "combat/ImpactInfo.h"
#include "enemies/EnemyProp.h"
#include "enemies/EnemyRig.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "missions/Objective.h"

namespace {

using zorvik::EnemyProp;

// Hangs a crate with an EnemyProp on an enemy's tracking bone, wears the enemy down with hits and
// follows the crate's parent, rigidbody and objective event. CarrierTemplate builds the enemy with
// or without the crate's references, SpawnAt starts it, and Hit sends damage through its hit zone.
// The crate's parent shows its state: the bone while carried, null once dropped.
class EnemyPropTest : public enemy_rig::EnemyTest {
protected:
    // A henchman of 4 hit points with a crate on his back that drops at half health.
    zorvik::Enemy* CarrierTemplate(bool wired) {
        return Template(wired ? "Carrier" : "LooseCarrier", [wired](zorvik::Enemy& enemy) {
            // Replaces the rig's 3 hit points, so that each hit of 1 takes exactly a quarter.
            enemy.health->maxHealth = 4.0f;
            engine::GameObject* crate = engine::GameObject::Create("Crate");
            crate->GetTransform()->SetParent(enemy.heroTrackingNode.Get(), false);
            crate->GetTransform()->SetLocalPosition({0.0f, 0.0f, 0.6f});
            crate->AddComponent<engine::BoxCollider>();
            auto* body = crate->AddComponent<engine::Rigidbody>();
            // Kinematic while carried, so the crate stays with the bone instead of falling; the
            // drop has to switch this off.
            body->SetIsKinematic(true);
            auto* prop = crate->AddComponent<EnemyProp>();
            prop->dorpPropHealthPercent = 0.5f;
            prop->objectiveEvent = "PropDropped";
            // When not wired, both references stay null and the prop has to find them itself.
            if (wired) {
                prop->enemy = &enemy;
                prop->Rigidbody = body;
            }
        });
    }

    zorvik::Enemy* SpawnAt(zorvik::Enemy* enemyTemplate, engine::Transform* spot) {
        zorvik::EnemySpawnParameters request = Request(enemyTemplate, spot);
        zorvik::Enemy* enemy = zorvik::Enemy::Spawn(request);
        enemy->Begin();
        RunFrame();
        return enemy;
    }

    static void Hit(zorvik::Enemy* enemy, float damage) {
        zorvik::ImpactInfo info;
        info.Reset();
        info.point = enemy->Rigidbody->GetTransform()->GetPosition();
        info.weaponProjectileInfo.Initialise();
        info.weaponProjectileInfo.damage = damage;
        // The hit goes in through the shootable, not straight to Health, so the damage takes the
        // route of a real impact.
        enemy->shootables.front()->Impact(info);
    }
};

TEST_F(EnemyPropTest, ThePropDropsOnceAtHalfHealthAndIsBackInPlaceAtTheNextSpawn) {
    int drops = 0;
    zorvik::Objective::onObjectEvent.Add(nullptr, [&drops](const std::string& id, float) { drops += id == "PropDropped"; });
    zorvik::Enemy* carrierTemplate = CarrierTemplate(true);
    engine::Transform* spot = engine::GameObject::Create("Spot")->GetTransform();
    zorvik::Enemy* enemy = SpawnAt(carrierTemplate, spot);
    EnemyProp* prop = enemy->GetGameObject()->GetComponentInChildren<EnemyProp>();
    ASSERT_NE(prop, nullptr);
    // Kept before the first hit, because the drop clears the parent and the return is checked
    // against this bone.
    engine::Transform* back = prop->GetTransform()->GetParent();

    Hit(enemy, 1.0f);
    EXPECT_EQ(prop->GetTransform()->GetParent(), back) << "three quarters of its health left";
    // 2 of 4 hit points is exactly 0.5, so this also checks that the limit itself counts as
    // reached.
    Hit(enemy, 1.0f);
    EXPECT_EQ(prop->GetTransform()->GetParent(), nullptr);
    EXPECT_EQ(drops, 1);
    EXPECT_FALSE(prop->Rigidbody->IsKinematic());
    RunFrame();
    const engine::Vector3 v = prop->Rigidbody->GetVelocity();
    // The crate sits 1.5 above and 0.6 along z from the puppet's origin, so a push away from the
    // body has a positive z part.
    EXPECT_GT(v.z, 1.0f) << "away from the body, whose centre is behind and below it";
    // The bound lies below 5 to leave room for gravity during the frame just run.
    EXPECT_GT(v.y, 4.5f) << "and up by 5 or 6";
    // This leaves 1 hit point: the enemy is still alive and still below the limit, so only the
    // prop's own memory of its drop prevents a second event.
    Hit(enemy, 1.0f);
    EXPECT_EQ(drops, 1) << "once";

    // One frame after this the crate is already on its bone and kinematic again, before the next
    // spawn is requested.
    enemy->DestroyMe();
    RunFrame();
    EXPECT_EQ(prop->GetTransform()->GetParent(), back);
    EXPECT_TRUE(prop->Rigidbody->IsKinematic());
    EXPECT_NEAR((prop->GetTransform()->GetLocalPosition() - engine::Vector3{0.0f, 0.0f, 0.6f}).Magnitude(), 0.0f, 1e-5f);
    zorvik::Enemy* again = SpawnAt(carrierTemplate, spot);
    EXPECT_EQ(again, enemy) << "the pooled enemy again";
    EXPECT_EQ(again->GetGameObject()->GetComponentInChildren<EnemyProp>()->GetTransform()->GetParent(), back);
}

TEST_F(EnemyPropTest, APropWithoutItsReferencesLooksThemUpWithWarnings) {
    zorvik::Enemy* enemy = SpawnAt(CarrierTemplate(false), engine::GameObject::Create("Spot")->GetTransform());
    EXPECT_TRUE(Logged("EnemyProp GetComponent<Enemy>()", engine::LogLevel::Warning));
    EXPECT_TRUE(Logged("EnemyProp GetComponent<Rigidbody>()", engine::LogLevel::Warning));
    EnemyProp* prop = enemy->GetGameObject()->GetComponentInChildren<EnemyProp>();
    // The crate hangs under Spine, Puppet and PuppetNode, so the lookup has to climb to the root
    // to find the enemy.
    EXPECT_EQ(prop->enemy.Get(), enemy);
    ASSERT_NE(prop->Rigidbody.Get(), nullptr);
    // A single hit from 4 to 2 reaches the limit at once, which shows that the references found
    // are in working use.
    Hit(enemy, 2.0f);
    EXPECT_EQ(prop->GetTransform()->GetParent(), nullptr);
}

}  // namespace
