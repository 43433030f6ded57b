#pragma once

#include "engine/math/Vector3.h"
#include "engine/scene/Behaviour.h"

namespace zorvik {

// The world-scroll movement that environment, enemies and particles follow (units per game
// second), blended toward new speeds, with the distance travelled handed to the shaders; and the
// air resistance that drifting objects read. The movement state is shared by everyone.
class GlobalSettings : public engine::Behaviour {
public:
    // The scene's starting values.
    engine::Vector3 globalMovement;
    float airResistance = 0.1f;

    // Setting the movement directly leaves the blend target and speed alone.
    static engine::Vector3 GlobalMovement;
    static float AirResistance;
    static engine::Vector3 globalMovementTarget;
    static float globalMovementBlendSpeed;

    // Arrives at newSpeed after blendTime game seconds; at once for a time of 0 or less.
    static void BlendGlobalMovement(const engine::Vector3& newSpeed, float blendTime);

    const engine::Vector3& GetAbsoluteOffset() const { return globalMovementAbsoluteOffset; }

    void Awake() override;
    void Update() override;

private:
    engine::Vector3 globalMovementAbsoluteOffset;
};

}  // namespace zorvik
