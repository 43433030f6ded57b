/*
 * Builds a run of scenery templates in a list it reuses between calls: the opening tile if set,
 * random tiles, then the closing tile if set.
 */
#include "levels/EnvironmentTileSet.h"

#include "core/util/ListExtensions.h"
#include "engine/reflect/Registration.h"
#include "levels/EnvironmentTile.h"

namespace zorvik {

namespace {
const engine::ClassRegistration<EnvironmentTileSet> registration{
    "EnvironmentTileSet", [](auto& c) {
        c.Field("startTile", &EnvironmentTileSet::startTile)
            .Field("endTile", &EnvironmentTileSet::endTile)
            .Field("tiles", &EnvironmentTileSet::tiles);
    }};
constexpr size_t kRoom = 10;
}  // namespace

EnvironmentTileSet::EnvironmentTileSet() {
    sequence.reserve(kRoom);
}

const std::vector<engine::Ref<EnvironmentTile>>& EnvironmentTileSet::GetTileSequence(const int count) {
    sequence.clear();
    int randomCount = count;
    if (startTile) {
        sequence.push_back(startTile);
        --randomCount;
    }
    if (endTile) --randomCount;
    // With both end tiles set, a count of 5 gives 3 random tiles between them. A count of 1 gives
    // -1, so the loop is skipped and the two end tiles still go in.
    for (int i = 0; i < randomCount; ++i) sequence.push_back(ListExtensions::GetRandomElement(tiles));
    if (endTile) sequence.push_back(endTile);
    return sequence;
}

}  // namespace zorvik
