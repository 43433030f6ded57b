#pragma once

#include "combat/WeaponProjectileInfo.h"
#include "engine/events/Event.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Behaviour.h"

namespace zorvik {

// A shot in flight. For now its interception event and the collision-effect sweep that warheads
// call, which reports nothing until the flying kinds fill it in.
class Projectile : public engine::Behaviour {
public:
    // Tells every collision-effect object along point + direction that the shot passed; true when
    // anything was told.
    static bool CheckFXCollision(const WeaponProjectileInfo& projectileInfo, const engine::Vector3& point,
                                 const engine::Vector3& direction);

    engine::Event<Projectile&> onIntercepted;
};

}  // namespace zorvik
