#pragma once

#include <cstdint>
#include <vector>

#include "core/util/MinMaxValue.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace engine {
class Camera;
class GameObject;
}  // namespace engine

namespace zorvik {

enum class SpawnWhen { OnStart = 0, OnVisible = 1, Custom = 2, OnEnable = 3 };

// Spawns an effect on its own object at a chosen moment, after an optional delay, and again at
// random intervals when it repeats. Only a delayed spawn activates the spawner, so repeats follow a
// delayed first spawn; a repeating spawner without a delay spawns once.
class EffectSpawner : public engine::Behaviour {
public:
    // Spawns, or schedules a spawn after the delay, when the moment is the spawner's own.
    void AttemptSpawn(SpawnWhen moment);
    void Spawn();
    // Pending spawns and repeats stop being processed.
    void Stop() { activated = false; }

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void OnWillRenderObject(engine::Camera* camera) override;

    SpawnWhen spawnWhen = SpawnWhen::OnStart;
    engine::Ref<engine::GameObject> effectTemplate;
    float delay = 0.0f;
    bool repeat = false;
    MinMaxValue repeatInterval{1.0f, 1.0f};
    // Declared for authoring; every spawn is attached and pooling follows the template's recycler.
    bool attachedEffect = false;
    bool spawnInEditMode = false;
    bool pooled = true;

    bool activated = false;
    int64_t lastVisible = -1;
    std::vector<float> delayedSpawns;
    float repeatTimer = 0.0f;
    bool hasSpawned = false;
};

}  // namespace zorvik
