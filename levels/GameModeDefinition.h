#pragma once

#include "levels/GameMode.h"

namespace zorvik {

// The rules that differ between the two modes. The defaults are the story mode's.
struct GameModeDefinition {
    GameModeDefinition() = default;
    GameModeDefinition(const GameModeDefinition& other) = default;
    GameModeDefinition& operator=(const GameModeDefinition& other) = default;

    GameMode gameMode = GameMode::Story;
    float hostageArmourDropChance = 0.0f;
    float maxHostageArmourPerLevel = 0.0f;
    float runNGunDangerShotTimeScalar = 1.0f;
    // Seconds of the continue countdown; below 1 there is no continue screen.
    int continueTimerDuration = 5;
    bool reviveRoboZorvik = true;
    bool unlocksLevels = true;
    bool tallyOnGameOver = false;
    bool rollOverHeroArmour = false;
    bool revivesEnabled = true;
};

}  // namespace zorvik
