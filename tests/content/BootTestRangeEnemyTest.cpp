// The henchman of the booted first level's test range: its step spawns it from the pool at its spot
// once the level runs, it turns to attack, and three shots kill it, end its step and, after its
// destroy timer, park it again.
#include <functional>

#include "combat/Health.h"
#include "combat/ImpactInfo.h"
#include "combat/Shootable.h"
#include "core/runtime/ObjectPoolManager.h"
#include "core/save/Constants.h"
#include "enemies/Enemy.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Transform.h"
#include "levels/SequencedEnemy.h"
#include "support/EngineTest.h"
#include "support/MenuWaits.h"
#include "ui/menus/UIMenu.h"
#include "ui/menus/UIMenuManager.h"

namespace {

using zorvik::Enemy;

using BootTestRangeEnemyTest = testing_support::EngineTest;

TEST_F(BootTestRangeEnemyTest, TheRangeHenchmanSpawnsAttacksAndDiesToThreeShots) {
    ASSERT_TRUE(testing_support::BootIntoTheFirstLevel());
    engine::GameObject* spot = engine::GameObject::Find("Target1");
    ASSERT_NE(spot, nullptr);
    auto* step = spot->GetComponent<zorvik::SequencedEnemy>();
    ASSERT_NE(step, nullptr);
    ASSERT_NE(step->enemyParameters.enemyTemplate.Get(), nullptr) << "the henchman template is registered";
    for (int frame = 0; frame < 120 && !step->EnemyInstance(); ++frame) RunFrame();
    Enemy* enemy = step->EnemyInstance();
    ASSERT_NE(enemy, nullptr);
    EXPECT_EQ(enemy->UpdateState(), Enemy::EnemyUpdateState::Enabled);
    EXPECT_NEAR(enemy->GetTransform()->GetPosition().x, 10.0f, 1e-3f);
    EXPECT_TRUE(enemy->IsOnScreen()) << "the level camera sees the range";
    for (int frame = 0; frame < 300 && enemy->attacks == 0; ++frame) RunFrame();
    EXPECT_GE(enemy->attacks, 1);

    zorvik::Shootable* zone = enemy->shootables.front().Get();
    ASSERT_NE(zone, nullptr);
    int killed = 0;
    step->onEnemyKilled.Add(step, std::function<void(Enemy*)>([&](Enemy*) { ++killed; }));
    for (int shot = 0; shot < 3; ++shot) {
        zorvik::ImpactInfo impact = zorvik::ImpactInfo::GetDefault();
        impact.point = zone->GetTransform()->GetPosition();
        impact.direction = {1.0f, 0.0f, 0.0f};
        impact.force = 2.0f;
        impact.weaponProjectileInfo.Initialise();
        impact.weaponProjectileInfo.damage = 1.0f;
        zone->Impact(impact);
        RunFrame();
    }
    EXPECT_EQ(killed, 1);
    EXPECT_FALSE(enemy->IsAlive());
    EXPECT_FALSE(enemy->Rigidbody->IsKinematic()) << "a henchman without a death clip falls as a ragdoll";
    // Hold handles, not pointers: the pool may take the enemy back meanwhile.
    const engine::Ref<Enemy> held = enemy;
    const engine::Ref<zorvik::SequencedEnemy> heldStep = step;
    RunSeconds(2.1);
    ASSERT_TRUE(held && heldStep);
    EXPECT_TRUE(heldStep->Ended());
    EXPECT_FALSE(held->GetGameObject()->ActiveSelf()) << "back in its pool";
}

}  // namespace
