#pragma once

#include "engine/math/Vector3.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace zorvik {

class EngineAudio;
class Health;
class ProxyLayerMask;
class SharedParticleEmitter;

// Keeps a ground vehicle's body on the ground without a wheel simulation: a front and a back contact
// point along the body's right axis (its direction of travel), each with a vertical velocity under
// gravity that snaps to the ground a downward sphere cast finds. The body sits between the two,
// tilted to their slope by at most 35 degrees. A destroyed vehicle drifts away with the world.
class VehicalSpringPhysics : public engine::Behaviour {
public:
    static constexpr float MaxTiltRadians = 0.61086524f;

    void Jump();
    void StartEngine();
    // Also stamps the death time; on the health's death whether or not there is an engine sound.
    void StopEngine();

    void Start() override;
    void FixedUpdate() override;

    // Scene data.
    engine::Ref<ProxyLayerMask> groundLayers;
    float wheelBase = 2.0f;
    bool alignToGround = true;
    float velocityFrontY = 0.0f;
    float velocityBackY = 0.0f;
    float jumpVelocity = 8.0f;
    engine::Ref<EngineAudio> engineAudio;
    // Dust shown while the matching point touches the ground.
    engine::Ref<SharedParticleEmitter> frontEmitter;
    engine::Ref<SharedParticleEmitter> backEmitter;
    engine::Ref<Health> health;

    // Runtime.
    engine::Vector3 targetNormal = engine::Vector3::Up();
    engine::Vector3 lastPositionBack;
    engine::Vector3 lastPositionForward;
    float velocityFrontYChange = 0.0f;
    float velocityBackYChange = 0.0f;
    float deathTime = 0.0f;

private:
    struct Contact {
        bool hit = false;
        bool touching = false;
    };
    // One wheel's cast: raises the point onto ground it has sunk into and tunes its vertical velocity.
    Contact Probe(engine::Vector3& point, const engine::Vector3& lastPoint, float& velocityY,
                  float& velocityChange, SharedParticleEmitter* emitter, float inverseStep) const;
    uint32_t GroundMask() const;
};

}  // namespace zorvik
