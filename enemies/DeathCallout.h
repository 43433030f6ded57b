#pragma once

#include "engine/math/Vector3.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace engine {
class Transform;
}

namespace zorvik {

class Callout;
class Health;

// Shows one callout where its health dies.
class DeathCallout : public engine::Behaviour {
public:
    void OnDeath();

    void Awake() override;
    void OnDestroy() override;

    // Scene data.
    engine::Ref<Callout> callout;
    engine::Ref<zorvik::Health> health;
    engine::Vector3 offest;
    // Its own transform when not set.
    engine::Ref<engine::Transform> spawnTransform;
};

}  // namespace zorvik
