/*
 * Turns stat ids into names through one map that is filled from a fixed table on first use. Name
 * looks an id up there and, for a value outside the table, stores its decimal digits as a new
 * entry, so the map can grow while the program runs. Results are references into that map, and
 * Reset rebuilds it from the table, so a name that must outlive a Reset has to be copied.
 */
#include "core/save/StatIdHelper.h"

#include <unordered_map>
#include <utility>

#include "engine/core/Statics.h"

namespace zorvik {

namespace {
// Has to be kept in step with StatID by hand. A member without a row here still gets a name, but
// it is its digits: 1104 would read "1104" instead of "UniqueMissionsCompleted".
constexpr std::pair<StatID, const char*> kMembers[] = {
    {StatID::None, "None"},
    {StatID::LevelScore, "LevelScore"},
    {StatID::LevelCoins, "LevelCoins"},
    {StatID::LevelGems, "LevelGems"},
    {StatID::LevelTime, "LevelTime"},
    {StatID::LevelHenchman, "LevelHenchman"},
    {StatID::LevelHenchmanKills, "LevelHenchmanKills"},
    {StatID::LevelHats, "LevelHats"},
    {StatID::LevelHatsHit, "LevelHatsHit"},
    {StatID::LevelHostages, "LevelHostages"},
    {StatID::LevelHostageKills, "LevelHostageKills"},
    {StatID::LevelRescuedHostages, "LevelRescuedHostages"},
    {StatID::LevelHeroDamage, "LevelHeroDamage"},
    {StatID::LevelHeroDeaths, "LevelHeroDeaths"},
    {StatID::LevelBonusHenchmen, "LevelBonusHenchmen"},
    {StatID::LevelBonusHenchmenKilled, "LevelBonusHenchmenKilled"},
    {StatID::LevelStatsEnd, "LevelStatsEnd"},
    {StatID::ModeRunStatsStart, "ModeRunStatsStart"},
    {StatID::ModeRunScore, "ModeRunScore"},
    {StatID::ModeRunCoins, "ModeRunCoins"},
    {StatID::ModeRunGems, "ModeRunGems"},
    {StatID::ComboMultiplier, "ComboMultiplier"},
    {StatID::ComboDamage, "ComboDamage"},
    {StatID::ComboTimer, "ComboTimer"},
    {StatID::ComboDuration, "ComboDuration"},
    {StatID::ModeRunStatsEnd, "ModeRunStatsEnd"},
    {StatID::CurrencyCoins, "CurrencyCoins"},
    {StatID::CurrencyEnergy, "CurrencyEnergy"},
    {StatID::CurrencyGems, "CurrencyGems"},
    {StatID::CurrencyLevelCase, "CurrencyLevelCase"},
    {StatID::TallyScreenScore, "TallyScreenScore"},
    {StatID::TallyScreenCoins, "TallyScreenCoins"},
    {StatID::TallyScreenHighscore, "TallyScreenHighscore"},
    {StatID::TallyScreenRankMission, "TallyScreenRankMission"},
    {StatID::TallyScreenRankOverall, "TallyScreenRankOverall"},
    {StatID::TallyScreenEarnedScore, "TallyScreenEarnedScore"},
    {StatID::TallyScreenEarnedZorvik, "TallyScreenEarnedZorvik"},
    {StatID::TallyScreenEarnedCoins, "TallyScreenEarnedCoins"},
    {StatID::TallyScreenEarnedGems, "TallyScreenEarnedGems"},
    {StatID::TallyCoinsZorvikMeter, "TallyCoinsZorvikMeter"},
    {StatID::CaseCycle, "CaseCycle"},
    {StatID::CaseOpening, "CaseOpening"},
    {StatID::TotalUserValue, "TotalUserValue"},
    {StatID::RewardedVideosCompleted, "RewardedVideosCompleted"},
    {StatID::InterstitialsCompleted, "InterstitialsCompleted"},
    {StatID::InterstitialsClicked, "InterstitialsClicked"},
    {StatID::InterstitalDisableCredits, "InterstitalDisableCredits"},
    {StatID::InterstitalAttempts, "InterstitalAttempts"},
    {StatID::TotalUserValueVerified, "TotalUserValueVerified"},
    {StatID::UniqueMissionsCompleted, "UniqueMissionsCompleted"},
};

// Builds a fresh map on each call, for the first fill and for Reset. If two rows had the same
// number, emplace would keep the first.
std::unordered_map<int32_t, std::string> MemberNames() {
    std::unordered_map<int32_t, std::string> map;
    for (const auto& [id, name] : kMembers) map.emplace(static_cast<int32_t>(id), name);
    return map;
}

// A local static is built on the first call, so a look-up made while other files' statics are
// still being set up finds a filled map.
std::unordered_map<int32_t, std::string>& IdToStringMap() {
    static std::unordered_map<int32_t, std::string> map = MemberNames();
    return map;
}

// Hands Reset to the engine's statics under this name.
const engine::Statics::Registration reset{"StatIdHelper", [] { StatIdHelper::Reset(); }};
}  // namespace

// The reference stays valid while further names are added, because an unordered_map does not move
// its elements when it grows.
const std::string& StatIdHelper::Name(StatID id) {
    auto& map = IdToStringMap();
    const int32_t value = static_cast<int32_t>(id);
    const auto it = map.find(value);
    if (it != map.end()) return it->second;
    // The digits are stored and not returned as a temporary, since the caller gets a reference.
    // Value 500, which is no member, gives "500" now and the same string on the next call.
    return map.emplace(value, std::to_string(value)).first->second;
}

void StatIdHelper::Reset() { IdToStringMap() = MemberNames(); }

}  // namespace zorvik
