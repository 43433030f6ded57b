#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/tasks/Task.h"
#include "screens/YouAreHereTag.h"

namespace zorvik {

class LevelDefinition;
class LevelMapController;

class MapInfoPin;
class MapLevelIcon;
class MapLockedPin;

// One level's node on the map, beside the camera path: its links, its landing point and look, the
// unlock rules, and what a tap does: unlock, explain the missing medals, offer the mission, or start
// any other kind of level at once.
class MapLevelSelector : public engine::Behaviour {
public:
    bool IsUnlocked() const;
    // The previous level is complete (or there is none) and enough medals are earned.
    bool IsUnlockCriteriaMet() const;
    MapLevelSelector* previousLevel() const { return previousLevelNode.Get(); }
    void Refresh();
    void OnResetMap();
    // Forced, it also plays the unlock of a level whose flag a purchase has just set.
    engine::Task LevelUnlockSequence(bool forceUnlock);
    // Zooms into the node, then starts the level's story run.
    engine::Task StartLevel();
    void OnSelected();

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
    engine::Ref<MapInfoPin> pinTemplate;
    engine::Ref<MapLockedPin> lockedPinTemplate;
    engine::Ref<MapInfoPin> pinInstance;
    engine::Ref<MapLockedPin> lockedPinInstance;
    engine::Ref<MapLevelIcon> icon;

private:
    template <class Pin>
    Pin* PlacePin(const Pin* pinTemplateComponent);

    engine::Ref<MapLevelSelector> previousLevelNode;
    bool started = false;
};

}  // namespace zorvik
