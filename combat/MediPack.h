#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace engine {
class GameObject;
class Object;
}  // namespace engine

namespace zorvik {

class Blinker;
class Hero;
class HeroArmourController;
class PowerUp;

// The medipack power-up: gives the hero back his lowest missing armour layer, and keeps its slot
// blocked while the armour is full.
class MediPack : public engine::Behaviour {
public:
    void OnInitialise();
    void OnArmourChanged();
    void OnActivate();

    void Awake() override;
    void OnDisable() override;
    void OnDestroy() override;

    // Tuned fields.
    engine::Ref<engine::GameObject> activationEffect;
    engine::Ref<Blinker> activationBlink;
    engine::Ref<engine::Object> activatedClip;
    engine::Ref<PowerUp> powerUp;
    engine::Ref<Hero> hero;

private:
    engine::Ref<HeroArmourController> armour;
};

}  // namespace zorvik
