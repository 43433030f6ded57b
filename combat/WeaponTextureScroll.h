#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace engine {
class Renderer;
}

namespace zorvik {

class Weapon;

// An ammunition belt that moves on by a step for every shot: its texture scrolls toward the shots
// fired at no more than the weapon's fire rate.
class WeaponTextureScroll : public engine::Behaviour {
public:
    void Awake() override;
    void Update() override;

    // Scene data.
    engine::Ref<engine::Renderer> weaponRenderer;
    // Texture widths per shot.
    float scrollPerBullet = 0.0f;
    engine::Ref<zorvik::Weapon> weapon;

    // Runtime.
    float bulletValueTarget = 0.0f;
    float bulletValue = 0.0f;

private:
    void OnFire() { bulletValueTarget += scrollPerBullet; }
};

}  // namespace zorvik
