#pragma once

#include <vector>

#include "combat/ImpactResult.h"
#include "engine/events/Event.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace zorvik {

class Shootable;

// The henchman actor. For now only its hold on its hit zones: when created it marks each of its
// shootables as its own and passes their hits on through its own `onImpact`.
class Enemy : public engine::Behaviour {
public:
    void OnImpact(const ImpactResult& impactResult);

    void Awake() override;

    // Hit zones (body, head); looked up among the children when empty.
    std::vector<engine::Ref<Shootable>> shootables;

    engine::Event<const ImpactResult&> onImpact;
    // Raised each time the enemy is spawned.
    engine::Event<> onSpawn;
};

}  // namespace zorvik
