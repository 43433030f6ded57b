#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/tasks/Task.h"
#include "hero/HeroAnimationStates.h"

namespace engine {
class GameObject;
class Object;
}  // namespace engine

namespace zorvik {

class Hero;
class PowerUp;

// The grenade power-up: one activation hands the hero a run of grenades, each placed in the throwing
// hand `throwTime` after the last one left it, for as long as his state allows grenades. The slot is
// blocked in every state that does not.
class Grenade : public engine::Behaviour {
public:
    void OnInitialise();
    void OnCanThrowGrenadeChanged(HeroAnimationStates state);
    void CanThrowGrenadeChanged();
    void OnActivate();
    void OnReset();
    engine::Task Activate();

    void Awake() override;
    void OnDisable() override;
    void OnDestroy() override;

    // Tuned fields.
    int ammo = 3;
    engine::Ref<engine::GameObject> activationEffect;
    engine::Ref<engine::Object> activatedClip;
    float throwTime = 0.3f;
    engine::Ref<PowerUp> powerUp;
    engine::Ref<Hero> hero;
};

}  // namespace zorvik
