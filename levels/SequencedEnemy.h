#pragma once

#include <cstdint>

#include "engine/events/Event.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Ref.h"
#include "levels/EnemySpawnParameters.h"
#include "levels/LevelSequence.h"

namespace engine {
class Transform;
}

namespace zorvik {

class Enemy;

// The sequence step that puts one enemy into the level: it spawns the enemy from its request when it
// initialises or starts, begins it, forwards pause and resume, and ends itself when the enemy is
// spawned, killed or gone, as configured. At its end a living enemy is removed, or marked to leave
// once off screen, or left alone; the step lets go of it in every case.
class SequencedEnemy : public LevelSequence {
public:
    enum class ProgressionEvent : int32_t { OnEnemyDisabled = 0, OnEnemyKilled = 1, OnEnemySpawned = 2 };
    enum class SpawnEnemyEvent : int32_t { OnSequenceInitialise = 0, OnSequenceStart = 1 };
    enum class DespawnEnemyEvent : int32_t { OnSequenceEnd = 0, OnSequenceEndAndOffScreen = 1, OnOffScreen = 2 };

    SequencedEnemy();
    // A clone copies the authored fields and hooks its own events.
    SequencedEnemy(const SequencedEnemy& other);

    void SequencedEnemyInitialise(LevelSequence* sequence);
    void Spawn();
    Enemy* SpawnEnemy();
    void PreAllocate(const Enemy* enemyTemplate);
    void Begin();
    void Progress(ProgressionEvent progressionEvent);
    void OnPrepareShot(int index);
    void SwapInstanceParent(engine::Transform* newParent);
    void ForceKill();
    void Despawn(DespawnEnemyEvent despawnEvent);
    void OnSequenceStart(LevelSequence* sequence);
    void OnEnableEnemy(LevelSequence* sequence);
    void OnSequencePause(LevelSequence* sequence);
    void OnSequenceResume(LevelSequence* sequence);
    void OnSequenceReset(LevelSequence* sequence);
    void OnSequenceEnd(LevelSequence* sequence);
    void OnEnemyKilled();
    void OnEnemyDestroyed();

    Enemy* EnemyInstance() const { return enemyInstance.Get(); }
    bool Begun() const { return begun; }
    bool Progressed() const { return progressed; }

    void OnDestroy() override;

    // Authored fields.
    ProgressionEvent sequenceProgressionEvent = ProgressionEvent::OnEnemyKilled;
    SpawnEnemyEvent spawnEnemyEvent = SpawnEnemyEvent::OnSequenceStart;
    DespawnEnemyEvent despawnEnemyEvent = DespawnEnemyEvent::OnSequenceEndAndOffScreen;
    bool killIfAliveAtDespawn = false;
    DespawnEnemyEvent currentDespawnEnemyEvent = DespawnEnemyEvent::OnSequenceEndAndOffScreen;
    engine::Ref<engine::Transform> parentObject;
    EnemySpawnParameters enemyParameters;
    engine::Vector3 parentOffsetPosition;
    engine::Quaternion parentOffsetRotation = engine::Quaternion::Identity();

    engine::Event<Enemy*> onEnemySpawned;
    engine::Event<Enemy*> onEnemyKilled;
    engine::Event<Enemy*> onEnemyForceKilled;

private:
    void Subscribe();
    void Unhook(Enemy* enemy);

    engine::Ref<Enemy> enemyInstance;
    bool begun = false;
    bool progressed = false;
};

// A step that moves the live enemy of a SequencedEnemy onto another parent when it starts, then ends.
class SequencedEnemyParentChange : public LevelSequence {
public:
    SequencedEnemyParentChange();
    SequencedEnemyParentChange(const SequencedEnemyParentChange& other);

    engine::Ref<SequencedEnemy> enemy;
    engine::Ref<engine::Transform> newParent;

private:
    void OnStart(LevelSequence* sequence);
};

}  // namespace zorvik
