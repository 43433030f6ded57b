// The bosses fought as a player meets them: the game booted, the boss level entered through the run
// flow with a weapon from the armoury in hand, and the soak's taps alone doing the shooting. Each boss
// stands until its own fight, is beaten in it whatever the weapon, pays what it pays there, and does
// nothing once it is down.
#include <cstdint>
#include <string>

#include <gtest/gtest.h>

#include "PlayThrough.h"
#include "combat/Health.h"
#include "combat/ImpactResult.h"
#include "core/save/StatCounter.h"
#include "core/save/StatID.h"
#include "enemies/EnemyBulletLauncher.h"
#include "enemies/Tankasaurus.h"
#include "enemies/TrainBoss.h"
#include "engine/animation/Animator.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "hero/Hero.h"
#include "hero/HeroArmourController.h"
#include "items/LoadoutManager.h"
#include "items/WeaponItem.h"
#include "levels/LevelController.h"
#include "levels/LevelSequence.h"
#include "levels/SequencedTrainBoss.h"
#include "support/MenuWaits.h"

namespace {

using Phase = zorvik::SequencedTrainBoss::SequenceType;

// Frames a game second: the game plays the same at any rate, and this keeps the fights cheap.
constexpr float kFps = 30.0f;

class BootBossFightsTest : public play_through::PlayThroughTest {
protected:
    // Boots into the boss level with the armoury's weapon `item` equipped, as the player left it.
    static void EnterWith(const std::string& level, const char* item) {
        ASSERT_TRUE(BootForPlay());
        ASSERT_TRUE(testing_support::EnterLevel(level)) << "under " << testing_support::TopMenuName();
        const auto found = zorvik::LoadoutManager::inventoryItemMap.find(item);
        ASSERT_NE(found, zorvik::LoadoutManager::inventoryItemMap.end());
        auto* weapon = dynamic_cast<zorvik::WeaponItem*>(found->second);
        ASSERT_NE(weapon, nullptr);
        weapon->Equip(false, false);
    }

    template <class T>
    static T* Only() {
        const auto found = engine::GameObject::FindObjectsOfType<T>(true);
        return found.size() == 1 ? found.front() : nullptr;
    }

    static int RunCoins() {
        return zorvik::StatCounter::GetStatCounter(zorvik::StatID::ModeRunCoins)->IntValue();
    }
};

// The screen-wide blast of the Blaster hits with at least its target's hit points; the armoured
// reactor still lasts into the final opening, as it does against a pistol, and pays there.
class TrainFightTest : public BootBossFightsTest, public testing::WithParamInterface<const char*> {};

TEST_P(TrainFightTest, TheTrainIsFoughtThroughItsPhasesToTheFinalOpening) {
    EnterWith("AlpineRailBoss01", GetParam());
    zorvik::TrainBoss* train = Only<zorvik::TrainBoss>();
    ASSERT_NE(train, nullptr);
    zorvik::Health* reactor = train->reactorHealth.Get();
    ASSERT_TRUE(reactor && train->launcher1 && train->launcher2);
    const auto volleys = [train] { return train->launcher1->volleyIndex + train->launcher2->volleyIndex; };

    int phasesStarted = 0;
    bool finalStarted = false;
    int armouredHits = 0;
    int phasesBeforeTheFall = 0;
    bool fellInAFinalOpening = false;
    int volleysAtTheFall = 0;
    for (zorvik::SequencedTrainBoss* step :
         engine::GameObject::FindObjectsOfType<zorvik::SequencedTrainBoss>(true)) {
        if (step->trainBossSequenceType == Phase::RepeatMissiles) continue;
        step->onSequenceStart.Add(nullptr, [&, step](zorvik::LevelSequence*) {
            ++phasesStarted;
            if (step->trainBossSequenceType == Phase::FinalReactor) finalStarted = true;
        });
    }
    reactor->onImpact.Add(nullptr, [&](const zorvik::ImpactResult&) {
        if (!finalStarted) ++armouredHits;
    });
    reactor->onDeath.Add(nullptr, [&] {
        phasesBeforeTheFall = phasesStarted;
        volleysAtTheFall = volleys();
        for (const zorvik::SequencedTrainBoss* step :
             engine::GameObject::FindObjectsOfType<zorvik::SequencedTrainBoss>(true))
            if (step->Running() && step->trainBossSequenceType == Phase::FinalReactor)
                fellInAFinalOpening = true;
    });
    int coinsAtCompletion = -1;
    int volleysAfterTheFall = -1;
    const uint64_t completed = zorvik::LevelController::onLevelComplete.Add(nullptr, [&] {
        coinsAtCompletion = RunCoins();
        volleysAfterTheFall = volleys() - volleysAtTheFall;
    });

    const play_through::Play play = PlaySoaked(300.0, kFps);
    zorvik::LevelController::onLevelComplete.Remove(completed);
    EXPECT_TRUE(play.ended) << "still running:" << play.stuck;
    EXPECT_EQ(play.failed, 0);
    EXPECT_GE(armouredHits, 1) << "the hero's shots met the armour before the final phase";
    EXPECT_GE(phasesBeforeTheFall, 4) << "two salvos and an ordinary opening, then the final one";
    EXPECT_TRUE(fellInAFinalOpening);
    EXPECT_EQ(play.coins, train->coinQuantity);
    EXPECT_EQ(coinsAtCompletion, train->coinQuantity) << "the level ends once the burst has landed";
    EXPECT_EQ(volleysAfterTheFall, 0) << "a wrecked train fires nothing more";
}

INSTANTIATE_TEST_SUITE_P(Weapons, TrainFightTest, testing::Values("blaster", "pistol"),
                         [](const testing::TestParamInfo<const char*>& info) {
                             return std::string(info.param);
                         });

// Explosions aimed at the guards reach the machine behind them, but it stands at full strength until
// its fight; beaten there, its stride loops on and bites nobody.
TEST_F(BootBossFightsTest, TheJungleBossStandsThroughTheGuardsBlastsAndBitesNobodyOnceFallen) {
    EnterWith("JungleBoss01", "seeker");
    zorvik::Tankasaurus* boss = Only<zorvik::Tankasaurus>();
    ASSERT_NE(boss, nullptr);
    zorvik::Health* body = boss->health.Get();
    ASSERT_NE(body, nullptr);
    zorvik::LevelSequence* fight = nullptr;
    for (zorvik::LevelSequence* node : engine::GameObject::FindObjectsOfType<zorvik::LevelSequence>(true))
        if (node->GetGameObject()->GetName() == "BossFight") fight = node;
    ASSERT_NE(fight, nullptr);

    int hitsBeforeTheFight = 0;
    float healthAtTheFight = 0.0f;
    bool fellInTheFight = false;
    body->onImpact.Add(nullptr, [&](const zorvik::ImpactResult&) {
        if (!fight->Running()) ++hitsBeforeTheFight;
    });
    fight->onSequenceStart.Add(nullptr,
                               [&](zorvik::LevelSequence*) { healthAtTheFight = body->CurrentHealth(); });
    body->onDeath.Add(nullptr, [&] { fellInTheFight = fight->Running(); });

    const play_through::Play play = PlaySoaked(300.0, kFps);
    EXPECT_TRUE(play.ended) << "still running:" << play.stuck;
    EXPECT_EQ(play.failed, 0);
    EXPECT_GE(hitsBeforeTheFight, 1) << "the guards' blasts reached the boss";
    EXPECT_FLOAT_EQ(healthAtTheFight, body->MaxHealth());
    EXPECT_TRUE(fellInTheFight);
    EXPECT_GE(play.spawned, 4) << "the guards, then the turrets its fight puts on its back";

    // Two strides of the fallen machine, with the hero standing in the open.
    zorvik::Hero* hero = zorvik::Hero::GetHero();
    ASSERT_NE(hero, nullptr);
    const int armour = hero->ArmourController->ArmourLevel();
    int hits = 0;
    hero->ArmourController->onLostArmour.Add(nullptr, [&hits] { ++hits; });
    RunSeconds(12.5, 1.0f / kFps);
    ASSERT_EQ(engine::SceneManager::GetActiveScene()->GetName(), "JungleBoss01");
    ASSERT_TRUE(boss->GetComponent<engine::Animator>()->GetCurrentAnimatorStateInfo(0).IsName("Stride"));
    EXPECT_FALSE(hero->InCover);
    EXPECT_EQ(hits, 0);
    EXPECT_EQ(hero->ArmourController->ArmourLevel(), armour);
    EXPECT_TRUE(hero->ArmourController->IsAlive());
}

}  // namespace
