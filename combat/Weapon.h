#pragma once

#include "engine/math/Vector3.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace engine {
class Mesh;
class Transform;
}  // namespace engine

namespace zorvik {

class Hero;

// A weapon the hero fires. For now only the fields the inventory scales and gates, and how menus
// show it.
class Weapon : public engine::Behaviour {
public:
    float baseDamage = 1.0f;
    float bulletsPerSecond = 1.0f;
    float projectileSpeed = 1.0f;
    int ammoMax = 1;
    float warmUpDuration = 0.0f;
    int burst = 1;
    int headshotDamageBonus = 0;
    bool homing = false;
    float shotPower = 1.0f;
    float ScopeZoom = 0.0f;

    // How menus show the weapon.
    engine::Ref<engine::Mesh> uiMesh;
    engine::Vector3 uiPositionOffset;
    engine::Vector3 uiRotationOffset;
    engine::Vector3 uiScale{1.0f, 1.0f, 1.0f};

    // Puts the weapon's parts on the two mount points.
    void AttachToTransforms(engine::Transform* primary, engine::Transform* secondary, Hero* hero);
    // Ends the weapon with its parts.
    void DestroyMe();
};

}  // namespace zorvik
