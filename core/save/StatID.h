#pragma once

#include <cstdint>

namespace zorvik {

// The fixed stat counters; each counter is named after its member. The ranges mean something to
// their owners: level stats 1..15 (reset at each level start), run stats 101..113 (reset at each run),
// currencies, tally values, case, advertisement and value counters.
enum class StatID : int32_t {
    None = 0,
    LevelScore = 1,
    LevelCoins = 2,
    LevelGems = 3,
    LevelTime = 4,
    LevelHenchman = 5,
    LevelHenchmanKills = 6,
    LevelHats = 7,
    LevelHatsHit = 8,
    LevelHostages = 9,
    LevelHostageKills = 10,
    LevelRescuedHostages = 11,
    LevelHeroDamage = 12,
    LevelHeroDeaths = 13,
    LevelBonusHenchmen = 14,
    LevelBonusHenchmenKilled = 15,
    LevelStatsEnd = 16,
    ModeRunStatsStart = 100,
    ModeRunScore = 101,
    ModeRunCoins = 102,
    ModeRunGems = 103,
    ComboMultiplier = 110,
    ComboDamage = 111,
    ComboTimer = 112,
    ComboDuration = 113,
    ModeRunStatsEnd = 114,
    CurrencyCoins = 201,
    CurrencyEnergy = 202,
    CurrencyGems = 203,
    CurrencyLevelCase = 204,
    TallyScreenScore = 301,
    TallyScreenCoins = 302,
    TallyScreenHighscore = 304,
    TallyScreenRankMission = 305,
    TallyScreenRankOverall = 306,
    TallyScreenEarnedScore = 307,
    TallyScreenEarnedZorvik = 308,
    TallyScreenEarnedCoins = 309,
    TallyScreenEarnedGems = 310,
    TallyCoinsZorvikMeter = 311,
    CaseCycle = 400,
    CaseOpening = 401,
    TotalUserValue = 1000,
    RewardedVideosCompleted = 1001,
    InterstitialsCompleted = 1002,
    InterstitialsClicked = 1003,
    InterstitalDisableCredits = 1004,
    InterstitalAttempts = 1005,
    TotalUserValueVerified = 1006,
    UniqueMissionsCompleted = 1104,
};

}  // namespace zorvik
