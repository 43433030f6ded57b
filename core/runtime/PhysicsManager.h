#pragma once

#include "engine/math/Vector3.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace zorvik {

// The game's gravity and its scale against the default gravity.
class PhysicsManager : public engine::Behaviour {
public:
    // |useGravity| / |defaultGravity|.
    static float GravityScale();
    // Sets the engine's gravity; with the flag also the gravity the game runs with.
    static void SetGravity(const engine::Vector3& newGravity, bool changeGravityRatio);
    static void ResetGravity();
    // The physics world's gravity now.
    static engine::Vector3 EngineGravity();

    void OnEnable() override;
    void OnDisable() override;

    engine::Vector3 gravity{0.0f, -18.0f, 0.0f};

    static engine::Ref<PhysicsManager> instance;
    static engine::Vector3 useGravity;
    static engine::Vector3 defaultGravity;
};

}  // namespace zorvik
