#pragma once

#include <unordered_map>
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Object.h"
#include "engine/scene/Ref.h"

namespace engine {
class GameObject;
}  // namespace engine

namespace zorvik {

class GlobalMovementParticles;

// Owns one live instance of every particle-system template of the "SharedParticles" folder, parked
// far out of view. Bursts borrow a shared system, emit and put it back, so no particle system is
// made after start-up.
class SharedParticleManager : public engine::Behaviour {
public:
    static constexpr float parkedX = -1000.0f;

    static SharedParticleManager* GetInstance();
    static bool InstanceExists();
    // The shared instance for a template (its particle system or its root object); none, logged,
    // without a manager, without a template or for a template the folder does not hold.
    static engine::ParticleSystem* GetSharedParticleEffect(const engine::ParticleSystem* templateSystem);
    static engine::ParticleSystem* GetSharedParticleEffect(const engine::GameObject* templateObject);
    // Stops every shared system and drops its particles at once; nothing without a manager.
    static void ClearParticles();

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    // Template object id to its shared instance.
    std::unordered_map<engine::ObjectId, engine::Ref<engine::ParticleSystem>> particleMap;
    std::vector<engine::Ref<engine::ParticleSystem>> particleSystems;
    bool instantiated = false;
    engine::Vector3 lastGlobalMovement;
    std::vector<engine::Ref<GlobalMovementParticles>> updateParticles;

private:
    void LoadSharedParticles();
    engine::ParticleSystem* Find(const engine::GameObject* templateObject);
};

}  // namespace zorvik
