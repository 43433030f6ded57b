/*
 * Maps scene numbers to names through one table indexed directly by the enum value, so the order
 * of the table has to follow the Scene enum.
 */
#include "core/startup/SceneHelper.h"

namespace zorvik {

namespace {
// Sixty scenes and the closing SceneCount entry; position 5, for example, is Ocean01.
constexpr int kMembers = 61;
const std::string kNames[kMembers] = {
    "SplashScene",
    "InitialisationScene",
    "ArmouryScene",
    "Beach01",
    "OceanBriefing01",
    "Ocean01",
    "Ocean02",
    "Ocean03",
    "Ocean04",
    "Ocean05",
    "Ocean06",
    "Ocean07",
    "Ocean08",
    "Ocean09",
    "OceanBoss01",
    "JungleBriefing01",
    "Jungle01",
    "Jungle02",
    "Jungle03",
    "Jungle04",
    "Jungle05",
    "Jungle06",
    "Jungle07",
    "Jungle08",
    "Jungle09",
    "JungleBoss01",
    "AlpineRailBriefing01",
    "AlpineRail01",
    "AlpineRail02",
    "AlpineRail03",
    "AlpineRail04",
    "AlpineRail05",
    "AlpineRail06",
    "AlpineRail07",
    "AlpineRail08",
    "AlpineRail09",
    "AlpineRailBoss01",
    "RocketbaseBriefing01",
    "Rocketbase01",
    "Rocketbase02",
    "Rocketbase03",
    "Rocketbase04",
    "Rocketbase05",
    "Rocketbase06",
    "Rocketbase07",
    "Rocketbase08",
    "Rocketbase09",
    "RocketbaseBoss01",
    "MoonBriefing01",
    "Moon01",
    "Moon02",
    "Moon03",
    "Moon04",
    "Moon05",
    "Moon06",
    "Moon07",
    "Moon08",
    "Moon09",
    "MoonBoss01",
    "Beach02",
    "SceneCount",
};
}  // namespace

int SceneHelper::Index(Scene scene) { return static_cast<int>(scene); }

std::string SceneHelper::Name(Scene scene) { return GetNameFromIndex(Index(scene)); }

std::string SceneHelper::GetNameFromIndex(int index) {
    // The range test admits the closing entry too: 60 gives "SceneCount", while 61 gives "61" and
    // -1 gives "-1".
    if (index < 0 || index >= kMembers) return std::to_string(index);
    return kNames[index];
}

// The caller gets a pointer to the static table itself and must not free it; the count comes from
// the enum, not from the table's size.
const std::string* SceneHelper::BuildNames(int& count) {
    count = static_cast<int>(Scene::SceneCount);
    return kNames;
}

}  // namespace zorvik
