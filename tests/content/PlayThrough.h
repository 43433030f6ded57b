#pragma once

// Levels played through by the soak test's taps alone, as a player would meet them: the game booted
// into its first level, then each level entered through the run flow and played until its end step
// starts (a failed level played again, as a player tries it again), with a tally of what happened on
// the way.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "core/save/Constants.h"
#include "core/startup/DebugTarloZorvik.h"
#include "debug/DebugSoakTest.h"
#include "enemies/Enemy.h"
#include "engine/io/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Time.h"
#include "hero/Hero.h"
#include "levels/LevelController.h"
#include "levels/LevelSequence.h"
#include "levels/SequencedEnemy.h"
#include "levels/SequencedHostage.h"
#include "missions/Objective.h"
#include "support/EngineTest.h"
#include "support/MenuWaits.h"

namespace play_through {

// How often a player who fails a level plays it again before the run gives up on it.
inline constexpr int kRetries = 3;

struct Play {
    bool ended = false;
    // Times the level was failed on the way (the hero died and was not revived, or ran out of
    // time); each failure is followed by a retry, up to kRetries of them.
    int failed = 0;
    // Times the hero died, revived on the spot or not.
    int deaths = 0;
    // The scene the end step came in: a failed level may go on into another.
    std::string endScene;
    // Game time from the soak's start to the end step, or to the give-up, over every try.
    double seconds = 0.0;
    // What the last try met on its way.
    int spawned = 0;
    int hostages = 0;
    int rescued = 0;
    int coins = 0;
    int dangerShots = 0;
    // The sequence nodes still running when the level did not end.
    std::string stuck;
};

class PlayThroughTest : public testing_support::EngineTest {
protected:
    // The booted game in debug mode (the soak runs only there) with its first level's HUD up.
    static bool BootForPlay() {
        engine::Log::SetEchoLevel(static_cast<int>(engine::LogLevel::Error) + 1);
        zorvik::DebugTarloZorvik::SetForceDebug(true);
        return testing_support::BootIntoTheFirstLevel();
    }

    // Plays the loaded level under the soak, `fps` frames a game second, until its end step starts or
    // `seconds` of game time pass. A failed level is played again as a player would: once the run
    // flow has taken him back to the armoury, into the same level, up to kRetries times.
    static Play PlaySoaked(double seconds, float fps) {
        Play play;
        const engine::Scene* scene = engine::SceneManager::GetActiveScene();
        const std::string level = scene ? scene->GetName() : std::string();
        for (int attempt = 0;; ++attempt) {
            const bool failed = PlayOnce(play, seconds, fps);
            if (play.ended || !failed || attempt == kRetries) break;
            if (!testing_support::RunUntilMenu(zorvik::Constants::Menus::ArmouryMenu, 60 * 60)) break;
            // A new run, as from the map: the hero comes back in full armour.
            zorvik::GameModeController::ResetRunState();
            if (!testing_support::EnterLevel(level)) break;
        }
        return play;
    }

private:
    // One try; true when the level failed, which ends the try.
    static bool PlayOnce(Play& play, double seconds, float fps) {
        play.spawned = play.hostages = play.rescued = play.coins = play.dangerShots = 0;
        play.stuck.clear();
        bool failedNow = false;
        // Every listener is removed again before `play` can go: the level runs on after this try.
        std::vector<std::pair<engine::Ref<zorvik::SequencedEnemy>, uint64_t>> enemySteps;
        for (zorvik::SequencedEnemy* step : engine::GameObject::FindObjectsOfType<zorvik::SequencedEnemy>(true))
            enemySteps.emplace_back(step, step->onEnemySpawned.Add(nullptr, [&play](zorvik::Enemy*) { ++play.spawned; }));
        std::vector<std::pair<engine::Ref<zorvik::SequencedHostage>, uint64_t>> hostageSteps;
        for (zorvik::SequencedHostage* step : engine::GameObject::FindObjectsOfType<zorvik::SequencedHostage>(true))
            hostageSteps.emplace_back(step, step->onProgress.Add(nullptr, [&play](zorvik::SequencedHostage::ProgressionEvent event) {
                if (event == zorvik::SequencedHostage::ProgressionEvent::OnSpawned) ++play.hostages;
                if (event == zorvik::SequencedHostage::ProgressionEvent::OnRescue) ++play.rescued;
            }));
        const engine::Ref<zorvik::Hero> hero(zorvik::Hero::GetHero());
        const uint64_t died = hero ? hero->onDeath.Add(nullptr, [&play] { ++play.deaths; }) : 0;
        // Removed by token afterwards: the game's own listeners stay for the next level.
        const uint64_t objectEvents = zorvik::Objective::onObjectEvent.Add(nullptr, [&play](const std::string& id, float) {
            if (id == "CollectCoin") ++play.coins;
            if (id == "EnemyShotDangerBullet") ++play.dangerShots;
        });
        const uint64_t completed = zorvik::LevelController::onLevelComplete.Add(nullptr, [&play] {
            play.ended = true;
            if (const engine::Scene* scene = engine::SceneManager::GetActiveScene()) play.endScene = scene->GetName();
        });
        const uint64_t failed = zorvik::LevelController::onLevelFailed.Add(nullptr, [&play, &failedNow] {
            ++play.failed;
            failedNow = true;
        });
        zorvik::DebugSoakTest::StartGameplaySoak(false);
        const double start = engine::Time::GameTime();
        const int frames = static_cast<int>(seconds * fps);
        for (int frame = 0; frame < frames && !play.ended && !failedNow; ++frame) RunFrame(1.0f / fps);
        play.seconds += engine::Time::GameTime() - start;
        if (!play.ended)
            for (zorvik::LevelSequence* node : engine::GameObject::FindObjectsOfType<zorvik::LevelSequence>(true))
                if (node->Running()) play.stuck += " " + node->GetGameObject()->GetName();
        zorvik::DebugSoakTest::StopSoak();
        zorvik::Objective::onObjectEvent.Remove(objectEvents);
        zorvik::LevelController::onLevelComplete.Remove(completed);
        zorvik::LevelController::onLevelFailed.Remove(failed);
        if (hero) hero->onDeath.Remove(died);
        for (const auto& [step, token] : enemySteps)
            if (step) step->onEnemySpawned.Remove(token);
        for (const auto& [step, token] : hostageSteps)
            if (step) step->onProgress.Remove(token);
        return failedNow;
    }
};

}  // namespace play_through
