#pragma once

#include "engine/scene/Behaviour.h"

namespace zorvik {

// On a scenery tile's collider: bodies touching it are pulled toward the world-scroll velocity and
// pushed off it in proportion to the scroll speed, so loose things ride along with the scenery.
class EnvironmentTileCollision : public engine::Behaviour {
public:
    void OnCollisionEnter(const engine::Collision& collision) override;
    void OnCollisionStay(const engine::Collision& collision) override;

private:
    static void Carry(const engine::Collision& collision);
};

}  // namespace zorvik
