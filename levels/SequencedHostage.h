#pragma once

#include <cstdint>

#include "engine/events/Event.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Ref.h"
#include "levels/HostageSpawnParameters.h"
#include "levels/LevelSequence.h"

namespace engine {
class Transform;
}  // namespace engine

namespace zorvik {

class Hostage;

// The step that puts one hostage into the level: spawned when the step starts, freed once every
// other step of its parent has ended, then a reward pickup dropped beside it (armour while the
// hero lacks his helmet, up to the mode's cap per level). It reports each moment through onProgress
// and ends itself on the one it is set to.
class SequencedHostage : public LevelSequence {
public:
    enum class ProgressionEvent : int32_t {
        OnSpawned = 0,
        OnPickupExpiredOrCollectedOrHostageKilled = 1,
        OnDisabled = 2,
        OnRescueOrKilled = 3,
        OnKilled = 4,
        OnRescue = 5,
        OnPickupExpiredOrCollected = 6,
    };

    SequencedHostage();
    SequencedHostage(const SequencedHostage& other);

    void Spawn();
    Hostage* SpawnHostage();
    void CheckRescued(LevelSequence* sequence);
    void OnRescued();
    void OnKilled();
    void OnInstanceDestroyed();
    void Progress(ProgressionEvent progressionEvent);
    void Despawn();
    static void OnLevelReset();

    void OnDestroy() override;

    engine::Event<ProgressionEvent> onProgress;

    // Scene data.
    ProgressionEvent sequenceProgressionEvent = ProgressionEvent::OnRescueOrKilled;
    HostageSpawnParameters spawnParameters;
    engine::Ref<engine::Transform> parentObject;
    engine::Vector3 parentOffsetPosition;
    engine::Quaternion parentOffsetRotation = engine::Quaternion::Identity();
    engine::Vector3 pickupSpawnOffset;

    engine::Ref<Hostage> instance;
    bool progressed = false;
    bool rescued = false;

    static int levelArmourDropCount;

private:
    void Subscribe();
    void OnSequenceStart(LevelSequence* sequence);
    void OnSequenceEnd(LevelSequence* sequence);
    void OnSequenceReset(LevelSequence* sequence);
    void Unhook(bool all);
    engine::Task DropPickup();
    static void SubscribeLevelReset();
};

}  // namespace zorvik
