#pragma once

#include "engine/scene/Behaviour.h"

namespace zorvik {

class Hero;

// A jetpack that straps itself to the hero's chest: at once when it first becomes active with
// `autoAttach`, or when a living or reviving hero's controller enters its trigger volume.
class HeroJetpack : public engine::Behaviour {
public:
    void OnEnable() override;
    void OnTriggerEnter(engine::Collider* other) override;
    void Attach(Hero& hero);

    bool autoAttach = false;

private:
    bool activatedOnce = false;
};

}  // namespace zorvik
