#pragma once

#include <vector>

#include "core/util/MinMaxValue.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Vector3.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace engine {
class Transform;
}  // namespace engine

namespace zorvik {

// Emits bursts into one shared particle system (on start, on enable, at an interval or when called):
// the system is moved here, oriented and scaled for the burst and put back exactly as it was.
class SharedParticleEmitter : public engine::Behaviour {
public:
    enum class Orientation { Standard = 0, InheritRotation = 1, FaceGlobalMovement = 2, InheritCameraRotation = 3 };

    // One burst now.
    void Emit();
    // The interval step on the caller's clock.
    void UpdateEmissionInterval(float time);
    engine::ParticleSystem* ParticleSystemInstance() const { return particleSystemInstance.Get(); }
    void ParticleSystemInstance(engine::ParticleSystem* system) { particleSystemInstance = system; }
    // Looks up the shared system once; called after start-up's post-load step or on the first burst.
    void Initialise();

    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    // Scene data.
    engine::Ref<engine::ParticleSystem> particleSystemTemplate;
    bool emitOnStart = true;
    bool emitOnEnable = true;
    bool emitOnUpdate = false;
    float emissionStartOffset = 0.0f;
    float emissionInterval = 1.0f;
    MinMaxValue burst{1.0f, 1.0f};
    std::vector<engine::Ref<engine::Transform>> batchEmitPoints;
    engine::Vector3 spawnVelocity;
    bool velocityEmittion = false;
    engine::AnimationCurve speedFactor = engine::AnimationCurve::Constant(0.0f, 1.0f, 1.0f);
    float inheritGlobalMovementVelocity = 0.0f;
    Orientation orientation = Orientation::InheritRotation;
    float particleSystemScale = 1.0f;
    bool uniformCircularDistribution = false;
    bool uniformScreenSize = false;
    float uniformScreenSizeBaseDistance = 10.0f;

    // Runtime.
    float lastEmission = 0.0f;
    bool intialised = false;
    bool registered = false;
    engine::Ref<engine::Transform> systemTransform;
    engine::Vector3 lastPosition;
    engine::EmitParams parameters;
    std::vector<engine::Particle> batchParticles;

private:
    void EmitCircular(engine::ParticleSystem& system, int count, float startSpeed, float startSize, float scale);
    void EmitBatch(engine::ParticleSystem& system, int count);

    engine::Ref<engine::ParticleSystem> particleSystemInstance;
};

}  // namespace zorvik
