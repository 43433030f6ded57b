// The henchman's life: spawn from a request, begin, the state machine with its attack timer and
// limit, prepared shots, the despawn paths and the once-only removal; placement and hero tracking.
#include "enemies/Enemy.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/save/StatCounter.h"
#include "enemies/EnemyAnimationHelper.h"
#include "enemies/EnemyHat.h"
#include "engine/math/Random.h"
#include "engine/spline/Spline.h"
#include "enemies/EnemyRig.h"
#include "engine/reflect/Value.h"

namespace {

using zorvik::Enemy;
using zorvik::EnemyAnimationState;
using State = Enemy::EnemyUpdateState;

// Adds to the shared enemy rig a template that attacks and a way to step frames until a condition
// holds. The rig's Template, Request, RunFrame, hero, armour and camera are used as they are.
class EnemyLifeTest : public enemy_rig::EnemyTest {
protected:
    // Gives the template a 1 s attack clip and the interval for hatless enemies; without the clip
    // an enemy stays in Idle, as a later test shows. The builder captures the arguments by
    // reference, so it must run before this function returns.
    static Enemy* AttackingTemplate(const std::string& name, float intervalMin, float intervalMax) {
        return Template(name, [&](Enemy& e) {
            e.defaultParameters.attackAnimation = engine::AnimationClip::Create(name + "Attack", 1.0f);
            e.noHatAttackInterval = zorvik::MinMaxValue(intervalMin, intervalMax);
        });
    }
    // Frames until the predicate holds, at most `limit` frames.
    template <class P>
    static bool RunUntil(P predicate, int limit = 2000, float delta = 1.0f / 60.0f) {
        // The predicate is tested before each frame, so a condition that already holds costs no
        // frame and the caller sees the state just as it was.
        for (int i = 0; i < limit; ++i) {
            if (predicate()) return true;
            RunFrame(delta);
        }
        // One more test for the last frame run: with limit 1 the loop checks, steps once, and only
        // this line sees the result of that step.
        return predicate();
    }
};

// Spawn only poses the enemy; the state machine, the animator and the loss of invincibility all
// wait for Begin.
TEST_F(EnemyLifeTest, SpawnIsFrozenUntilBeginThenLeavesDefaultForItsEntrance) {
    Enemy* enemyTemplate = Template("Runner", [](Enemy& e) {
        e.defaultParameters.spawnAnimation = engine::AnimationClip::Create("RunnerSpawn", 1.0f);
    });
    zorvik::EnemySpawnParameters request = Request(enemyTemplate);
    request.invincibleUntilBegin = true;
    Enemy* enemy = Enemy::Spawn(request);
    ASSERT_NE(enemy, nullptr);
    EXPECT_NE(enemy, enemyTemplate);
    EXPECT_EQ(enemy->UpdateState(), State::Initialised);
    // Speed 0 is what holds the entrance clip at its first frame. The animator is already in its
    // Spawn state while AnimationState still says Default, so the two must not be taken for one
    // another.
    EXPECT_FLOAT_EQ(enemy->Animator->speed, 0.0f);
    EXPECT_TRUE(enemy->Animator->GetCurrentAnimatorStateInfo(0).IsName("Spawn"));
    EXPECT_TRUE(enemy->health->Invincible);
    RunFrames(30);
    EXPECT_EQ(enemy->AnimationState(), EnemyAnimationState::Default);
    // Thirty frames have passed and the clip has not advanced, so the wait before Begin costs
    // nothing of the entrance.
    EXPECT_FLOAT_EQ(enemy->Animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.0f);

    // No frame runs between this call and the checks below, so Begin itself has to enable the
    // enemy, enter the entrance, lift the invincibility and restart the animator.
    enemy->Begin();
    EXPECT_EQ(enemy->UpdateState(), State::Enabled);
    EXPECT_EQ(enemy->AnimationState(), EnemyAnimationState::Spawn);
    EXPECT_FALSE(enemy->health->Invincible);
    EXPECT_GT(enemy->Animator->speed, 0.0f);
}

TEST_F(EnemyLifeTest, WithoutAnAttackClipTheStateMachineStopsAfterBegin) {
    // The request is freed at the end of this statement, so anything the enemy needs from it later
    // has to be taken over during Spawn. Several tests below pass their request this way.
    Enemy* enemy = Enemy::Spawn(*std::make_unique<zorvik::EnemySpawnParameters>(Request(Template())));
    ASSERT_NE(enemy, nullptr);
    enemy->Begin();
    // Idle is reached inside Begin, with no entrance before it. Ten seconds later it is still the
    // state, and the enemy has not been despawned for having nothing to do.
    EXPECT_EQ(enemy->AnimationState(), EnemyAnimationState::Idle);
    RunSeconds(10.0);
    EXPECT_EQ(enemy->AnimationState(), EnemyAnimationState::Idle);
    EXPECT_TRUE(enemy->GetGameObject()->ActiveSelf());
}

TEST_F(EnemyLifeTest, LeavingAttackSetsTheTimerFromTheIdleClipAndTheIntervalDifference) {
    // Idle clip 1.2 s, cross-fade 0.2: timer = 1.0 + R - 0.2, R between min and (max - min), less
    // how late in its frame the attack ended (at most one frame step).
    struct Case {
        // The bounds of R are min and max - min in whichever order they come. For 1..3 that is 1
        // to 2; for 2..3 it is 2 and 1, so low is 1 and high is 2 although min is 2.
        float min, max, low, high;
    } cases[] = {{0.0f, 1.0f, 0.0f, 1.0f}, {1.0f, 3.0f, 1.0f, 2.0f}, {2.0f, 3.0f, 1.0f, 2.0f}};
    // Numbers the template names, so that each case builds a template of its own with its own
    // interval.
    int index = 0;
    for (const Case& c : cases) {
        Enemy* enemy = Enemy::Spawn(*std::make_unique<zorvik::EnemySpawnParameters>(
            Request(AttackingTemplate("Gunner" + std::to_string(index++), c.min, c.max))));
        ASSERT_NE(enemy, nullptr);
        enemy->Begin();
        // Both start outside any timer expected here, so the first attack replaces them.
        float lowest = 100.0f, highest = -100.0f;
        for (int attack = 0; attack < 40; ++attack) {
            // Waiting for Attack first matters: the enemy may still be in Idle from the previous
            // round, and the second wait would then return at once with an old timer.
            ASSERT_TRUE(RunUntil([&] { return enemy->AnimationState() == EnemyAnimationState::Attack; }));
            ASSERT_TRUE(RunUntil([&] { return enemy->AnimationState() == EnemyAnimationState::Idle; }));
            // Read in the first frame that shows Idle, before the countdown takes more than the
            // rest of that frame from it.
            lowest = std::min(lowest, enemy->attackTimer);
            highest = std::max(highest, enemy->attackTimer);
        }
        // For 1..3 the timer has to lie between 1 + 1 - 0.2 = 1.8 and 1 + 2 - 0.2 = 2.8. The lower
        // bound gives way by one frame, about 0.017 s, because a late end of the attack only ever
        // shortens the timer.
        EXPECT_GE(lowest, 1.0f + c.low - 0.2f - 1.0f / 60.0f - 1e-4f) << c.min << ".." << c.max;
        EXPECT_LE(highest, 1.0f + c.high - 0.2f + 1e-4f) << c.min << ".." << c.max;
        // R spans 1 s in each of the three cases, so forty draws must spread over more than 0.5 s.
        // A value drawn once and kept would vary by a single frame step at most.
        EXPECT_GT(highest - lowest, 0.5f * (c.high - c.low)) << "R is drawn anew at every attack";
        // The counter goes up once per attack, and the last wait ended in Idle before a
        // forty-first could start.
        EXPECT_EQ(enemy->attacks, 40);
        enemy->DestroyMe();
    }
}

TEST_F(EnemyLifeTest, TheAttackLimitTurnsTheNextAttackIntoTheDespawn) {
    // Limit 0 is a real limit that allows no attack at all, not a way of saying unlimited.
    for (int limit : {0, 2}) {
        // The lambda is called on the spot: it changes the limit on a local request and hands the
        // finished one over for this single Spawn.
        Enemy* enemy = Enemy::Spawn(*std::make_unique<zorvik::EnemySpawnParameters>([&] {
            auto request = Request(AttackingTemplate("Limited" + std::to_string(limit), 0.0f, 0.0f));
            request.attackLimit = limit;
            return request;
        }()));
        ASSERT_NE(enemy, nullptr);
        int attacksSeen = 0, destroyed = 0;
        EnemyAnimationState last = enemy->AnimationState();
        enemy->onDestroyed.Add(enemy, std::function<void()>([&] { ++destroyed; }));
        enemy->Begin();
        // The frame cap makes an enemy that never despawns fail the checks below instead of
        // hanging the test.
        for (int frame = 0; frame < 1200 && destroyed == 0; ++frame) {
            // Counts entries into Attack, not frames spent in it: the state has to differ from the
            // one seen before the previous frame.
            if (enemy->AnimationState() != last && enemy->AnimationState() == EnemyAnimationState::Attack) ++attacksSeen;
            last = enemy->AnimationState();
            RunFrame();
        }
        EXPECT_EQ(attacksSeen, limit) << "limit " << limit;
        EXPECT_EQ(destroyed, 1);
        // The attempt that becomes the despawn is counted too. With limit 2 two attacks are seen
        // and the counter ends at 3; with limit 0 none is seen and it ends at 1.
        EXPECT_EQ(enemy->attacks, limit + 1);
        EXPECT_FALSE(enemy->GetGameObject()->ActiveSelf()) << "back in its pool";
    }
}

// Two separate things hold the timer here, first the hero's sneaking and then Pause, and each is
// tested while the other is off.
TEST_F(EnemyLifeTest, SneakingStopsTheAttackTimerAndPauseKeepsIt) {
    Enemy* enemy = Enemy::Spawn(*std::make_unique<zorvik::EnemySpawnParameters>([&] {
        auto request = Request(AttackingTemplate("Patient", 0.0f, 0.0f));
        // The 0.5 s entrance is over well within the 3 s of sneaking, so the unchanged timer below
        // comes from the sneaking and not from an entrance still running.
        request.spawnAnimation = engine::AnimationClip::Create("PatientSpawn", 0.5f);
        request.firstAttackDelay = 5.0f;
        return request;
    }()));
    ASSERT_NE(enemy, nullptr);
    enemy->Begin();
    hero->Sneaking(true);
    RunSeconds(3.0);
    EXPECT_EQ(enemy->attacks, 0);
    EXPECT_FLOAT_EQ(enemy->attackTimer, 5.0f) << "the delay counts only while the hero does not sneak";
    // Sneaking ends before the pause, so from here on the pause alone can be what stops the
    // countdown.
    hero->Sneaking(false);
    enemy->Pause();
    const float held = enemy->attackTimer;
    RunSeconds(1.0);
    EXPECT_FLOAT_EQ(enemy->attackTimer, held);
    enemy->Resume();
    RunSeconds(1.0);
    // The timer goes on from the held value; Resume does not start the delay afresh.
    EXPECT_LT(enemy->attackTimer, held);
}

// Removal runs its effects once per life, and the parked object stays valid, which is why the test
// may go on calling it.
TEST_F(EnemyLifeTest, DestroyingTwiceRaisesOnDestroyedOnceAndParksTheEnemy) {
    zorvik::EnemySpawnParameters request = Request(Template());
    Enemy* enemy = Enemy::Spawn(request);
    ASSERT_NE(enemy, nullptr);
    int destroyed = 0;
    enemy->onDestroyed.Add(enemy, std::function<void()>([&] { ++destroyed; }));
    enemy->DestroyMe();
    enemy->DestroyMe();
    EXPECT_EQ(destroyed, 1);
    EXPECT_FALSE(enemy->GetGameObject()->ActiveSelf());
    int prepared = 0;
    // Added only after the removal, so the listener is certainly in place when PrepareShot is
    // called and a count of 0 means the call was refused.
    enemy->onPrepareShot.Add(enemy, std::function<void(int, bool)>([&](int, bool) { ++prepared; }));
    enemy->PrepareShot(0);
    EXPECT_EQ(prepared, 0) << "a destroyed enemy prepares no shot";
    // A pointer kept past DestroyMe can therefore turn into a live enemy again at the next Spawn,
    // with a different request behind it.
    EXPECT_EQ(Enemy::Spawn(request), enemy) << "the pool hands the same instance out again";
}

TEST_F(EnemyLifeTest, PreparedShotsAreHarmlessByTheRequestOrForANonLethalRequestOnAnUnarmouredHero) {
    struct Case {
        // A shot is harmless if the request says so, or if the request is non-lethal and the hero
        // has no armour. So the third row, non-lethal against Kevlar, is a real shot, while the
        // fourth, the same request without Kevlar, is harmless.
        bool harmless, nonLethal, heroArmour, expected;
    } cases[] = {{false, false, false, false}, {true, false, true, true}, {false, true, true, false}, {false, true, false, true}};
    Enemy* enemyTemplate = Template();
    auto* kevlar = engine::GameObject::Create("Kevlar")->AddComponent<zorvik::ArmourPiece>();
    // Declared outside the loop because the listener below holds a reference to it and may still
    // be attached when the pool hands the enemy out for the next case.
    std::vector<std::pair<int, bool>> shots;
    for (const Case& c : cases) {
        zorvik::EnemySpawnParameters request = Request(enemyTemplate);
        request.isHarmless = c.harmless;
        request.isNonLeathal = c.nonLethal;
        // An empty slot is how the controller shows a missing piece; the same Kevlar object is put
        // in and taken out from case to case.
        armour->armourPieces[static_cast<size_t>(zorvik::ArmourPieceId::Kevlar)] = c.heroArmour ? kevlar : nullptr;
        Enemy* enemy = Enemy::Spawn(request);
        ASSERT_NE(enemy, nullptr);
        shots.clear();
        // A pooled enemy may come back with the listener of the previous case. A second one would
        // record each shot twice and break the size check below.
        if (enemy->onPrepareShot.Count() == 0)
            enemy->onPrepareShot.Add(enemy, std::function<void(int, bool)>([&](int i, bool h) { shots.emplace_back(i, h); }));
        // An attack clip's event reaches the enemy by method name.
        enemy->GetGameObject()->SendMessage("PrepareShot", engine::Value(3));
        // The index given to SendMessage has to arrive unchanged as the listener's first argument,
        // beside the harmless flag worked out by the enemy.
        ASSERT_EQ(shots.size(), 1u);
        EXPECT_EQ(shots[0].first, 3);
        EXPECT_EQ(shots[0].second, c.expected);
        enemy->DestroyMe();
    }
}

// The template's chance of 0.3 applies in full while the hero is in cover and is halved to 0.15 in
// RunNGun.
TEST_F(EnemyLifeTest, TheHatIsRolledThirtyPercentInCoverAndFifteenOtherwise) {
    Enemy* enemyTemplate = Template("Hatted", [](Enemy& e) {
        e.randomiseHat = true;
        e.hatChance = 0.3f;
    });
    zorvik::EnemySpawnParameters request = Request(enemyTemplate);
    struct Case {
        zorvik::HeroGamePlayState state;
        float expected;
    } cases[] = {{zorvik::HeroGamePlayState::Cover, 0.3f}, {zorvik::HeroGamePlayState::RunNGun, 0.15f}};
    for (const Case& c : cases) {
        // Set before the spawns, because the hat is decided while an enemy spawns.
        hero->GamePlayState(c.state);
        int hats = 0;
        constexpr int kSpawns = 3000;
        for (int i = 0; i < kSpawns; ++i) {
            Enemy* enemy = Enemy::Spawn(request);
            ASSERT_NE(enemy, nullptr);
            hats += enemy->SpawnedWithHat() ? 1 : 0;
            // The hat also picks the attack interval: an upper end of 1 s with a hat and 2 s
            // without, so the two outcomes must not get out of step.
            EXPECT_EQ(enemy->attackInterval.Max(), enemy->SpawnedWithHat() ? 1.0f : 2.0f);
            enemy->DestroyMe();
        }
        // With 3000 spawns the standard deviation is about 0.008 at 0.3 and 0.007 at 0.15. The
        // margin of 0.03 is over three of them, yet far too small to confuse the two chances.
        EXPECT_NEAR(static_cast<float>(hats) / kSpawns, c.expected, 0.03f);
    }
}

// The hat goes back to its pool once: when its wearer dies (the wearer's later removal leaves alone
// the hat the pool has since given to the next enemy), or with its wearer at the level's end.
TEST_F(EnemyLifeTest, AKilledEnemysHatGoesBackOnceAndStaysOnItsNextWearer) {
    engine::GameObject* hatRoot = engine::Templates::Build("Hat", [](engine::GameObject& go) { go.AddComponent<zorvik::EnemyHat>(); });
    Enemy* enemyTemplate = Template("Hatted", [hatRoot](Enemy& e) {
        // The hat template and the node that carries it are both set, here with the enemy's own
        // transform as the node.
        e.hatTemplate = hatRoot->GetComponent<zorvik::EnemyHat>();
        e.hatNode = e.GetTransform();
    });
    zorvik::EnemySpawnParameters request = Request(enemyTemplate);
    // Asks for the hat outright, so no random roll is involved and both enemies are sure to wear
    // one.
    request.hasHat = true;
    Enemy* first = Enemy::Spawn(request);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(first->hatInstance.Get(), nullptr);
    // The kill gives back the hat but not the body: the first enemy is dead and still out of the
    // pool.
    first->health->ForceKill();
    Enemy* second = Enemy::Spawn(request);
    ASSERT_NE(second, nullptr);
    // Two distinct enemies are needed, or the late removal below would take away the very wearer
    // being checked.
    ASSERT_NE(second, first);
    const zorvik::EnemyHat* worn = second->hatInstance.Get();
    ASSERT_NE(worn, nullptr);
    // The first enemy must have let go of its hat at its death; if it still held it, this call
    // would pool a hat that the second one is wearing.
    first->DestroyMe();
    EXPECT_TRUE(worn->GetGameObject()->ActiveSelf()) << "still on the second enemy";
    EXPECT_EQ(worn->enemy.Get(), second);
    // The level's end takes back the hat and its wearer, in either order.
    zorvik::ObjectPoolManager::EndOfLevelAutoPool();
    RunFrame();
    EXPECT_FALSE(worn->GetGameObject()->ActiveSelf());
    // The pool warns when an object is returned twice, so silence here shows that hat and wearer
    // were each returned once.
    EXPECT_FALSE(Logged("Object already pooled!", engine::LogLevel::Warning));
}

TEST_F(EnemyLifeTest, DespawnWhenOffScreenRemovesTheEnemyOnceItLeavesTheWidenedView) {
    engine::GameObject* carrier = engine::GameObject::Create("Carrier");
    Enemy* enemy = Enemy::Spawn(*std::make_unique<zorvik::EnemySpawnParameters>(Request(Template(), carrier->GetTransform())));
    ASSERT_NE(enemy, nullptr);
    enemy->Begin();
    // The frames in view come first: the flag alone must not remove an enemy that can still be
    // seen.
    enemy->DespawnWhenOffScreen(true);
    RunFrames(5);
    EXPECT_TRUE(enemy->GetGameObject()->ActiveSelf());
    carrier->GetTransform()->SetPosition({500.0f, 0.0f, 0.0f});
    // The enemy is never moved directly. It follows its carrier out of view, and the despawn has
    // to notice that by itself.
    RunFrames(3);
    EXPECT_FALSE(enemy->GetGameObject()->ActiveSelf());
}

TEST_F(EnemyLifeTest, DelayedBeginWaitsUntilTheEnemyIsOnScreen) {
    engine::GameObject* carrier = engine::GameObject::Create("Carrier");
    // The enemy is far out of view before it spawns, so Begin finds it off screen.
    carrier->GetTransform()->SetPosition({500.0f, 0.0f, 0.0f});
    zorvik::EnemySpawnParameters request = Request(Template(), carrier->GetTransform());
    request.delayBeginUntilOnScreen = true;
    request.invincibleUntilBegin = true;
    Enemy* enemy = Enemy::Spawn(request);
    ASSERT_NE(enemy, nullptr);
    enemy->Begin();
    RunFrames(10);
    // Begin has been accepted but only parked. The invincibility lasts through this wait as well,
    // and ends when the enemy is really enabled.
    EXPECT_EQ(enemy->UpdateState(), State::BeginWhenOnScreen);
    EXPECT_TRUE(enemy->health->Invincible);
    // Waiting, it is not placed: the view has to come to it.
    camera->GetTransform()->SetPosition({500.0f, 2.0f, -15.0f});
    RunFrames(2);
    EXPECT_EQ(enemy->UpdateState(), State::Enabled);
    EXPECT_FALSE(enemy->health->Invincible);
}

// A henchman counts as down only once, and only if it was counted when it began: one shot while
// it waited for its cue made the level end with more henchmen down than it had.
TEST_F(EnemyLifeTest, AHenchmanCountsAsDownOnceAndOnlyAfterItBegan) {
    auto count = [](zorvik::StatID id) { return zorvik::StatCounter::GetStatCounter(id)->IntValue(); };
    Enemy* henchman = Template("Henchman", [](Enemy& e) { e.isCountedAsHenchman = true; });
    zorvik::EnemySpawnParameters waiting = Request(henchman);
    Enemy* early = Enemy::Spawn(waiting);
    ASSERT_NE(early, nullptr);
    // Killed before Begin, so neither the total nor the kills may move; raising only the kills
    // would put them above the total.
    early->health->ForceKill();
    RunFrames(2);
    EXPECT_EQ(count(zorvik::StatID::LevelHenchman), 0);
    EXPECT_EQ(count(zorvik::StatID::LevelHenchmanKills), 0);

    zorvik::EnemySpawnParameters begun = Request(henchman);
    Enemy* enemy = Enemy::Spawn(begun);
    ASSERT_NE(enemy, nullptr);
    enemy->Begin();
    RunFrames(2);
    enemy->health->ForceKill();
    // The second kill hits an enemy that is already dead and must not be counted again.
    enemy->health->ForceKill();
    RunFrames(2);
    // Both counters stood at 0 after the first half, so the 1 in each belongs to the second
    // henchman alone.
    EXPECT_EQ(count(zorvik::StatID::LevelHenchman), 1);
    EXPECT_EQ(count(zorvik::StatID::LevelHenchmanKills), 1);
}

TEST_F(EnemyLifeTest, BadRequestsAndTemplatesGiveNoEnemyAndNoCrash) {
    // With no template set in the request there is nothing to copy, and Spawn answers with null.
    zorvik::EnemySpawnParameters empty;
    EXPECT_EQ(Enemy::Spawn(empty), nullptr);

    // A template without its rest clip, hit zones or health: warned, and it still lives and leaves.
    engine::GameObject* bare = engine::Templates::Build("Bare", [](engine::GameObject& go) { go.AddComponent<Enemy>(); });
    zorvik::EnemySpawnParameters request = Request(bare->GetComponent<Enemy>());
    Enemy* enemy = Enemy::Spawn(request);
    ASSERT_NE(enemy, nullptr);
    // Each missing part leaves a log line that starts with the template's name, which is how a
    // badly built enemy can be found.
    EXPECT_TRUE(Logged("Bare GetComponent<Health>()"));
    EXPECT_TRUE(Logged("Bare GetComponentsInChildren<Shootable>()"));
    EXPECT_TRUE(Logged("Bare AddComponent RendererExtra"));
    // Without health the enemy does not count as alive, though it exists, begins and updates.
    // IsAlive therefore says nothing about whether an enemy is still in the scene.
    EXPECT_FALSE(enemy->IsAlive());
    enemy->Begin();
    RunFrames(5);
    enemy->DestroyMe();
    EXPECT_FALSE(enemy->GetGameObject()->ActiveSelf());
}

TEST_F(EnemyLifeTest, TheHeroCacheFindsANewHeroOnceTheOldOneIsGone) {
    EXPECT_EQ(Enemy::GetHero(), hero);
    // Destroyed immediately rather than at the end of the frame, so the old hero is gone before
    // the next lookup.
    engine::Object::DestroyImmediate(hero->GetGameObject());
    zorvik::Hero::heroInstance.Reset();
    // The cache must answer null here and not keep a pointer to the destroyed hero.
    EXPECT_EQ(Enemy::GetHero(), nullptr);
    engine::GameObject* next = engine::GameObject::Create("NextHero");
    next->AddComponent<zorvik::HeroArmourController>();
    auto* replacement = next->AddComponent<zorvik::Hero>();
    // The earlier null was not remembered as the answer: GetHero searches again as long as it has
    // no hero.
    EXPECT_EQ(Enemy::GetHero(), replacement);
}

// ---- placement and tracking

TEST_F(EnemyLifeTest, AMovingParentCarriesTheEnemyWithItsOffset) {
    engine::GameObject* truck = engine::GameObject::Create("Truck");
    zorvik::EnemySpawnParameters request = Request(Template(), truck->GetTransform());
    request.parentOffsetPosition = {1.0f, 2.0f, 0.0f};
    Enemy* enemy = Enemy::Spawn(request);
    ASSERT_NE(enemy, nullptr);
    // The offset is applied by Spawn already, before Begin and before any frame.
    EXPECT_EQ(enemy->GetTransform()->GetPosition(), engine::Vector3(1.0f, 2.0f, 0.0f));
    enemy->Begin();
    for (int i = 1; i <= 10; ++i) {
        truck->GetTransform()->SetPositionAndRotation({0.5f * static_cast<float>(i), 0.0f, 0.0f},
                                                      engine::Quaternion::AngleAxis(90.0f, engine::Vector3::Up()));
        RunFrame();
        // The offset turns with the parent: 90 degrees about the up axis take (1, 2, 0) to (0, 2,
        // -1). At i = 4 the truck is at x = 2 and the enemy at (2, 2, -1).
        EXPECT_EQ(enemy->GetTransform()->GetPosition(), engine::Vector3(0.5f * static_cast<float>(i), 2.0f, -1.0f));
    }

    // Without a parent the enemy keeps the pose it was spawned at.
    zorvik::EnemySpawnParameters loose = Request(Template("Loose"));
    Enemy* standing = Enemy::Spawn(loose);
    // Moved after Spawn and before Begin, so neither Begin nor the frames that follow may put it
    // back to an earlier pose.
    standing->GetTransform()->SetPosition({3.0f, 0.0f, 0.0f});
    standing->Begin();
    RunFrames(3);
    EXPECT_EQ(standing->GetTransform()->GetPosition(), engine::Vector3(3.0f, 0.0f, 0.0f));
}

TEST_F(EnemyLifeTest, TheEntranceRunsAlongTheSpawnSplineAndEndsAtItsOrigin) {
    engine::GameObject* path = engine::GameObject::Create("Path");
    // The path stands at x = 2, yet the enemy is expected at -6 to 0 and not at -4 to 2. Only the
    // nodes' offsets from the spline's own origin count, laid out from the enemy's spot.
    path->GetTransform()->SetPosition({2.0f, 0.0f, 0.0f});
    auto* spline = path->AddComponent<engine::Spline>();
    spline->AddNode({-6.0f, 0.0f, 0.0f});
    spline->AddNode({-3.0f, 0.0f, 0.0f});
    spline->AddNode({0.0f, 0.0f, 0.0f});
    Enemy* enemyTemplate = Template("Sprinter", [](Enemy& e) {
        // The clip lasts 0.5 s but the entrance 0.4 s: with a spline the path's length sets the
        // duration, not the clip.
        e.defaultParameters.spawnAnimation = engine::AnimationClip::Create("SprintLoop", 0.5f, true);
        e.defaultParameters.attackAnimation = engine::AnimationClip::Create("SprintAttack", 1.0f);
    });
    zorvik::EnemySpawnParameters request = Request(enemyTemplate, engine::GameObject::Create("Spot")->GetTransform());
    request.spawnSpline = spline;
    // Keeps the first attack away, so that Idle is still the state when it is checked after the
    // entrance.
    request.firstAttackDelay = 10.0f;
    Enemy* enemy = Enemy::Spawn(request);
    enemy->Begin();
    // 6 units at 15 units a second: 0.4 s along the path.
    EXPECT_NEAR(enemy->stateLength, 0.4f, 1e-3f);
    EXPECT_NEAR(enemy->GetTransform()->GetPosition().x, -6.0f, 0.2f);
    RunSeconds(0.2);
    // After 0.2 s at 15 units a second the enemy has covered 3 of the 6 units, from -6 to -3. The
    // margin of 0.5 is two frames of travel at 60 frames a second.
    EXPECT_NEAR(enemy->GetTransform()->GetPosition().x, -3.0f, 0.5f);
    RunSeconds(0.3);
    EXPECT_EQ(enemy->AnimationState(), EnemyAnimationState::Idle);
    // The tolerance is far tighter than on the way, because the entrance must finish exactly on
    // the spot and not wherever its last frame left it.
    EXPECT_NEAR(enemy->GetTransform()->GetPosition().x, 0.0f, 1e-3f);
}

// Twelve degrees in a thirtieth of a second is a turn rate of 360 degrees a second.
TEST_F(EnemyLifeTest, TrackingTurnsTheBoneAtMostTwelveDegreesAFrameAtThirtyFrames) {
    Enemy* enemyTemplate = Template("Watcher");
    zorvik::EnemySpawnParameters request = Request(enemyTemplate);
    request.heroTracking = zorvik::EnemyTrackHeroType::TrackFlat;
    Enemy* enemy = Enemy::Spawn(request);
    ASSERT_NE(enemy, nullptr);
    enemy->Begin();
    engine::Transform* bone = enemy->heroTrackingNode.Get();
    // Once aimed, the hero jumps round to the far side: the bone follows at the turn rate.
    hero->GetTransform()->SetPosition({6.0f, 0.0f, 0.5f});
    float largest = 0.0f;
    for (int frame = 0; frame < 30; ++frame) {
        const engine::Quaternion before = bone->GetRotation();
        RunFrame(1.0f / 30.0f);
        // Measured across one frame each time, so the largest value is the fastest turn the bone
        // made.
        largest = std::max(largest, engine::Quaternion::Angle(before, bone->GetRotation()));
    }
    EXPECT_LE(largest, 12.0f + 1e-2f);
    // The bone must also reach the limit, otherwise one that hardly turned would pass the check
    // above.
    EXPECT_GE(largest, 11.9f);
    // The bone looks along its negative forward axis, so the sign has to be turned before
    // comparing with the hero's direction.
    const engine::Vector3 facing = -bone->Forward();
    EXPECT_GT(facing.x, 0.95f) << "it ends facing the hero";

    // Face kinds aim once at spawn and keep that.
    zorvik::EnemySpawnParameters faceRequest = Request(Template("Facer"));
    faceRequest.heroTracking = zorvik::EnemyTrackHeroType::FaceFlat;
    // The hero has to stand there before Spawn, since that is when this kind takes its aim.
    hero->GetTransform()->SetPosition({-6.0f, 0.0f, 0.0f});
    Enemy* facer = Enemy::Spawn(faceRequest);
    facer->Begin();
    const engine::Quaternion aimed = facer->heroTrackingNode->GetRotation();
    EXPECT_LT((-facer->heroTrackingNode->Forward()).x, -0.95f);
    hero->GetTransform()->SetPosition({6.0f, 0.0f, 0.0f});
    RunFrames(10);
    // The hero is now on the opposite side. A tracking enemy would have turned a long way in ten
    // frames; this one keeps its aim.
    EXPECT_LT(engine::Quaternion::Angle(aimed, facer->heroTrackingNode->GetRotation()), 1e-3f);
}

}  // namespace
