// A hero nobody touches, as a player who puts the device down meets the game: every enemy that plays
// an attack fires it, so the opening wave of a mission shoots at him, and in the first mission of
// each world the harmless pair that opens it fire plain shots only, walk off after a few attacks and
// leave him to the armed wave behind them.
#include <cstdint>
#include <string>

#include <gtest/gtest.h>

#include "core/save/StatCounter.h"
#include "core/save/StatID.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/time/Time.h"
#include "hero/Hero.h"
#include "hero/HeroArmourController.h"
#include "levels/LevelSequence.h"
#include "missions/Objective.h"
#include "support/EngineTest.h"
#include "support/MenuWaits.h"

namespace {

using UntouchedHeroTest = testing_support::EngineTest;

struct Fire {
    int plainShots = 0;
    int dangerShots = 0;
    // Danger shots whose hit test met the hero, whether or not they hurt him.
    int reached = 0;
    int dangerShotsInOpeningWave = 0;
    bool openingWaveEnded = false;
    int heroShots = 0;
};

// Plays the loaded level for `seconds` of game time without a single touch.
Fire Untouched(const double seconds) {
    Fire fire;
    const uint64_t shots = zorvik::Objective::onObjectEvent.Add(nullptr, [&fire](const std::string& id, float) {
        if (id == "EnemyShotBullet") ++fire.plainShots;
        if (id == "EnemyShotDangerBullet") {
            ++fire.dangerShots;
            if (!fire.openingWaveEnded) ++fire.dangerShotsInOpeningWave;
        }
    });
    // Every listener is removed again before `fire` goes: the hero and the level outlive this call.
    const engine::Ref<zorvik::Hero> hero(zorvik::Hero::GetHero());
    const uint64_t reached = hero->onDangerBulletInProximity.Add(nullptr, [&fire](zorvik::Projectile*, bool) { ++fire.reached; });
    const uint64_t shoots = hero->onShoot.Add(nullptr, [&fire] { ++fire.heroShots; });
    const engine::GameObject* wave = engine::GameObject::Find("CoverWave1");
    const engine::Ref<zorvik::LevelSequence> opening(wave ? wave->GetComponent<zorvik::LevelSequence>() : nullptr);
    const uint64_t waveEnded =
        opening ? opening->onSequenceEnd.Add(nullptr, [&fire](zorvik::LevelSequence*) { fire.openingWaveEnded = true; }) : 0;
    const double end = engine::Time::GameTime() + seconds;
    while (engine::Time::GameTime() < end) engine::Engine::RunFrame(1.0f / 30.0f);
    zorvik::Objective::onObjectEvent.Remove(shots);
    if (hero) {
        hero->onDangerBulletInProximity.Remove(reached);
        hero->onShoot.Remove(shoots);
    }
    if (opening) opening->onSequenceEnd.Remove(waveEnded);
    return fire;
}

TEST_F(UntouchedHeroTest, EachWorldsFirstMissionFiresAtHimWithinTwoMinutes) {
    ASSERT_TRUE(testing_support::BootIntoTheFirstLevel());
    for (const char* name : {"Ocean01", "Jungle01", "AlpineRail01", "Rocketbase01", "Moon01"}) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(testing_support::EnterLevel(name)) << "under " << testing_support::TopMenuName();
        const Fire fire = Untouched(120.0);
        EXPECT_GT(fire.plainShots, 0) << "the opening pair fire their attacks";
        EXPECT_EQ(fire.dangerShotsInOpeningWave, 0) << "the opening pair are harmless";
        EXPECT_TRUE(fire.openingWaveEnded) << "the opening pair leave after their last attack";
        EXPECT_GT(fire.dangerShots, 0);
        EXPECT_GT(fire.reached, 0) << "danger shots reach the hero";
    }
}

// Nobody shoots but the enemies, so nobody else falls: their shots of every kind pass the other
// enemies, also the danger shots of a henchman standing in a crowd, once their collisions are on.
// Each of these missions used to count a henchman down within two minutes.
TEST_F(UntouchedHeroTest, NoHenchmanFallsInAnUntouchedMissionOfAnyWorld) {
    ASSERT_TRUE(testing_support::BootIntoTheFirstLevel());
    for (const char* name : {"Ocean03", "Jungle07", "AlpineRail08", "Rocketbase07", "Moon08"}) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(testing_support::EnterLevel(name)) << "under " << testing_support::TopMenuName();
        const Fire fire = Untouched(120.0);
        EXPECT_GT(fire.dangerShots, 0);
        EXPECT_EQ(fire.heroShots, 0);
        EXPECT_EQ(zorvik::StatCounter::GetStatCounter(zorvik::StatID::LevelHenchmanKills)->IntValue(), 0);
    }
}

// The opening wave of a later mission is plain henchmen who may fire danger shots themselves.
TEST_F(UntouchedHeroTest, TheOpeningWaveOfALaterMissionFiresDangerShots) {
    ASSERT_TRUE(testing_support::BootIntoTheFirstLevel());
    ASSERT_TRUE(testing_support::EnterLevel("Ocean02")) << "under " << testing_support::TopMenuName();
    const Fire fire = Untouched(60.0);
    EXPECT_FALSE(fire.openingWaveEnded) << "he shoots nobody, so the wave stands";
    EXPECT_GT(fire.plainShots, 0);
    EXPECT_GT(fire.dangerShotsInOpeningWave, 0);
    EXPECT_GT(fire.reached, 0);
}

// A danger shot that reaches him unwarded (on screen, not dodging, not in cover, aimed at his
// current pose) takes an armour layer, or his life once the kevlar is gone.
TEST_F(UntouchedHeroTest, EveryDangerShotThatReachesHimUnwardedCostsHimALayerOrHisLife) {
    ASSERT_TRUE(testing_support::BootIntoTheFirstLevel());
    ASSERT_TRUE(testing_support::EnterLevel("Ocean02")) << "under " << testing_support::TopMenuName();
    zorvik::Hero* hero = zorvik::Hero::GetHero();
    zorvik::HeroArmourController* armour = hero->ArmourController.Get();
    ASSERT_NE(armour, nullptr);
    int hits = 0;
    int lost = 0;
    int deaths = 0;
    hero->onDangerBulletInProximity.Add(nullptr, [&hits](zorvik::Projectile*, bool willImpact) { hits += willImpact; });
    armour->onLostArmour.Add(nullptr, [&lost] { ++lost; });
    hero->onDeath.Add(nullptr, [&deaths] { ++deaths; });
    const int level = armour->ArmourLevel();
    for (int frame = 0; frame < 300 * 30 && deaths == 0; ++frame) engine::Engine::RunFrame(1.0f / 30.0f);
    ASSERT_GT(hits, 0) << "danger shots reached him unwarded";
    EXPECT_EQ(lost + deaths, hits) << "each hit cost him a layer or his life";
    EXPECT_EQ(lost, level - 1) << "he lost every layer before he died";
    EXPECT_EQ(deaths, 1);
    EXPECT_FALSE(armour->IsAlive());
}

}  // namespace
