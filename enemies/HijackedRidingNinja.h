#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/tasks/Task.h"

namespace engine {
class AudioClip;
class Rigidbody;
}  // namespace engine

namespace zorvik {

class Hero;
class Motorcycle;

// A henchman sitting on a motorcycle the hero can take over: when the hero starts to mount it, he is
// knocked off backwards with a cry, braked hard for a moment and then left to fall.
class HijackedRidingNinja : public engine::Behaviour {
public:
    void OnMounted(Hero* hero);
    engine::Task KnockedOff();

    void Awake() override;
    void OnDestroy() override;

    // Scene data.
    engine::Ref<engine::Rigidbody> Rigidbody;
    engine::Ref<engine::AudioClip> deathClip;
    engine::Ref<zorvik::Motorcycle> motorcycle;
};

}  // namespace zorvik
