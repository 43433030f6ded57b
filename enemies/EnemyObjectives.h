#pragma once

#include "engine/math/Vector3.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace zorvik {

class Enemy;

// Reports an enemy's death to the objective bus: every kill, a kill before its first shot, a body
// left upside down, and how far the body flew once it is back in its pool.
class EnemyObjectives : public engine::Behaviour {
public:
    static constexpr float upsideDownDot = 0.3f;

    void OnSpawn();
    void OnKilled();

    void Awake() override;
    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;

    // Scene data; the Enemy on the same object when not set.
    engine::Ref<Enemy> enemy;

    // Runtime.
    float distance = 0.0f;
    bool killed = false;
    engine::Vector3 lastPosition;

private:
    engine::Vector3 BodyPosition() const;
};

}  // namespace zorvik
