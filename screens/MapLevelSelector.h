#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/tasks/Task.h"
#include "screens/YouAreHereTag.h"

namespace zorvik {

class LevelDefinition;
class LevelMapController;

// One level's node on the map, beside the camera path. For now its links, its landing point, the
// unlock rules and the unlock sequence that the map's progression runs.
class MapLevelSelector : public engine::Behaviour {
public:
    bool IsUnlocked() const;
    // The previous level is complete (or there is none) and enough medals are earned.
    bool IsUnlockCriteriaMet() const;
    MapLevelSelector* previousLevel() const { return previousLevelNode.Get(); }
    void Refresh();
    void OnResetMap();
    engine::Task LevelUnlockSequence(bool forceUnlock);

    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

    // Scene data.
    engine::Ref<LevelMapController> mapController;
    engine::Ref<LevelDefinition> levelDefinition;
    engine::Ref<MapLevelSelector> nextLevel;
    engine::Ref<engine::GameObject> levelCompletedEffect;
    engine::Ref<engine::GameObject> unlockEffect;
    engine::Ref<MapLevelSelector> furthestLevelInCurrentWorld;
    YouAreHereTagSide youAreHereTagSide = YouAreHereTagSide::Right;

private:
    engine::Ref<MapLevelSelector> previousLevelNode;
    bool started = false;
};

}  // namespace zorvik
