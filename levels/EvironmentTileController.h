#pragma once

#include <vector>

#include "core/util/MinMaxValue.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace engine {
class Camera;
}  // namespace engine

namespace zorvik {

class EnvironmentTile;
class EnvironmentTileSet;

// The background strip of a level: scenery tiles side by side along its local x axis, centred on
// the camera's x and drifting with the world scroll. Tiles that leave the trailing end are
// deactivated and reused; new ones are added at the leading end, transition tiles first, then
// random tiles of the current set with a random gap between neighbours.
class EvironmentTileController : public engine::Behaviour {
public:
    EvironmentTileController();

    // Queues the old set's end tile and the new set's start tile; nothing for none.
    void ChangeTileSet(EnvironmentTileSet* newSet);
    EnvironmentTile* GetTile();
    EnvironmentTile* GetTileInstance(EnvironmentTile* tileTemplate);
    void RecycleTile(EnvironmentTile* tile);
    void ResetTiles();
    void UpdatePosition();
    void MoveTiles(engine::Vector3 move);

    // The strip is laid out once the level's camera exists.
    void Start() override;
    void Update() override;

    // Scene data.
    engine::Ref<EnvironmentTileSet> tileSet;
    engine::Ref<EnvironmentTileSet> levelStartTileSetChange;
    float width = 500.0f;
    MinMaxValue spacing;

    // Runtime.
    std::vector<engine::Ref<EnvironmentTile>> tileQueue;
    std::vector<engine::Ref<EnvironmentTile>> tileInstances;
    std::vector<engine::Ref<EnvironmentTile>> recycledTiles;
    engine::Ref<EnvironmentTileSet> currentTileSet;
    float nextSpace = 0.0f;
    engine::Ref<engine::Camera> cam;
    bool changedLevelStartSet = false;
    engine::Vector3 lastPosition;

private:
    // Lays tiles from the strip's -x end until its width is covered.
    void Fill();
    // The next tile's instance, or none when there is nothing to place.
    EnvironmentTile* NextTile();
    void Place(EnvironmentTile& tile, float x, const engine::Vector3& beside);
};

}  // namespace zorvik
