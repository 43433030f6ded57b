#pragma once

#include "engine/math/Vector3.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/tasks/Task.h"

namespace engine {
class Object;
}

namespace zorvik {

class PowerUp;
class Weapon;

// What the strike power-ups share: when their slot activates they wait for the player's next fresh
// touch, turn it into a target point through the hero's own aim resolution, and drive a weapon of
// their own from high above it, like a trigger held until the clip is empty, then refill the clip.
// As the weapon's owner a strike also gives it its after-frame step, which launches the shots.
class TargetStrike : public engine::Behaviour {
public:
    void OnActivate();
    void OnReset();

    void Awake() override;
    void OnDisable() override;
    void LateUpdate() override;

    // Tuned fields.
    float strikeHeight = 20.0f;
    engine::Ref<Weapon> weapon;
    engine::Ref<engine::Object> activatedClip;
    engine::Ref<engine::Object> fireClip;
    engine::Ref<PowerUp> powerUp;

protected:
    struct Pass {
        // The pass velocity; zero fires every shot from the centre.
        engine::Vector3 direction;
        bool fallTimeShift = false;
        bool uiSounds = false;
        // The target touch goes through the view camera instead of the aim camera.
        bool viewCamera = false;
    };

    virtual engine::Task Activate() = 0;
    engine::Task Strike(Pass pass);

private:
    void PlayClip(engine::Object* clip, bool uiSound) const;
};

}  // namespace zorvik
