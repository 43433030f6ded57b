#pragma once

#include <string>

#include "engine/scene/Ref.h"
#include "levels/LevelSequence.h"

namespace zorvik {

class EnvironmentTileSet;
class EvironmentTileController;

// Switches the background strip to another tile set, with the transition tiles between them,
// and ends.
class SequencedBackgroundTileSetChange : public LevelSequence {
public:
    SequencedBackgroundTileSetChange();
    SequencedBackgroundTileSetChange(const SequencedBackgroundTileSetChange& other);

    void ChangeTileSet(LevelSequence* sequence);
    std::string EditorLabel() const;

    engine::Ref<EvironmentTileController> tileSetController;
    engine::Ref<EnvironmentTileSet> tileSet;
};

}  // namespace zorvik
