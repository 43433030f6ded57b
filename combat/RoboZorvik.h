#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/tasks/Task.h"

namespace engine {
class AudioClip;
class GameObject;
class Object;
}  // namespace engine

namespace zorvik {

class Blinker;
class Hero;

// The robot suit: after a revive, when the game mode asks for it, the hero is invincible for
// `duration` seconds of game time, with the power-up music, a countdown of blips and a blinking
// warning over its last stretch. The countdown stands still while the hero is being revived.
class RoboZorvik : public engine::Behaviour {
public:
    void OnRevive();
    // Starts the suit from its full length; never in a tutorial level.
    void OnActivate();
    void OnReset();
    engine::Task Activate();

    void Awake() override;
    void OnDisable() override;
    void OnDestroy() override;

    // Tuned fields.
    float duration = 10.0f;
    engine::Ref<engine::GameObject> activationEffect;
    engine::Ref<Blinker> expiringBlink;
    engine::Ref<engine::AudioClip> powerUpMusicClip;
    engine::Ref<engine::Object> timerBlipClip;
    engine::Ref<engine::Object> activatedClip;
    engine::Ref<engine::Object> expiredClip;
    engine::Ref<Hero> hero;

    // The suit holds one invincibility count on the hero.
    bool active = false;

private:
    void SetInvincible(bool value) const;

    engine::Ref<Blinker> blink;
};

}  // namespace zorvik
