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

class Hero;
class PowerUp;

// The hero-time power-up: the game slows to half speed for `duration` seconds of real time, with
// the power-up music and a countdown of blips that quickens at the end. While it runs it holds one
// hero-time count on the hero; a slot reset gives the count and the time scale back.
class HeroTime : public engine::Behaviour {
public:
    void OnActivate();
    void OnReset();
    engine::Task Activate();

    void Awake() override;
    void OnDisable() override;

    // Tuned fields.
    float duration = 10.0f;
    engine::Ref<engine::GameObject> activationEffect;
    engine::Ref<engine::AudioClip> powerUpMusicClip;
    engine::Ref<engine::Object> timerBlipClip;
    engine::Ref<engine::Object> activatedClip;
    engine::Ref<engine::Object> expiredClip;
    engine::Ref<PowerUp> powerUp;

    // The slow motion is on and the hero-time count is held.
    bool active = false;

private:
    // Takes back the hero-time count and the slow motion.
    void Release();

    engine::Ref<Hero> hero;
};

}  // namespace zorvik
