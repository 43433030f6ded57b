#pragma once

#include "engine/events/Event.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "hero/HeroAnimationStates.h"

namespace zorvik {

class Hero;

// A motorcycle the hero rides. For now it only knows who rides it.
class Motorcycle : public engine::Behaviour {
public:
    void Mount(Hero* hero, HeroAnimationStates mountState);
    void Dismount();

    bool IsMounted() const;

    engine::Event<Hero*> onMountStarted;

private:
    engine::Ref<Hero> rider;
};

}  // namespace zorvik
