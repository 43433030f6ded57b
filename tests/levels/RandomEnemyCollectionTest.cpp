/*
 * Checks a weighted random pick whose weights build up between draws. The fixture makes one hero
 * and one collection with a default enemy; each test adds entries, draws through Pick and compares
 * the winner or the tally. An entry's weight at a draw is its stored tally plus its chance, and
 * the default enemy comes back when no entry qualifies. Tallies sit in static storage keyed by
 * instance id, so a test can read, seed or clear them between draws.
 */
#include "levels/RandomEnemyCollection.h"

#include <algorithm>
#include <string>
#include <vector>

#include "core/save/StatCounter.h"
#include "core/save/UnlockablesManager.h"
#include "enemies/Enemy.h"
#include "engine/math/Random.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "hero/Hero.h"
#include "hero/HeroArmourController.h"
#include "hero/HeroCamera.h"
#include "support/EngineTest.h"

namespace {

using zorvik::Enemy;
using zorvik::RandomEnemyCollection;

class RandomEnemyCollectionTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::GameObject* heroObject = engine::GameObject::Create("Hero");
        heroObject->AddComponent<zorvik::HeroArmourController>();
        hero = heroObject->AddComponent<zorvik::Hero>();
        collection = engine::GameObject::Create("Henchman")->AddComponent<RandomEnemyCollection>();
        collection->defaultEnemy = Template("Default");
    }

    static Enemy* Template(const std::string& name) { return engine::GameObject::Create(name)->AddComponent<Enemy>(); }
    // The returned reference points into the vector and may dangle after the next push_back, so
    // callers finish one entry before adding another.
    RandomEnemyCollection::RandomEnemy& Add(Enemy* enemyTemplate, float chance) {
        RandomEnemyCollection::RandomEnemy entry;
        entry.enemyTemplate = enemyTemplate;
        entry.chance = chance;
        collection->enemies.push_back(entry);
        return collection->enemies.back();
    }
    Enemy* Pick(const engine::Vector3& at = {}, bool lineOfSight = true) {
        return collection->GetRandomEnemy(hero, at, lineOfSight);
    }
    std::vector<float> Tally() const { return RandomEnemyCollection::collectionChanceTally[collection->GetInstanceId()]; }

    zorvik::Hero* hero = nullptr;
    RandomEnemyCollection* collection = nullptr;
};

TEST_F(RandomEnemyCollectionTest, TalliesGrowForLosersAndDropForTheWinner) {
    Enemy* a = Template("A");
    Enemy* b = Template("B");
    Add(a, 1.0f);
    Add(b, 3.0f);
    // Every pick adds each chance and zeroes the winner, so the tallies show the whole history.
    std::vector<float> expected = {0.0f, 0.0f};
    for (int i = 0; i < 12; ++i) {
        // Mirrors the pick: if B wins first, (1, 3) becomes (1, 0); the next draw weighs (2, 3),
        // and A winning leaves (0, 3). Whole numbers this small are exact in float, so plain
        // equality works.
        expected[0] += 1.0f;
        expected[1] += 3.0f;
        Enemy* picked = Pick();
        ASSERT_TRUE(picked == a || picked == b);
        expected[picked == a ? 0 : 1] = 0.0f;
        EXPECT_EQ(Tally(), expected) << "pick " << i;
    }

    // From the tallies (1, 3) with B winning, the next pick weighs (2, 3); after A wins, (1, 6).
    RandomEnemyCollection::collectionChanceTally[collection->GetInstanceId()] = {1.0f, 0.0f};
    // Seeded with (1, 0), the draw weighs (2, 3) and leaves (0, 3) or (2, 0); either winner is
    // accepted, so the random state does not matter.
    Enemy* picked = Pick();
    EXPECT_EQ(Tally(), picked == a ? (std::vector<float>{0.0f, 3.0f}) : (std::vector<float>{2.0f, 0.0f}));
    RandomEnemyCollection::collectionChanceTally[collection->GetInstanceId()] = {0.0f, 3.0f};
    picked = Pick();
    EXPECT_EQ(Tally(), picked == a ? (std::vector<float>{0.0f, 6.0f}) : (std::vector<float>{1.0f, 0.0f}));
}

TEST_F(RandomEnemyCollectionTest, TheFirstPickFollowsTheChances) {
    Enemy* a = Template("A");
    Enemy* b = Template("B");
    Add(a, 1.0f);
    Add(b, 3.0f);
    engine::Random::InitState(7);
    int bWins = 0;
    const int trials = 2000;
    for (int i = 0; i < trials; ++i) {
        // Emptying the tallies makes each trial a first pick at weights (1, 3); kept tallies would
        // shift later draws to weights such as (2, 3) or (1, 6).
        RandomEnemyCollection::collectionChanceTally.clear();
        bWins += Pick() == b ? 1 : 0;
    }
    // B's share is 3 / (1 + 3) = 0.75. Over 2000 draws the standard deviation is about 0.01, so
    // 0.04 leaves room for roughly four of them.
    EXPECT_NEAR(static_cast<double>(bWins) / trials, 0.75, 0.04);
}

TEST_F(RandomEnemyCollectionTest, IneligibleEntriesAreNeverPicked) {
    Add(nullptr, 5.0f);                                  // no template
    Add(Template("Zero"), 0.0f);                         // no chance
    Add(Template("Sighted"), 1.0f).requiresLineOfSight = true;
    Add(Template("Veteran"), 1.0f).minimumMissionCount = 2.0f;
    Add(Template("Locked"), 1.0f).requiredUnlcok = "LEVEL_UNLOCK_Moon01";
    auto& runner = Add(Template("CoverOnly"), 1.0f);
    runner.runNGunChance = 0.0f;
    hero->GamePlayState(zorvik::HeroGamePlayState::RunNGun);

    // Sight is denied and the hero is in RunNGun, so each of the six entries fails a condition.
    for (int i = 0; i < 20; ++i) EXPECT_EQ(Pick({}, false), collection->defaultEnemy.Get());
    // Blocked entries gain no weight while they wait, so none has an advantage once its condition
    // is met.
    EXPECT_EQ(Tally(), std::vector<float>(6, 0.0f));
    EXPECT_EQ(collection->GetRandomEnemy(nullptr, {}, true), collection->defaultEnemy.Get()) << "no hero, no pick";

    // Outside RunNGun the zero runNGunChance no longer blocks CoverOnly, which is then the one
    // eligible entry.
    hero->GamePlayState(zorvik::HeroGamePlayState::Cover);
    EXPECT_EQ(Pick({}, false)->GetGameObject()->GetName(), "CoverOnly");
    hero->GamePlayState(zorvik::HeroGamePlayState::RunNGun);
    collection->enemies.back().runNGunChance = 1.0f;
    // A count equal to the minimum of 2 is enough.
    zorvik::StatCounter::GetStatCounter(zorvik::StatID::UniqueMissionsCompleted)->SetIntValue(2);
    zorvik::UnlockablesManager::Unlock("LEVEL_UNLOCK_Moon01");
    std::vector<std::string> seen;
    // A loser's weight grows by 1 a draw while the winner's returns to 0, so 40 draws make it very
    // unlikely that one of the four eligible entries is missed.
    for (int i = 0; i < 40; ++i) {
        const std::string name = Pick({}, true)->GetGameObject()->GetName();
        if (std::find(seen.begin(), seen.end(), name) == seen.end()) seen.push_back(name);
    }
    std::sort(seen.begin(), seen.end());
    EXPECT_EQ(seen, (std::vector<std::string>{"CoverOnly", "Locked", "Sighted", "Veteran"}));
    EXPECT_TRUE(collection->Contains(collection->enemies[2].enemyTemplate.Get()));
    EXPECT_FALSE(collection->Contains(nullptr));
    EXPECT_FALSE(collection->Contains(collection->defaultEnemy.Get()));
    EXPECT_EQ(collection->Count(), 5) << "the entry without a template is not counted";
}

TEST_F(RandomEnemyCollectionTest, TheSpawnRangeAdmitsDepthsStrictlyInside) {
    Enemy* near = Template("Near");
    Add(near, 1.0f).spawnRange.SetMinMax(10.0f, 20.0f);
    engine::GameObject* rig = engine::GameObject::Create("HeroCamera");
    auto* camera = rig->AddComponent<zorvik::HeroCamera>();
    camera->cameraNode = engine::GameObject::Create("View")->AddComponent<engine::Camera>();

    struct Case {
        float depth;
        bool picked;
    };
    // The camera is left at the origin, so z is the depth. Both ends, 10 and 20, are excluded, and
    // -15 fails although its size lies in the range: the distance is signed.
    for (const Case& c : {Case{5.0f, false}, Case{10.0f, false}, Case{10.5f, true}, Case{19.5f, true}, Case{20.0f, false},
                          Case{-15.0f, false}}) {
        EXPECT_EQ(Pick({0.0f, 0.0f, c.depth}) == near, c.picked) << c.depth;
    }
    // Without a camera the distance is not looked at.
    engine::Object::DestroyImmediate(rig);
    EXPECT_EQ(Pick({0.0f, 0.0f, 50.0f}), near);
}

TEST_F(RandomEnemyCollectionTest, ATallyOfAnotherSizeIsResizedBeforeUse) {
    Enemy* a = Template("A");
    Add(a, 1.0f);
    EXPECT_EQ(Pick(), a);
    Add(Template("B"), 1.0f);
    Add(Template("C"), 1.0f);
    EXPECT_NE(Pick(), nullptr);
    EXPECT_EQ(Tally().size(), 3u);

    RandomEnemyCollection* other = engine::GameObject::Create("Other")->AddComponent<RandomEnemyCollection>();
    other->enemies = collection->enemies;
    // The entries are the same but the instance id differs, so this draw starts a second tally.
    other->GetRandomEnemy(hero, {}, true);
    EXPECT_EQ(RandomEnemyCollection::collectionChanceTally.size(), 2u) << "each collection keeps its own tallies";
}

}  // namespace
