// The Ocean missions played by the soak test with an invincible hero, the enemies in view taking
// the hits its taps aim at: each runs from its start step
// to its end step, spawning enemies, freeing hostages, paying coins and firing danger shots on the
// way; and every shipped Ocean file loads with no fault.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "combat/ImpactInfo.h"
#include "combat/Shootable.h"
#include "core/startup/DebugTarloZorvik.h"
#include "debug/DebugSoakTest.h"
#include "enemies/Enemy.h"
#include "engine/io/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneManager.h"
#include "hero/Hero.h"
#include "hero/HeroArmourController.h"
#include "levels/GameModeController.h"
#include "levels/LevelController.h"
#include "levels/LevelLoader.h"
#include "levels/LevelSequence.h"
#include "levels/SequencedEndLevel.h"
#include "levels/SequencedEnemy.h"
#include "levels/SequencedHostage.h"
#include "missions/Objective.h"
#include "support/EngineTest.h"
#include "support/MenuWaits.h"

namespace {

const char* const kOceanLevels[] = {"Ocean01", "Ocean02", "Ocean03", "Ocean04", "Ocean05",
                                    "Ocean06", "Ocean07", "Ocean08", "Ocean09"};

struct Play {
    bool ended = false;
    int spawned = 0;
    int rescued = 0;
    int coins = 0;
    int dangerShots = 0;
    std::string stuck;
};

class OceanMissionsTest : public testing_support::EngineTest {
protected:
    // Loads the level through the run flow and waits for its HUD; false when it does not come.
    static bool EnterLevel(const std::string& name) {
        zorvik::LevelController::SetSelectedLevelByName(name);
        zorvik::GameModeController::TransitionToCurrentLevel("");
        for (int frame = 0; frame < 1200; ++frame) {
            RunFrame();
            const engine::Scene* scene = engine::SceneManager::GetActiveScene();
            if (scene && scene->GetName() == name && zorvik::Hero::GetHero() &&
                testing_support::TopMenuName().starts_with("HUD"))
                return true;
        }
        const engine::Scene* scene = engine::SceneManager::GetActiveScene();
        ADD_FAILURE() << "in " << (scene ? scene->GetName() : "no scene") << " under " << testing_support::TopMenuName();
        return false;
    }

    // A hit of one point on every enemy that stands begun in view, as a tap on him fires the hero's shot.
    static void HitEnemiesInView(const std::vector<engine::Ref<zorvik::SequencedEnemy>>& steps) {
        for (const auto& step : steps) {
            zorvik::Enemy* enemy = step ? step->EnemyInstance() : nullptr;
            if (!enemy || !enemy->IsAlive() || !enemy->IsOnScreen() || enemy->shootables.empty()) continue;
            if (enemy->UpdateState() != zorvik::Enemy::EnemyUpdateState::Enabled) continue;
            zorvik::Shootable* zone = enemy->shootables.front().Get();
            if (!zone) continue;
            zorvik::ImpactInfo impact = zorvik::ImpactInfo::GetDefault();
            impact.point = zone->GetTransform()->GetPosition();
            impact.direction = {1.0f, 0.0f, 0.0f};
            impact.force = 2.0f;
            impact.weaponProjectileInfo.Initialise();
            impact.weaponProjectileInfo.damage = 1.0f;
            zone->Impact(impact);
        }
    }

    // Plays the loaded level under the soak until its end step starts or `seconds` of game time pass.
    static Play PlaySoaked(double seconds) {
        Play play;
        std::vector<engine::Ref<zorvik::SequencedEnemy>> enemySteps;
        for (zorvik::SequencedEnemy* step : engine::GameObject::FindObjectsOfType<zorvik::SequencedEnemy>(true)) {
            step->onEnemySpawned.Add(nullptr, [&play](zorvik::Enemy*) { ++play.spawned; });
            enemySteps.emplace_back(step);
        }
        for (zorvik::SequencedHostage* step : engine::GameObject::FindObjectsOfType<zorvik::SequencedHostage>(true))
            step->onProgress.Add(nullptr, [&play](zorvik::SequencedHostage::ProgressionEvent event) {
                if (event == zorvik::SequencedHostage::ProgressionEvent::OnRescue) ++play.rescued;
            });
        zorvik::Objective::onObjectEvent.Add(nullptr, [&play](const std::string& id, float) {
            if (id == "CollectCoin") ++play.coins;
            if (id == "EnemyShotDangerBullet") ++play.dangerShots;
        });
        zorvik::LevelController::onLevelComplete.Add(nullptr, [&play] { play.ended = true; });
        zorvik::Hero::GetHero()->ArmourController->Invincible(true);
        zorvik::DebugSoakTest::StartGameplaySoak(false);
        const int frames = static_cast<int>(seconds * 60.0);
        for (int frame = 0; frame < frames && !play.ended; ++frame) {
            RunFrame();
            if (frame % 20 == 0) HitEnemiesInView(enemySteps);
        }
        if (!play.ended)
            for (zorvik::LevelSequence* node : engine::GameObject::FindObjectsOfType<zorvik::LevelSequence>(true))
                if (node->Running()) play.stuck += " " + node->GetGameObject()->GetName();
        zorvik::DebugSoakTest::StopSoak();
        zorvik::Objective::onObjectEvent.Clear();
        zorvik::LevelController::onLevelComplete.Clear();
        return play;
    }
};

TEST_F(OceanMissionsTest, TheSoakPlaysEveryOceanMissionToItsEndStep) {
    engine::Log::SetEchoLevel(static_cast<int>(engine::LogLevel::Error) + 1);
    zorvik::DebugTarloZorvik::SetForceDebug(true);
    ASSERT_TRUE(testing_support::BootIntoTheFirstLevel());
    for (const char* name : kOceanLevels) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(EnterLevel(name));
        const Play play = PlaySoaked(600.0);
        EXPECT_TRUE(play.ended) << "the end step completes the level; still running:" << play.stuck;
        EXPECT_GE(play.spawned, 6);
        EXPECT_GT(play.coins, 0);
        if (std::string(name) != "Ocean01") {
            EXPECT_GE(play.rescued, 1);
            EXPECT_GT(play.dangerShots, 0);
        }
    }
}

TEST_F(OceanMissionsTest, EveryShippedOceanFileLoadsWithoutAFault) {
    std::vector<std::string> names(std::begin(kOceanLevels), std::end(kOceanLevels));
    names.insert(names.end(), {"OceanBriefing01", "OceanBoss01", "Beach02"});
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        EXPECT_TRUE(zorvik::LevelLoader::Load(name).empty());
    }
}

}  // namespace
