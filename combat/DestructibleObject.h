#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace engine {
class AudioClip;
class Joint;
class Rigidbody;
}  // namespace engine

namespace zorvik {

class Blinker;
class Health;
class RendererExtra;

// A prop's death: a sound, the body let fall or torn from its joint, a blink-out, then the object
// switched off. Each step without its reference is skipped.
class DestructibleObject : public engine::Behaviour {
public:
    void Start() override;
    // Deactivates the object; it is not destroyed.
    void DestroyMe();

    // Scene data.
    engine::Ref<zorvik::Health> health;
    engine::Ref<engine::Joint> joint;
    engine::Ref<engine::Rigidbody> rigidbody;
    bool dynamicOnDeath = false;
    engine::Ref<RendererExtra> rendererExtra;
    engine::Ref<engine::AudioClip> deathClip;
    engine::Ref<Blinker> blinkoutEffect;
    // Seconds of game time from the death to the switch-off; a blink replaces it with its length.
    float disableDelay = 0.0f;

private:
    void OnDeath();

    bool subscribed = false;
};

}  // namespace zorvik
