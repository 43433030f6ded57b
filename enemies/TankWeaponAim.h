#pragma once

#include "engine/math/Vector3.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace engine {
struct Ray;
}

namespace zorvik {

struct TargetingInfo;
class Weapon;

// Points a turret-like object straight at what its weapon shoots at for a moment after each shot,
// then lets it swing back to the direction it had when it started.
class TankWeaponAim : public engine::Behaviour {
public:
    void Aim(const engine::Ray& ray, const TargetingInfo& targeting);

    void Start() override;
    void Update() override;
    void OnDestroy() override;

    // Scene data.
    engine::Ref<Weapon> weapon;

    engine::Vector3 defaultDirection{0.0f, 0.0f, 1.0f};
    engine::Vector3 aimDirection{0.0f, 0.0f, 1.0f};
    // Above 1 the object holds the aim; it falls 3 per second and keeps falling below 0.
    float aimT = 0.0f;

private:
    engine::Ref<Weapon> subscribed;
};

}  // namespace zorvik
