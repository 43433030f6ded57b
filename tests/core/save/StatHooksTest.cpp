// Designer stat hooks: deaths, interceptions and spawns counted into counters, and one counter
// following another's changes.
#include <memory>

#include "combat/Health.h"
#include "combat/Projectile.h"
#include "combat/Weapon.h"
#include "core/runtime/ObjectPoolManager.h"
#include "core/save/OnDeathStat.h"
#include "core/save/OnInterceptedStat.h"
#include "core/save/OnSpawnStat.h"
#include "core/save/PiggybackStat.h"
#include "core/save/PiggybackStatModifier.h"
#include "core/save/StatCounter.h"
#include "enemies/Enemy.h"
#include "enemies/Hostage.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Templates.h"
#include "support/EngineTest.h"

namespace {

using namespace zorvik;
using StatHooksTest = testing_support::EngineTest;

// Reads through the shared registry, so a counter that nothing has counted into reads 0 rather
// than failing.
float Value(StatID id) { return StatCounter::GetStatCounter(id)->FloatValue(); }

// A hook on one object watching a component on another, added inactive so the reference is set first.
template <class Hook>
Hook* MakeHook(StatID id) {
    engine::GameObject* object = engine::GameObject::Create("Hook");
    // The caller sets the watched component and then activates the object. A hook activated
    // without its reference would look for the component on its own object and find none there.
    object->SetActive(false);
    Hook* hook = object->AddComponent<Hook>();
    hook->statId = id;
    return hook;
}

TEST_F(StatHooksTest, DeathsOfAReusedHealthAreCountedEachTime) {
    Health* health = engine::GameObject::Create("Pooled")->AddComponent<Health>();
    OnDeathStat* hook = MakeHook<OnDeathStat>(StatID::LevelScore);
    hook->health = health;
    hook->GetGameObject()->SetActive(true);
    // ResetHealth brings the same Health back to life for the second round. A hook that let go
    // after the first death would leave the counter at 1.
    for (int i = 0; i < 2; ++i) {
        health->ResetHealth();
        health->Damage(health->MaxHealth());
    }
    EXPECT_EQ(Value(StatID::LevelScore), 2.0f);
}

// A pooled projectile empties its event lists at every return to the pool: the hook on it still
// counts the interception of every flight.
TEST_F(StatHooksTest, InterceptionsOfAPooledProjectileAreCountedForEveryLaunch) {
    engine::GameObject::Create("Pools")->AddComponent<ObjectPoolManager>();
    // The hook is part of the template, so a pooled copy brings its own hook along. No projectile
    // is set on it, which makes it watch the one on its own object.
    engine::GameObject* shotTemplate = engine::Templates::Build("Shot", [](engine::GameObject& root) {
        root.AddComponent<Projectile>();
        root.AddComponent<OnInterceptedStat>()->statId = StatID::LevelScore;
    });
    // A hook that subscribed just once would lose its place when the pool empties the event lists
    // after the first flight, and the counter would stop at 1 instead of reaching 3.
    for (int flight = 0; flight < 3; ++flight) {
        Projectile* shot = ObjectPoolManager::InstantiatePooled(shotTemplate->GetComponent<Projectile>(),
                                                                engine::Vector3::Zero(), engine::Quaternion::Identity());
        ASSERT_NE(shot, nullptr);
        shot->Launched(WeaponProjectileInfo());
        RunFrame();
        shot->Intercepted(engine::Vector3::Zero());
        shot->DestroyMe();
        RunFrame();
    }
    EXPECT_EQ(Value(StatID::LevelScore), 3.0f);
}

// A pooled Health outlives the scene that held the hook: later deaths count nothing and touch no
// freed hook.
TEST_F(StatHooksTest, AHookDestroyedBeforeItsPooledTargetCountsNothingMore) {
    Health* health = engine::GameObject::Create("Pooled")->AddComponent<Health>();
    Projectile* projectile = engine::GameObject::Create("Shot")->AddComponent<Projectile>();
    Enemy* enemy = engine::GameObject::Create("Enemy")->AddComponent<Enemy>();
    // All three hooks count into one counter, so a stray count from any of them shows in the
    // single check at the end.
    OnDeathStat* onDeath = MakeHook<OnDeathStat>(StatID::LevelScore);
    onDeath->health = health;
    OnInterceptedStat* onIntercepted = MakeHook<OnInterceptedStat>(StatID::LevelScore);
    onIntercepted->projectile = projectile;
    OnSpawnStat* onSpawn = MakeHook<OnSpawnStat>(StatID::LevelScore);
    onSpawn->enemy = enemy;
    // The casts give the list one element type, which the loop needs to deduce it from three
    // different hook classes.
    for (engine::Component* c : {static_cast<engine::Component*>(onDeath), static_cast<engine::Component*>(onIntercepted),
                                 static_cast<engine::Component*>(onSpawn)}) {
        // Activation comes first so that the hook attaches to its target; destroying a hook that
        // never attached would prove nothing. DestroyImmediate removes it before the events below
        // are raised.
        c->GetGameObject()->SetActive(true);
        engine::Object::DestroyImmediate(c->GetGameObject());
    }
    // The list is empty because the hook took itself off it, not because the Health cleared it.
    EXPECT_EQ(health->onDeath.Count(), 0u);
    health->Damage(health->MaxHealth());
    projectile->onIntercepted.Raise(*projectile);
    enemy->onSpawn.Raise();
    EXPECT_EQ(Value(StatID::LevelScore), 0.0f);
}

TEST_F(StatHooksTest, HooksFallBackToTheirOwnObjectAndWatchBothSpawners) {
    engine::GameObject* object = engine::GameObject::Create("Self");
    // Kept inactive until every component is added, so that the hooks find the projectile and the
    // hostage when they start.
    object->SetActive(false);
    Projectile* projectile = object->AddComponent<Projectile>();
    Hostage* ownHostage = object->AddComponent<Hostage>();
    object->AddComponent<OnInterceptedStat>()->statId = StatID::LevelCoins;
    object->AddComponent<OnSpawnStat>()->statId = StatID::LevelCoins;  // no enemy here: finds the hostage
    object->SetActive(true);
    // Falling back to the hook's own object is logged as a warning, yet the hook still works: one
    // interception and one spawn make 2.
    EXPECT_TRUE(Logged("OnInterceptedStat has no Projectile set", engine::LogLevel::Warning));
    EXPECT_TRUE(Logged("OnSpawnStat has no Enemy set", engine::LogLevel::Warning));
    EXPECT_TRUE(Logged("OnSpawnStat has no Hostage set", engine::LogLevel::Warning));
    projectile->onIntercepted.Raise(*projectile);
    ownHostage->onSpawn.Raise();
    EXPECT_EQ(Value(StatID::LevelCoins), 2.0f);

    // With both references set, one hook counts the spawns of either. It uses another counter, so
    // the 2 counted above does not mix in.
    OnSpawnStat* both = MakeHook<OnSpawnStat>(StatID::ModeRunCoins);
    Enemy* enemy = engine::GameObject::Create("Enemy")->AddComponent<Enemy>();
    Hostage* hostage = engine::GameObject::Create("Hostage")->AddComponent<Hostage>();
    both->enemy = enemy;
    both->hostage = hostage;
    both->GetGameObject()->SetActive(true);
    enemy->onSpawn.Raise();
    hostage->onSpawn.Raise();
    EXPECT_EQ(Value(StatID::ModeRunCoins), 2.0f);

    // Nothing to watch anywhere: logged, and the hook stays inert.
    engine::GameObject::Create("Bare")->AddComponent<OnDeathStat>();
    EXPECT_TRUE(Logged("OnDeathStat found no Health on its own object", engine::LogLevel::Warning));
}

TEST_F(StatHooksTest, APiggybackFollowsChangesOnceAndIgnoresResets) {
    const auto base = StatCounter::GetStatCounter(StatID::ModeRunCoins);
    const auto piggyback = StatCounter::GetStatCounter(StatID::LevelCoins);
    // Set before the stat attaches, so this 10 is not passed on: the later move to 25 adds 25 - 10
    // = 15.
    base->SetFloatValue(10.0f);
    engine::GameObject* object = engine::GameObject::Create("Piggyback");
    object->SetActive(false);
    PiggybackStat* stat = object->AddComponent<PiggybackStat>();
    stat->baseStatId = StatID::ModeRunCoins;
    stat->piggybackStatId = StatID::LevelCoins;
    object->SetActive(true);

    base->SetFloatValue(25.0f);
    EXPECT_EQ(piggyback->FloatValue(), 15.0f);
    // A reset raises onReset and not onChanged, so the drop from 25 to 0 is not taken off the
    // piggyback counter.
    base->ResetValue();
    EXPECT_EQ(piggyback->FloatValue(), 15.0f);

    stat->SetEnabled(false);
    // The change from 0 to 5 happens while the stat is disabled and is not made up for later.
    base->SetFloatValue(5.0f);
    EXPECT_EQ(piggyback->FloatValue(), 15.0f);
    stat->SetEnabled(true);
    // Initialise comes on top of enabling and must not attach the stat a second time. The move
    // from 5 to 7 adds 2 to 15; attached twice, it would add 4 and give 19.
    stat->Initialise();
    base->SetFloatValue(7.0f);
    EXPECT_EQ(piggyback->FloatValue(), 17.0f);
}

// Added at run time the stat first attaches to the counter of None; the modifier then moves it.
TEST_F(StatHooksTest, TheModifierAttachesAPiggybackToTheWeapon) {
    PiggybackStatModifier* modifier = engine::GameObject::Create("Skin")->AddComponent<PiggybackStatModifier>();
    modifier->baseStatId = StatID::ModeRunCoins;
    modifier->piggybackStatId = StatID::LevelCoins;
    Weapon* weapon = engine::GameObject::Create("Weapon")->AddComponent<Weapon>();
    // Modify puts a PiggybackStat on the weapon and hands it the two ids, so they have to be set
    // on the modifier beforehand.
    modifier->Modify(*weapon);
    ASSERT_NE(weapon->GetComponent<PiggybackStat>(), nullptr);

    // If the stat were still attached to the counter of None, this 3 would be added too and the
    // result would be 7 instead of 4.
    StatCounter::GetStatCounter(StatID::None)->SetFloatValue(3.0f);
    StatCounter::GetStatCounter(StatID::ModeRunCoins)->SetFloatValue(4.0f);
    EXPECT_EQ(Value(StatID::LevelCoins), 4.0f);
}

}  // namespace
