// The enemy step in a level tree: when it spawns and begins its enemy, what ends it, and what it
// does with a living enemy at its end, on reset and on a forced kill.
#include "levels/SequencedEnemy.h"

#include <functional>
#include <string>

#include "combat/Health.h"
#include "enemies/EnemyRig.h"
#include "levels/RandomEnemyCollection.h"

namespace {

using zorvik::Enemy;
using zorvik::LevelSequence;
using zorvik::SequencedEnemy;

// Builds a small level under an inactive holder: a root sequence with steps below it. Tests add
// and configure their steps first, then call Wake, then start the root, so what happens at
// activation can be told apart from what happens at the start of the sequence.
class SequencedEnemyTest : public enemy_rig::EnemyTest {
protected:
    void SetUp() override {
        EnemyTest::SetUp();
        holder = engine::GameObject::Create("Level");
        holder->SetActive(false);
        root = Node<LevelSequence>("Root", nullptr);
    }

    // Makes an object with one component of type T under the given sequence, or directly under the
    // holder when the parent is null, as for the root. As the holder is inactive, the component
    // does not wake until Wake is called.
    template <class T>
    T* Node(const std::string& name, LevelSequence* parent) {
        engine::GameObject* go = engine::GameObject::Create(name);
        go->GetTransform()->SetParent(parent ? parent->GetTransform() : holder->GetTransform(), false);
        return go->AddComponent<T>();
    }
    // Adds an enemy step to the root with no start delay, so a few frames are enough to see it
    // spawn. The configure callback runs last and can therefore override the template and the
    // delay set here.
    SequencedEnemy* Step(Enemy* enemyTemplate, const std::function<void(SequencedEnemy&)>& configure = {}) {
        SequencedEnemy* step = Node<SequencedEnemy>("EnemyStep", root);
        step->enemyParameters.enemyTemplate = enemyTemplate;
        step->startDelay = zorvik::MinMaxValue(0.0f, 0.0f);
        if (configure) configure(*step);
        return step;
    }
    void Wake() { holder->SetActive(true); }
    // Goes through ordinary damage, so the step sees a normal death; 100 points are enough for the
    // enemies that these tests kill.
    static void Kill(Enemy* enemy) { enemy->health->Damage(100.0f); }

    engine::GameObject* holder = nullptr;
    LevelSequence* root = nullptr;
};

TEST_F(SequencedEnemyTest, ADefaultStepSpawnsAndBeginsAtStartAndEndsWhenItsEnemyIsKilled) {
    SequencedEnemy* step = Step(Template());
    // Read from a separate default step, because Step sets the delay of the one under test to
    // zero.
    EXPECT_FLOAT_EQ(SequencedEnemy().startDelay.Max(), 0.8f);
    int spawned = 0, killed = 0;
    step->onEnemySpawned.Add(step, std::function<void(Enemy*)>([&](Enemy*) { ++spawned; }));
    step->onEnemyKilled.Add(step, std::function<void(Enemy*)>([&](Enemy*) { ++killed; }));
    Wake();
    // Waking the tree must not spawn by default; the enemy appears once the root has started.
    EXPECT_EQ(step->EnemyInstance(), nullptr);
    root->StartSequence();
    RunFrames(3);
    Enemy* enemy = step->EnemyInstance();
    ASSERT_NE(enemy, nullptr);
    EXPECT_EQ(spawned, 1);
    EXPECT_TRUE(step->Begun());
    EXPECT_EQ(enemy->UpdateState(), Enemy::EnemyUpdateState::Enabled);
    EXPECT_EQ(enemy->GetTransform()->GetPosition(), step->GetTransform()->GetPosition());
    // With the enemy alive the step has to stay open however many frames pass, so the later end
    // can be put down to the kill.
    RunFrames(30);
    EXPECT_TRUE(step->Running());
    Kill(enemy);
    RunFrames(3);
    EXPECT_EQ(killed, 1);
    EXPECT_TRUE(step->Ended());
    EXPECT_EQ(step->EnemyInstance(), nullptr) << "the end lets go of the dying enemy";
    EXPECT_TRUE(root->Ended());
}

TEST_F(SequencedEnemyTest, EndedByItsParentTheStepMarksItsEnemyToLeaveOffScreenAndLetsGo) {
    SequencedEnemy* step = Step(Template());
    Wake();
    root->StartSequence();
    RunFrames(3);
    Enemy* enemy = step->EnemyInstance();
    ASSERT_NE(enemy, nullptr);
    // Takes the delay out of the root's own end.
    root->endDelay = zorvik::MinMaxValue(0.0f, 0.0f);
    // Ends the step from outside while its enemy still lives, so no kill is involved.
    step->EndSequence();
    RunFrames(2);
    EXPECT_TRUE(step->Ended());
    EXPECT_EQ(step->EnemyInstance(), nullptr);
    EXPECT_TRUE(enemy->DespawnWhenOffScreen());
    // The enemy is neither killed nor returned to the pool here: it stays active and carries the
    // mark that lets it go once it is out of view.
    EXPECT_TRUE(enemy->GetGameObject()->ActiveSelf());
}

TEST_F(SequencedEnemyTest, SpawnedOnInitialiseTheEnemyWaitsFrozenUntilTheStepStarts) {
    Enemy* enemyTemplate = Template("Ambusher", [](Enemy& e) {
        // A spawn clip of one second gives the frozen state something to show: if the animator ran
        // during the wait below, its normalized time would move away from 0.
        e.defaultParameters.spawnAnimation = engine::AnimationClip::Create("AmbushSpawn", 1.0f);
    });
    SequencedEnemy* step = Step(enemyTemplate, [](SequencedEnemy& s) {
        s.spawnEnemyEvent = SequencedEnemy::SpawnEnemyEvent::OnSequenceInitialise;
    });
    Wake();
    // Read straight after Wake with no frame in between, so the spawn has to happen during
    // activation.
    Enemy* enemy = step->EnemyInstance();
    ASSERT_NE(enemy, nullptr) << "spawned at level load";
    RunFrames(60);
    EXPECT_EQ(enemy->UpdateState(), Enemy::EnemyUpdateState::Initialised);
    EXPECT_FLOAT_EQ(enemy->Animator->speed, 0.0f);
    EXPECT_TRUE(enemy->Animator->GetCurrentAnimatorStateInfo(0).IsName("Spawn"));
    EXPECT_FLOAT_EQ(enemy->Animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.0f);
    root->StartSequence();
    RunFrames(3);
    // The same pointer as before: starting the step begins the waiting enemy and does not spawn a
    // second one.
    EXPECT_EQ(step->EnemyInstance(), enemy);
    EXPECT_EQ(enemy->UpdateState(), Enemy::EnemyUpdateState::Enabled);
}

TEST_F(SequencedEnemyTest, OnEnemySpawnedEndsTheStepAtOnceAndHandsTheEnemyToTheDespawnRule) {
    SequencedEnemy* step = Step(Template(), [](SequencedEnemy& s) {
        s.sequenceProgressionEvent = SequencedEnemy::ProgressionEvent::OnEnemySpawned;
        s.despawnEnemyEvent = SequencedEnemy::DespawnEnemyEvent::OnSequenceEnd;
    });
    Enemy* enemy = nullptr;
    // The enemy is caught through the event because the step ends as soon as it has spawned, and
    // an ended step no longer holds its enemy.
    step->onEnemySpawned.Add(step, std::function<void(Enemy*)>([&](Enemy* e) { enemy = e; }));
    Wake();
    root->StartSequence();
    RunFrames(3);
    ASSERT_NE(enemy, nullptr);
    EXPECT_TRUE(step->Ended());
    EXPECT_FALSE(enemy->GetGameObject()->ActiveSelf()) << "OnSequenceEnd returns it to the pool at once";
}

TEST_F(SequencedEnemyTest, DisableAfterSpawnEndsAKillProgressedStepWhenTheEnemyGoesBack) {
    Enemy* enemyTemplate = Template("Peeker", [](Enemy& e) {
        // The spawn clip lasts 0.5 s and the attack clip 1 s, so the two seconds run below would
        // leave room for an attack if the enemy stayed. It goes back after its spawn clip instead,
        // and the attack count stays 0.
        e.defaultParameters.spawnAnimation = engine::AnimationClip::Create("Peek", 0.5f);
        e.defaultParameters.attackAnimation = engine::AnimationClip::Create("PeekAttack", 1.0f);
    });
    SequencedEnemy* step = Step(enemyTemplate, [](SequencedEnemy& s) { s.enemyParameters.disableAfterSpawn = true; });
    Wake();
    root->StartSequence();
    RunFrames(3);
    Enemy* enemy = step->EnemyInstance();
    ASSERT_NE(enemy, nullptr);
    RunSeconds(2.0);
    EXPECT_FALSE(enemy->GetGameObject()->ActiveSelf());
    EXPECT_EQ(enemy->attacks, 0);
    // The step waits for a kill by default, and none took place; the enemy's return has to end it,
    // or the sequence would hang here.
    EXPECT_TRUE(step->Ended());
}

TEST_F(SequencedEnemyTest, AForceKillRaisesItsOwnEventButNotTheKillAndDoesNotProgress) {
    SequencedEnemy* step = Step(Template(), [](SequencedEnemy& s) {
        s.killIfAliveAtDespawn = true;
        s.despawnEnemyEvent = SequencedEnemy::DespawnEnemyEvent::OnSequenceEnd;
        s.currentDespawnEnemyEvent = SequencedEnemy::DespawnEnemyEvent::OnSequenceEnd;
    });
    int forced = 0, killed = 0;
    // Separate counters for the two events show that a forced kill is reported through its own
    // event alone.
    step->onEnemyForceKilled.Add(step, std::function<void(Enemy*)>([&](Enemy*) { ++forced; }));
    step->onEnemyKilled.Add(step, std::function<void(Enemy*)>([&](Enemy*) { ++killed; }));
    Wake();
    root->StartSequence();
    RunFrames(3);
    Enemy* enemy = step->EnemyInstance();
    ASSERT_NE(enemy, nullptr);
    step->ForceKill();
    RunFrames(3);
    EXPECT_EQ(forced, 1);
    EXPECT_EQ(killed, 0);
    EXPECT_FALSE(enemy->IsAlive()) << "killed through its health";
    EXPECT_EQ(step->EnemyInstance(), nullptr);
    // The enemy is dead and released, but a forced kill does not count as the kill the step waits
    // for, so the step keeps running.
    EXPECT_FALSE(step->Progressed());
    EXPECT_TRUE(step->Running());
    step->ForceKill();  // nothing left to kill
    EXPECT_EQ(forced, 1);
}

TEST_F(SequencedEnemyTest, AResetReturnsTheLivingEnemyAndTheNextStartSpawnsAFreshOne) {
    SequencedEnemy* step = Step(Template());
    Wake();
    root->StartSequence();
    RunFrames(3);
    Enemy* enemy = step->EnemyInstance();
    ASSERT_NE(enemy, nullptr);
    // Resetting the root reaches the step below it, which gives its living enemy back and forgets
    // it.
    root->ResetSequence();
    RunFrames(1);
    EXPECT_EQ(step->EnemyInstance(), nullptr);
    EXPECT_FALSE(enemy->GetGameObject()->ActiveSelf());
    root->StartSequence();
    RunFrames(3);
    ASSERT_NE(step->EnemyInstance(), nullptr);
    // Checks that the enemy is alive, not that the pointer differs, since a pool could hand the
    // same object out again.
    EXPECT_TRUE(step->EnemyInstance()->IsAlive());
}

TEST_F(SequencedEnemyTest, TheStepPreAllocatesItsTemplateAndTheParentChangeMovesTheEnemy) {
    Enemy* enemyTemplate = Template("Stocked", [](Enemy& e) { e.preAllocationCount = 3; });
    SequencedEnemy* step = Step(enemyTemplate);
    auto* change = Node<zorvik::SequencedEnemyParentChange>("Change", root);
    change->startDelay = zorvik::MinMaxValue(0.0f, 0.0f);
    engine::GameObject* truck = engine::GameObject::Create("Truck");
    truck->GetTransform()->SetPosition({4.0f, 0.0f, 0.0f});
    change->enemy = step;
    change->newParent = truck->GetTransform();
    // The two nodes must run side by side. The step stays open while its enemy lives, so a parent
    // change that waited for the step to end would find no enemy to move.
    root->subSequenceExecution = zorvik::SubSequenceExecution::Simultaneous;
    Wake();
    // The stock is already complete after waking, before the sequence starts and takes an enemy
    // from it.
    EXPECT_EQ(zorvik::ObjectPoolManager::GetAvailableCount(enemyTemplate->GetGameObject()), 3);
    root->StartSequence();
    RunFrames(3);
    Enemy* enemy = step->EnemyInstance();
    ASSERT_NE(enemy, nullptr);
    EXPECT_EQ(enemy->SpawnParameters.parentTransform.Get(), truck->GetTransform());
    // The truck stands at x = 4, yet taking it as parent leaves the enemy where it was in the
    // world.
    EXPECT_EQ(enemy->GetTransform()->GetPosition(), step->GetTransform()->GetPosition()) << "kept at the step's pose";
    // Moving the truck from x = 4 to x = 6 has to carry the enemy by the same 2 units, which shows
    // that it follows its new parent and is not merely labelled with it.
    truck->GetTransform()->SetPosition({6.0f, 0.0f, 0.0f});
    RunFrame();
    EXPECT_EQ(enemy->GetTransform()->GetPosition(), step->GetTransform()->GetPosition() + engine::Vector3(2.0f, 0.0f, 0.0f));
}

TEST_F(SequencedEnemyTest, NothingToSpawnEndsTheStepLikeAnEmptyNode) {
    // No template; and a collection whose only pick is null.
    SequencedEnemy* bare = Step(nullptr);
    engine::GameObject* choices = engine::Templates::Build("Choices", [](engine::GameObject& go) {
        auto* collection = go.AddComponent<zorvik::RandomEnemyCollection>();
        // The new entry is left without an enemy, and as the sole entry, with a chance of 1, it is
        // the one picked.
        collection->enemies.emplace_back();
        collection->enemies.back().chance = 1.0f;
    });
    // This template is itself valid; the null comes from its random alternatives, which are
    // consulted in place of it.
    Enemy* picky = Template("Picky", [&](Enemy& e) { e.randomAlternatives = choices->GetComponent<zorvik::RandomEnemyCollection>(); });
    SequencedEnemy* unlucky = Step(picky);
    int spawned = 0;
    unlucky->onEnemySpawned.Add(unlucky, std::function<void(Enemy*)>([&](Enemy*) { ++spawned; }));
    root->subSequenceExecution = zorvik::SubSequenceExecution::Simultaneous;
    Wake();
    // The null entry is reported on waking, before an enemy is asked for.
    EXPECT_TRUE(Logged("Random enemies has null entry"));
    root->StartSequence();
    RunFrames(5);
    // Both steps must end by themselves. If one kept waiting for an enemy that does not exist, the
    // root could not end either.
    EXPECT_TRUE(bare->Ended());
    EXPECT_TRUE(unlucky->Ended());
    EXPECT_EQ(spawned, 0);
    EXPECT_EQ(unlucky->EnemyInstance(), nullptr);
    EXPECT_TRUE(root->Ended());
}

}  // namespace
