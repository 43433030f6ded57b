#pragma once

// Levels played through by the soak test's taps alone, as a player would meet them: the game booted
// into its first level, then each level entered through the run flow and played until its end step
// starts, with a tally of what happened on the way.
#include <cstdint>
#include <string>

#include "core/startup/DebugTarloZorvik.h"
#include "debug/DebugSoakTest.h"
#include "enemies/Enemy.h"
#include "engine/io/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Time.h"
#include "levels/LevelController.h"
#include "levels/LevelSequence.h"
#include "levels/SequencedEnemy.h"
#include "levels/SequencedHostage.h"
#include "missions/Objective.h"
#include "support/EngineTest.h"
#include "support/MenuWaits.h"

namespace play_through {

struct Play {
    bool ended = false;
    // Times the level was failed on the way (the hero died or ran out of time).
    int failed = 0;
    // The scene the end step came in: a failed level may go on into another.
    std::string endScene;
    // Game time from the soak's start to the end step, or to the give-up.
    double seconds = 0.0;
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
    // `seconds` of game time pass.
    static Play PlaySoaked(double seconds, float fps) {
        Play play;
        for (zorvik::SequencedEnemy* step : engine::GameObject::FindObjectsOfType<zorvik::SequencedEnemy>(true))
            step->onEnemySpawned.Add(nullptr, [&play](zorvik::Enemy*) { ++play.spawned; });
        for (zorvik::SequencedHostage* step : engine::GameObject::FindObjectsOfType<zorvik::SequencedHostage>(true))
            step->onProgress.Add(nullptr, [&play](zorvik::SequencedHostage::ProgressionEvent event) {
                if (event == zorvik::SequencedHostage::ProgressionEvent::OnSpawned) ++play.hostages;
                if (event == zorvik::SequencedHostage::ProgressionEvent::OnRescue) ++play.rescued;
            });
        // Removed by token afterwards: the game's own listeners stay for the next level.
        const uint64_t objectEvents = zorvik::Objective::onObjectEvent.Add(nullptr, [&play](const std::string& id, float) {
            if (id == "CollectCoin") ++play.coins;
            if (id == "EnemyShotDangerBullet") ++play.dangerShots;
        });
        const uint64_t completed = zorvik::LevelController::onLevelComplete.Add(nullptr, [&play] {
            play.ended = true;
            if (const engine::Scene* scene = engine::SceneManager::GetActiveScene()) play.endScene = scene->GetName();
        });
        const uint64_t failed = zorvik::LevelController::onLevelFailed.Add(nullptr, [&play] { ++play.failed; });
        zorvik::DebugSoakTest::StartGameplaySoak(false);
        const double start = engine::Time::GameTime();
        const int frames = static_cast<int>(seconds * fps);
        for (int frame = 0; frame < frames && !play.ended; ++frame) RunFrame(1.0f / fps);
        play.seconds = engine::Time::GameTime() - start;
        if (!play.ended)
            for (zorvik::LevelSequence* node : engine::GameObject::FindObjectsOfType<zorvik::LevelSequence>(true))
                if (node->Running()) play.stuck += " " + node->GetGameObject()->GetName();
        zorvik::DebugSoakTest::StopSoak();
        zorvik::Objective::onObjectEvent.Remove(objectEvents);
        zorvik::LevelController::onLevelComplete.Remove(completed);
        zorvik::LevelController::onLevelFailed.Remove(failed);
        return play;
    }
};

}  // namespace play_through
