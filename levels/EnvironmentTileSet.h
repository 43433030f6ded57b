#pragma once

#include <vector>

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace zorvik {

class EnvironmentTile;

// The scenery of one stretch: tiles drawn at random, and the tiles that open and close it.
class EnvironmentTileSet : public engine::Behaviour {
public:
    EnvironmentTileSet();

    // The start tile, count random tiles less one per end tile set, and the end tile; the list is
    // the set's own and is rewritten by the next call.
    const std::vector<engine::Ref<EnvironmentTile>>& GetTileSequence(int count);

    // Templates.
    engine::Ref<EnvironmentTile> startTile;
    engine::Ref<EnvironmentTile> endTile;
    std::vector<engine::Ref<EnvironmentTile>> tiles;

    // Runtime.
    std::vector<engine::Ref<EnvironmentTile>> sequence;
};

}  // namespace zorvik
